/*
 * Turns the question files of a bundle into decoded banks, keeping only questions a player can
 * answer. readBank() calls readFile() for the main file and then for each category; readFile()
 * locates, opens and decodes one file and passes the result through dropUnanswerable(). Failures
 * are recorded in the returned records and not logged here, and one bad file does not stop the
 * others.
 */
#include "BankRead.h"

#include "BankFiles.h"
#include "Bundle.h"
#include "QuestionDecoder.h"

#include <QFile>

#include <optional>
#include <vector>

namespace {

bool isValidPosition(qint64 position, qsizetype length)
{
    // With 4 options, 0 to 3 pass, while -1 and 4 are refused.
    return position >= 0 && position < length;
}

// Why a player could not answer the question at `position`, if so: fewer
// than two options, or a right answer that is not one of them.
std::optional<QString> unanswerableReason(const QuestionBank& bank, qsizetype position)
{
    const qsizetype options = bank.optionCount(position);
    if (options < 2)
        return QStringLiteral("it has %1 option(s), a question needs at least two").arg(options);
    const qint64 correct = bank.correctAnswerIndex(position);
    if (!isValidPosition(correct, options))
        return QStringLiteral("correctAnswerIndex %1 is outside its %2 options")
            .arg(correct)
            .arg(options);
    return std::nullopt;
}

// Leaves out the questions of `file` that cannot be answered, with one line
// each; the rest keep their order.
void dropUnanswerable(BankFileRead& file)
{
    const QString fileName = file.name + QStringLiteral(".json");
    // Stays empty until the first bad question, so a file without any skips the removal. If only
    // the second of five fails, it becomes false, true, false, false, false. Removal waits until
    // the loop ends, because removing earlier would shift the positions still to be checked.
    std::vector<bool> drop;
    for (qsizetype position = 0; position < file.questions.size(); ++position) {
        const auto reason = unanswerableReason(file.questions, position);
        if (!reason)
            continue;
        file.skippedLines.append(QStringLiteral("Skipped question %1 in ").arg(file.questions.id(position))
                                 + fileName + QStringLiteral(": ") + *reason);
        drop.resize(size_t(file.questions.size()));
        drop[size_t(position)] = true;
    }
    if (!drop.empty())
        file.questions.remove(drop);
}

BankFileRead readFile(const Bundle& bundle, const QString& name)
{
    BankFileRead file;
    file.name = name;
    const auto path = bundle.pathForResource(name, QStringLiteral("json"));
    // The outcome keeps its default, missing, both here and when the file is found but cannot be
    // opened.
    if (!path)
        return file;
    QFile source(*path);
    if (!source.open(QIODevice::ReadOnly))
        return file;
    DecodedQuestionBank decoded = decodeQuestionBank(source.readAll());
    if (!decoded.ok) {
        file.outcome = BankFileRead::Outcome::undecodable;
        file.error = decoded.error.description;
        return file;
    }
    file.outcome = BankFileRead::Outcome::decoded;
    file.questions = std::move(decoded.questions);
    dropUnanswerable(file);
    return file;
}

} // namespace

BankRead readBank(const Bundle& bundle)
{
    BankRead bank;
    // A file that failed still gets its entry, so the list has nine entries in a fixed order.
    bank.files.append(readFile(bundle, mainQuestionFile()));
    for (const QString& name : categoryQuestionFiles())
        bank.files.append(readFile(bundle, name));
    return bank;
}
