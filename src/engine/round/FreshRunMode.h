#pragma once

#include "QuizMode.h"
#include "RoundMode.h"

// What Survival and Rapid Fire share: a fresh run through the category from
// its first question that leaves the stored progress as it was, ending in a
// Game Over that counts the round.
class FreshRunMode : public RoundMode
{
public:
    // The category from its first question in the bank's order, or of one
    // level and shuffled as chosen.
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const override;
    bool offersChoices() const override { return true; }
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override;
    std::optional<RoundEnd> endNow(const RoundFacts& facts, bool questionLeft) const override;
    bool discardsRoundWhenLeft() const override { return true; }

protected:
    virtual QuizMode quizMode() const = 0;
    // What the Game Over counts, and how many.
    virtual RoundEnd::Tally tally() const = 0;
    virtual qint64 tallied(const RoundFacts& facts) const = 0;

private:
    RoundEnd gameOver(const RoundFacts& facts) const;
};
