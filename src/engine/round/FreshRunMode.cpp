#include "FreshRunMode.h"

#include "FreshRun.h"

std::unique_ptr<QuestionSource> FreshRunMode::makeSource(const RoundSetup& setup) const
{
    return std::make_unique<FreshRun>(setup.manager, setup.category, quizMode());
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
    RoundEnd end = gameOver(facts);
    end.questionLeft = questionLeft;
    return end;
}
