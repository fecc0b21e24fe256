#include "RoundMessages.h"

namespace {
QString gameOverMessage(const RoundEnd& end)
{
    const QString counted = end.tally == RoundEnd::Tally::survived
                                ? QStringLiteral("You survived %1!\nFinal Score: %2")
                                : QStringLiteral("You answered %1\nFinal Score: %2");
    QString message = counted.arg(RoundMessages::questionsText(end.count)).arg(end.score);
    if (!end.lastQuestionAnswered)
        message.prepend(QStringLiteral("Nice try!\n"));
    if (end.newBest)
        message += QStringLiteral("\nNew best: %1!").arg(end.roundScore);
    return message;
}
} // namespace

namespace RoundMessages {

QString questionsText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}

RoundMessage forEnd(const RoundEnd& end)
{
    switch (end.kind) {
    case RoundEnd::Kind::noQuestionsLeft:
        return {QStringLiteral("🎮 No More Questions Left!"),
                QStringLiteral("Final Score: %1\n\nWould you like to play again?").arg(end.score),
                QStringLiteral("Play Again"), QStringLiteral("Cancel")};
    case RoundEnd::Kind::categoryCompleted:
        return {QStringLiteral("Category Completed"),
                QStringLiteral("Congratulations!\n\nYou've completed all questions in this category!"),
                QStringLiteral("Ok"),
                {}};
    case RoundEnd::Kind::mistakesCleared:
        return {QStringLiteral("✅ All Mistakes Cleared!"),
                QStringLiteral("Every question you missed in this category has been answered right."),
                QStringLiteral("OK"),
                {}};
    case RoundEnd::Kind::dailyFinished:
        return {QStringLiteral("📅 Daily Challenge Done!"),
                QStringLiteral("You got %1 of %2 right.\nA new challenge comes tomorrow.").arg(end.count).arg(end.outOf),
                QStringLiteral("Copy Result"), QStringLiteral("Close")};
    case RoundEnd::Kind::gameOver:
        break;
    }
    const bool noneLeft = !end.lastQuestionAnswered && !end.questionLeft;
    return {QStringLiteral("🎮 ") + (noneLeft ? QStringLiteral("No More Questions Left!") : QStringLiteral("Game Over!")),
            gameOverMessage(end), QStringLiteral("OK"), {}};
}

RoundMessage doubleDipActivated(qint64 remaining)
{
    return {QStringLiteral("🎯 Double Dip Activated!"),
            QStringLiteral("You can now make two attempts at answering this question. If either "
                           "attempt is correct, you'll score points!\n\nRemaining: %1")
                .arg(remaining),
            QStringLiteral("Got it!"),
            {}};
}

} // namespace RoundMessages
