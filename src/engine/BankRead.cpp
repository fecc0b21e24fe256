#include "BankRead.h"

#include "BankFiles.h"
#include "Bundle.h"
#include "QuestionDecoder.h"

#include <QFile>

#include <algorithm>

namespace {

bool isValidPosition(qint64 position, qsizetype length)
{
    return position >= 0 && position < length;
}

// Why a player could not answer the question, if so: fewer than two options,
// or a right answer that is not one of them.
std::optional<QString> unanswerableReason(const Question& question)
{
    const qsizetype options = question.options.size();
    if (options < 2)
        return QStringLiteral("it has %1 option(s), a question needs at least two").arg(options);
    if (!isValidPosition(question.correctAnswerIndex, options))
        return QStringLiteral("correctAnswerIndex %1 is outside its %2 options")
            .arg(question.correctAnswerIndex)
            .arg(options);
    return std::nullopt;
}

// Leaves out the questions of `file` that cannot be answered, with one line
// each; the rest keep their order.
void dropUnanswerable(BankFileRead& file)
{
    const QString fileName = file.name + QStringLiteral(".json");
    const auto kept = std::remove_if(file.questions.begin(), file.questions.end(), [&](const Question& question) {
        const auto reason = unanswerableReason(question);
        if (reason)
            file.skippedLines.append(QStringLiteral("Skipped question %1 in ").arg(question.id) + fileName
                                     + QStringLiteral(": ") + *reason);
        return reason.has_value();
    });
    file.questions.erase(kept, file.questions.end());
}

BankFileRead readFile(const Bundle& bundle, const QString& name)
{
    BankFileRead file;
    file.name = name;
    const auto path = bundle.pathForResource(name, QStringLiteral("json"));
    if (!path)
        return file;
    QFile source(*path);
    if (!source.open(QIODevice::ReadOnly))
        return file;
    DecodedQuestions decoded = decodeQuestions(source.readAll());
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
    bank.files.append(readFile(bundle, mainQuestionFile()));
    for (const QString& name : categoryQuestionFiles())
        bank.files.append(readFile(bundle, name));
    return bank;
}
