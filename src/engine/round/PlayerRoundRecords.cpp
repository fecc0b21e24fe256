/*
 * Passes each answer and round score on to the player's records under the category and mode given
 * at construction. The records are held by reference and must outlive this object.
 */
#include "PlayerRoundRecords.h"

#include "PlayerRecords.h"

PlayerRoundRecords::PlayerRoundRecords(PlayerRecords& records, QString category, QuizMode mode)
    : m_records(records)
    , m_category(std::move(category))
    , m_mode(mode)
{
}

void PlayerRoundRecords::recordAnswer(qint64 questionId, bool right, qint64 answeredAtMs)
{
    m_records.recordAnswer(m_category, m_mode, questionId, right, answeredAtMs);
}

bool PlayerRoundRecords::recordRound(qint64 score)
{
    return m_records.recordRound(m_category, m_mode, score);
}
