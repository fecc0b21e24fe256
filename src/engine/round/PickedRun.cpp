/*
 * Plays a fixed list of questions by moving an index along it. begin and restart both go through
 * order, which returns to the first question and reshuffles if asked.
 */
#include "PickedRun.h"

#include "RandomSource.h"

PickedRun::PickedRun(QList<Question> questions, bool shuffled, RandomSource* random)
    : m_questions(std::move(questions))
    , m_shuffled(shuffled)
    , m_random(random)
{
}

void PickedRun::order()
{
    m_index = 0;
    if (m_shuffled && m_random)
        m_random->shuffle(m_questions);
}

void PickedRun::begin()
{
    order();
}

std::optional<Question> PickedRun::current()
{
    if (m_index < 0 || m_index >= m_questions.size())
        return std::nullopt;
    return m_questions.at(m_index);
}

QuestionSource::Advance PickedRun::advance(bool right)
{
    Q_UNUSED(right);
    // The index stays on the last question, so current still returns it after atEnd.
    if (m_index + 1 >= m_questions.size())
        return Advance::atEnd;
    ++m_index;
    return Advance::moved;
}

void PickedRun::restart()
{
    order();
}
