#pragma once

#include "QuizMode.h"
#include "RoundRecords.h"

#include <QString>

class PlayerRecords;

// A round's records as the game keeps them: under the round's category and mode.
class PlayerRoundRecords : public RoundRecords
{
public:
    PlayerRoundRecords(PlayerRecords& records, QString category, QuizMode mode);

    void recordAnswer(qint64 questionId, bool right, qint64 answeredAtMs) override;
    bool recordRound(qint64 score) override;

private:
    PlayerRecords& m_records;
    QString m_category;
    QuizMode m_mode;
};
