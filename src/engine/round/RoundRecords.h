#pragma once

#include <QtGlobal>

// What a round leaves in the player's records: every decided answer, and
// the round itself once it is over.
class RoundRecords
{
public:
    virtual ~RoundRecords() = default;

    virtual void recordAnswer(qint64 questionId, bool right, qint64 answeredAtMs) = 0;
    // True when `score` is a new best for the round's kind.
    virtual bool recordRound(qint64 score) = 0;
};
