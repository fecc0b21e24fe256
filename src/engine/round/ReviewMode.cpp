/*
 * Feeds the category's missed question ids from the records into a queue, and describes the end of
 * the round once that queue is empty.
 */
#include "ReviewMode.h"

#include "PlayerRecords.h"
#include "ReviewQueue.h"

std::unique_ptr<QuestionSource> ReviewMode::makeSource(const RoundSetup& setup) const
{
    return std::make_unique<ReviewQueue>(setup.manager, setup.category,
                                         setup.records.missedQuestionIds(setup.category));
}

RoundEnd ReviewMode::outOfQuestionsEnd(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::mistakesCleared;
    end.score = facts.score;
    end.roundScore = facts.roundScore;
    return end;
}
