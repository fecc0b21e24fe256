#include "BankChecker.h"

#include "BankFiles.h"
#include "QuestionDecoder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

namespace {

struct SeenId
{
    QString file;
    QString category;
};

class Checker
{
public:
    explicit Checker(QString directory)
        : m_directory(std::move(directory))
    {
    }

    BankReport run()
    {
        const QStringList names = QStringList{mainQuestionFile()} + categoryQuestionFiles();
        for (const QString& name : names)
            checkFile(name + QStringLiteral(".json"));
        reportStrayFiles(names);
        fillStats();
        return std::move(m_report);
    }

private:
    void checkFile(const QString& fileName)
    {
        BankFileSummary summary;
        summary.file = fileName;
        QFile file(m_directory + u'/' + fileName);
        summary.present = file.exists();
        if (!summary.present) {
            warn(fileName, QStringLiteral("file is missing; the game plays without it"));
            m_report.files.append(summary);
            return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            summary.loadError = file.errorString();
            error(fileName, QStringLiteral("cannot be read: ") + summary.loadError);
            m_report.files.append(summary);
            return;
        }
        const DecodedQuestions decoded = decodeQuestions(file.readAll());
        if (!decoded.ok) {
            summary.loadError = decoded.error.description;
            error(fileName, QStringLiteral("does not load: ") + decoded.error.description);
            m_report.files.append(summary);
            return;
        }
        summary.loads = true;
        summary.questionCount = static_cast<int>(decoded.questions.size());
        m_report.files.append(summary);
        m_report.questionCount += summary.questionCount;
        for (qsizetype position = 0; position < decoded.questions.size(); ++position)
            checkQuestion(fileName, position, decoded.questions.at(position));
    }

    void checkQuestion(const QString& fileName, qsizetype position, const Question& q)
    {
        const QString where = QStringLiteral("question %1 (position %2): ").arg(q.id).arg(position);
        const qsizetype optionCount = q.options.size();

        if (q.correctAnswerIndex < 0 || q.correctAnswerIndex >= optionCount)
            error(fileName, where + QStringLiteral("correctAnswerIndex %1 is outside the %2 options")
                                        .arg(q.correctAnswerIndex)
                                        .arg(optionCount));
        if (optionCount < 2)
            error(fileName, where + QStringLiteral("has %1 option(s); a question needs at least two")
                                        .arg(optionCount));
        checkTexts(fileName, where, q);
        checkId(fileName, where, q);
        if (!q.category.isEmpty() && !isKnownCategory(q.category))
            warn(fileName, where + QStringLiteral("category \"%1\" is not one of the eight known "
                                                  "categories")
                                       .arg(q.category));

        m_categoryCounts[q.category] += 1;
        m_optionCounts[static_cast<int>(optionCount)] += 1;
        if (q.correctAnswerIndex >= 0 && q.correctAnswerIndex < optionCount)
            m_answerPositions[static_cast<int>(q.correctAnswerIndex)] += 1;
    }

    void checkTexts(const QString& fileName, const QString& where, const Question& q)
    {
        if (q.category.trimmed().isEmpty())
            error(fileName, where + QStringLiteral("category is empty"));
        if (q.questionText.trimmed().isEmpty())
            error(fileName, where + QStringLiteral("questionText is empty"));
        if (q.explanation.trimmed().isEmpty())
            error(fileName, where + QStringLiteral("explanation is empty"));
        QSet<QString> seen;
        for (qsizetype i = 0; i < q.options.size(); ++i) {
            const QString text = q.options.at(i).trimmed();
            if (text.isEmpty())
                error(fileName, where + QStringLiteral("option %1 is empty").arg(i));
            else if (seen.contains(text))
                error(fileName, where + QStringLiteral("option %1 repeats \"%2\"").arg(i).arg(text));
            seen.insert(text);
        }
    }

    void checkId(const QString& fileName, const QString& where, const Question& q)
    {
        const auto earlier = m_seenIds.constFind(q.id);
        if (earlier == m_seenIds.constEnd()) {
            m_seenIds.insert(q.id, {fileName, q.category});
            return;
        }
        const QString place = earlier->file == fileName ? QStringLiteral("earlier in this file")
                                                        : QStringLiteral("in ") + earlier->file;
        const QString kind = earlier->category == q.category
                                 ? QStringLiteral("the same category, so both count as one question")
                                 : QStringLiteral("category \"%1\"").arg(earlier->category);
        error(fileName, where + QStringLiteral("id %1 is already used %2 (%3)")
                                    .arg(q.id)
                                    .arg(place, kind));
    }

    void reportStrayFiles(const QStringList& names)
    {
        const QStringList jsonFiles =
            QDir(m_directory).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QString& file : jsonFiles) {
            if (!names.contains(file.chopped(5)))
                warn(file, QStringLiteral("is not one of the nine bank files; the game ignores it"));
        }
    }

    void fillStats()
    {
        BankStats& stats = m_report.stats;
        for (auto it = m_categoryCounts.cbegin(); it != m_categoryCounts.cend(); ++it)
            stats.questionsPerCategory.append({it.key(), it.value()});
        for (const BankFileSummary& file : m_report.files)
            if (file.loads)
                stats.questionsPerFile.append({file.file, file.questionCount});
        for (auto it = m_optionCounts.cbegin(); it != m_optionCounts.cend(); ++it)
            stats.optionCounts.append({it.key(), it.value()});
        for (auto it = m_answerPositions.cbegin(); it != m_answerPositions.cend(); ++it)
            stats.answerPositions.append({it.key(), it.value()});
    }

    void error(const QString& file, const QString& message)
    {
        m_report.findings.append({BankFinding::Severity::error, file, message});
    }
    void warn(const QString& file, const QString& message)
    {
        m_report.findings.append({BankFinding::Severity::warning, file, message});
    }

    QString m_directory;
    BankReport m_report;
    QHash<qint64, SeenId> m_seenIds;
    QMap<QString, int> m_categoryCounts;
    QMap<int, int> m_optionCounts;
    QMap<int, int> m_answerPositions;
};

QString percent(int part, int whole)
{
    return whole == 0 ? QStringLiteral("0.0%")
                      : QString::number(100.0 * part / whole, 'f', 1) + u'%';
}

} // namespace

int BankReport::errorCount() const
{
    return static_cast<int>(std::count_if(findings.cbegin(), findings.cend(), [](const auto& f) {
        return f.severity == BankFinding::Severity::error;
    }));
}

int BankReport::warningCount() const
{
    return static_cast<int>(findings.size()) - errorCount();
}

BankReport checkBank(const QString& resourceDirectory)
{
    return Checker(resourceDirectory).run();
}

QString formatCheck(const BankReport& report)
{
    QString out;
    for (const BankFileSummary& file : report.files) {
        if (!file.present)
            out += file.file + QStringLiteral(": missing\n");
        else if (file.loads)
            out += file.file + QStringLiteral(": loads, %1 questions\n").arg(file.questionCount);
        else
            out += file.file + QStringLiteral(": does not load\n");
        for (const BankFinding& finding : report.findings) {
            if (finding.file != file.file)
                continue;
            out += finding.severity == BankFinding::Severity::error ? QStringLiteral("  error: ")
                                                                    : QStringLiteral("  warning: ");
            out += finding.message + u'\n';
        }
    }
    for (const BankFinding& finding : report.findings) {
        const bool bankFile = std::any_of(report.files.cbegin(), report.files.cend(),
                                          [&](const auto& f) { return f.file == finding.file; });
        if (!bankFile)
            out += finding.file + QStringLiteral(": warning: ") + finding.message + u'\n';
    }
    out += QStringLiteral("%1 questions, %2 error(s), %3 warning(s): %4\n")
               .arg(report.questionCount)
               .arg(report.errorCount())
               .arg(report.warningCount())
               .arg(report.isClean() ? QStringLiteral("the bank is clean")
                                     : QStringLiteral("the bank has errors"));
    return out;
}

QString formatStats(const BankReport& report)
{
    const int total = report.questionCount;
    QString out = QStringLiteral("Questions: %1\n\nPer category:\n").arg(total);
    for (const auto& [category, count] : report.stats.questionsPerCategory)
        out += QStringLiteral("  %1 %2\n").arg(category, -14).arg(count, 6);
    out += QStringLiteral("\nPer file:\n");
    for (const auto& [file, count] : report.stats.questionsPerFile)
        out += QStringLiteral("  %1 %2\n").arg(file, -19).arg(count, 6);
    out += QStringLiteral("\nOptions per question:\n");
    for (const auto& [options, count] : report.stats.optionCounts)
        out += QStringLiteral("  %1 options %2  %3\n")
                   .arg(options, 2)
                   .arg(count, 6)
                   .arg(percent(count, total), 6);
    out += QStringLiteral("\nPosition of the right answer:\n");
    for (const auto& [position, count] : report.stats.answerPositions)
        out += QStringLiteral("  option %1 %2  %3\n")
                   .arg(position + 1, 2)
                   .arg(count, 6)
                   .arg(percent(count, total), 6);
    return out;
}
