/*
 * Supplies the defaults for modes that override neither method: an end carrying only the scores,
 * and no end of their own.
 */
#include "RoundMode.h"

RoundEnd RoundMode::outOfQuestionsEnd(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::noQuestionsLeft;
    end.score = facts.score;
    end.roundScore = facts.roundScore;
    return end;
}

std::optional<RoundEnd> RoundMode::endNow(const RoundFacts& facts, bool questionLeft) const
{
    Q_UNUSED(facts);
    Q_UNUSED(questionLeft);
    return std::nullopt;
}
