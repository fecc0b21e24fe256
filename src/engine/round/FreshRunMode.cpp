/*
 * Chooses the question source for a fresh run and builds its ends. All the ends start from
 * gameOver(), which asks the derived mode what to count; the others only add how the round
 * stopped.
 */
#include "FreshRunMode.h"

#include "FreshRun.h"
#include "PickedRun.h"
#include "QuestionManager.h"

std::unique_ptr<QuestionSource> FreshRunMode::makeSource(const RoundSetup& setup) const
{
    // Any level in the bank's order is the run it always was.
    if (setup.choices.isDefault())
        return std::make_unique<FreshRun>(setup.manager, setup.category, quizMode());
    // Other choices narrow the category's questions first; the picked list then runs on its own,
    // with the shuffle flag and the setup's random source passed along.
    return std::make_unique<PickedRun>(setup.choices.pick(setup.manager.questionsInCategory(setup.category)),
                                       setup.choices.shuffled, setup.random);
}

RoundEnd FreshRunMode::gameOver(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::gameOver;
    end.tally = tally();
    end.count = tallied(facts);
    end.score = facts.score;
    end.roundScore = facts.roundScore;
    return end;
}

RoundEnd FreshRunMode::lastQuestionEnd(const RoundFacts& facts) const
{
    RoundEnd end = gameOver(facts);
    end.lastQuestionAnswered = true;
    return end;
}

std::optional<RoundEnd> FreshRunMode::endNow(const RoundFacts& facts, bool questionLeft) const
{
    // Always yields an end, so a round stopped early still gets its Game Over.
    RoundEnd end = gameOver(facts);
    end.questionLeft = questionLeft;
    return end;
}
