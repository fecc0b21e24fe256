#pragma once

#include "Question.h"

#include <optional>

// Where a round's questions come from, and what playing them leaves behind.
// A mode picks its source; the round asks it for the question on view and
// tells it what happened.
class QuestionSource
{
public:
    virtual ~QuestionSource() = default;

    enum class Advance {
        moved,   // the next question is up
        atEnd,   // the answered question was the last there is
        nowhere, // nothing to move from (the category has no progress)
    };

    // The round begins.
    virtual void begin() {}
    // The points the player holds as the round begins.
    virtual qint64 startingScore() const { return 0; }
    // Whose turn the question on view is, counted from 0 in turn order.
    virtual int player() const { return 0; }
    // The question to show and judge now; none once the source has run out.
    virtual std::optional<Question> current() = 0;
    // Where that question stands, counted from 1, and out of how many.
    virtual qint64 position() const = 0;
    virtual qint64 total() const = 0;
    // The question on view was answered, and `points` were earned for it.
    virtual void answered(const Question& question, bool right, qint64 points)
    {
        Q_UNUSED(question);
        Q_UNUSED(right);
        Q_UNUSED(points);
    }
    // The question on view ran out of time without an answer.
    virtual void unanswered(const Question& question) { Q_UNUSED(question); }
    // Moves past the answered question; `right` is how it was answered.
    virtual Advance advance(bool right) = 0;
    // The player leaves before the round's end; `answeredOnView` tells
    // whether the question on view was answered.
    virtual void leave(bool answeredOnView) = 0;
    // The round's end has been shown and the player moves on.
    virtual void finish() {}
    // The round starts over from its first question.
    virtual void restart() {}
};
