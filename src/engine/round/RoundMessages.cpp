/*
 * Turns the facts of a finished round, or an activated lifeline, into the title, text and button
 * labels to show. forEnd() returns straight from the switch for ends with a fixed text; a game
 * over leaves the switch, and gameOverMessage() assembles its text from questionsText() and the
 * scores. Texts are translated at the moment of the call, so a message that is kept stays in the
 * language it was made in.
 */
#include "RoundMessages.h"

#include "Language.h"

#include <QCoreApplication>

namespace {
// Builds the text from the inside out: count and score first, then "Nice try!" above them, then
// the new best below. With 7 survived, a score of 70, lastQuestionAnswered false and a new best of
// 70, the lines are "Nice try!", "You survived 7 questions!", "Final Score: 70" and "New best:
// 70!".
QString gameOverMessage(const RoundEnd& end)
{
    const QString counted = end.tally == RoundEnd::Tally::survived
                                ? QCoreApplication::translate("RoundMessages", "You survived %1!\nFinal Score: %2")
                                : QCoreApplication::translate("RoundMessages", "You answered %1\nFinal Score: %2");
    // Both values go into one arg() call, which fills the places in a single pass, so nothing in
    // the first text can be taken for a place of the second.
    QString message = counted.arg(RoundMessages::questionsText(end.count), Language::number(end.score));
    if (!end.lastQuestionAnswered)
        message = QCoreApplication::translate("RoundMessages", "Nice try!\n%1").arg(message);
    // The best shown is the round's own score, while the line above shows end.score; the two may
    // differ.
    if (end.newBest)
        message = QCoreApplication::translate("RoundMessages", "%1\nNew best: %2!").arg(message, Language::number(end.roundScore));
    return message;
}
} // namespace

namespace RoundMessages {

QString questionsText(qint64 count)
{
    // %n puts the number in and picks the plural form from the loaded translation.
    return QCoreApplication::translate("RoundMessages", "%n question(s)", nullptr, int(count));
}

RoundMessage forEnd(const RoundEnd& end)
{
    switch (end.kind) {
    case RoundEnd::Kind::noQuestionsLeft:
        return {QCoreApplication::translate("RoundMessages", "🎮 No More Questions Left!"),
                QCoreApplication::translate("RoundMessages", "Final Score: %1\n\nWould you like to play again?").arg(Language::number(end.score)),
                QCoreApplication::translate("RoundMessages", "Play Again"), QCoreApplication::translate("RoundMessages", "Cancel")};
    case RoundEnd::Kind::categoryCompleted:
        return {QCoreApplication::translate("RoundMessages", "Category Completed"),
                QCoreApplication::translate("RoundMessages", "Congratulations!\n\nYou've completed all questions in this category!"),
                QCoreApplication::translate("RoundMessages", "Ok"),
                {}};
    case RoundEnd::Kind::mistakesCleared:
        return {QCoreApplication::translate("RoundMessages", "✅ All Mistakes Cleared!"),
                QCoreApplication::translate("RoundMessages", "Every question you missed in this category has been answered right."),
                QCoreApplication::translate("RoundMessages", "OK"),
                {}};
    case RoundEnd::Kind::dailyFinished:
        return {QCoreApplication::translate("RoundMessages", "📅 Daily Challenge Done!"),
                QCoreApplication::translate("RoundMessages", "You got %1 of %2 right.\nA new challenge comes tomorrow.")
                    .arg(Language::number(end.count), Language::number(end.outOf)),
                QCoreApplication::translate("RoundMessages", "Copy Result"),
                QCoreApplication::translate("RoundMessages", "Close")};
    case RoundEnd::Kind::gameOver:
    case RoundEnd::Kind::togetherFinished: // shown as the players' ranking, not as a message
        break;
    }
    // Both must hold for the "No More Questions Left!" title; if either fails, the title is "Game
    // Over!".
    const bool noneLeft = !end.lastQuestionAnswered && !end.questionLeft;
    return {noneLeft ? QCoreApplication::translate("RoundMessages", "🎮 No More Questions Left!") : QCoreApplication::translate("RoundMessages", "🎮 Game Over!"),
            gameOverMessage(end), QCoreApplication::translate("RoundMessages", "OK"), {}};
}

RoundMessage doubleDipActivated(qint64 remaining)
{
    return {QCoreApplication::translate("RoundMessages", "🎯 Double Dip Activated!"),
            QCoreApplication::translate("RoundMessages", "You can now make two attempts at answering this question. If either "
               "attempt is correct, you'll score points!\n\nRemaining: %1")
                .arg(Language::number(remaining)),
            QCoreApplication::translate("RoundMessages", "Got it!"),
            {}};
}

} // namespace RoundMessages
