#pragma once

#include <QtGlobal>

// How a round ended, with the figures its message shows.
struct RoundEnd
{
    enum class Kind {
        noQuestionsLeft,   // Classic: the category had nothing left to ask
        categoryCompleted, // Classic: its last question answered
        gameOver,          // Survival, Rapid Fire: the round is over
        mistakesCleared,   // Review: every mistake answered right
        dailyFinished,     // Daily Challenge: its last question decided, or midnight passed
        togetherFinished,  // Play Together: every player's last turn taken
    };
    // What a game-over message counts.
    enum class Tally { survived, answered, right };

    Kind kind = Kind::gameOver;
    Tally tally = Tally::answered;
    qint64 count = 0;
    // Out of how many, where the message says so (the Daily Challenge's ten).
    qint64 outOf = 0;
    // The score on view, and the points of this round alone.
    qint64 score = 0;
    qint64 roundScore = 0;
    bool newBest = false;
    // A game over reached by answering the last question there is, rather
    // than by the round's own end (time, a wrong answer).
    bool lastQuestionAnswered = false;
    // At a game over by the round's own end: whether a question was still
    // there to ask.
    bool questionLeft = true;

    bool offersPlayAgain() const { return kind == Kind::noQuestionsLeft; }
    // Counted towards the categories the player has finished.
    bool countsAsCompletion() const { return kind == Kind::categoryCompleted || kind == Kind::gameOver; }
    // Ended by the round itself rather than by the player's last Next.
    bool endedByRound() const
    {
        return kind == Kind::noQuestionsLeft || (kind == Kind::gameOver && !lastQuestionAnswered);
    }
};
