#include "ClassicMode.h"

#include "CategoryCursor.h"

std::unique_ptr<QuestionSource> ClassicMode::makeSource(const RoundSetup& setup) const
{
    return std::make_unique<CategoryCursor>(setup.manager, setup.category);
}

RoundEnd ClassicMode::lastQuestionEnd(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::categoryCompleted;
    end.score = facts.score;
    end.roundScore = facts.roundScore;
    return end;
}

std::optional<RoundEnd> ClassicMode::endNow(const RoundFacts& facts, bool questionLeft) const
{
    // A Classic round ends of itself only when nothing is left to ask.
    if (questionLeft)
        return std::nullopt;
    return outOfQuestionsEnd(facts);
}
