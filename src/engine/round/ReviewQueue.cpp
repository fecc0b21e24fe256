/*
 * Replays missed questions as a queue: the head is on view, and advance drops it when right or
 * sends it to the back when wrong. begin has to run first, as it fills the queue from the ids and
 * fixes the total.
 */
#include "ReviewQueue.h"

#include "QuestionManager.h"

#include <algorithm>

ReviewQueue::ReviewQueue(QuestionManager& manager, QString category, QList<qint64> missedIds)
    : FreshRun(manager, std::move(category), QuizMode::review)
    , m_missedIds(std::move(missedIds))
{
}

QList<Question> ReviewQueue::questionsFor(const QuestionManager& manager, const QString& category,
                                          const QList<qint64>& missedIds)
{
    QList<Question> questions;
    if (missedIds.isEmpty())
        return questions;
    const QuestionList& list = manager.questionsInCategory(category);
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The search needs the ids in ascending order. Walking the category instead of the ids
        // keeps bank order.
        if (std::binary_search(missedIds.cbegin(), missedIds.cend(), list.id(i)))
            questions.append(list.at(i));
    }
    return questions;
}

void ReviewQueue::begin()
{
    FreshRun::begin();
    m_queue = questionsFor(manager(), category(), m_missedIds);
    m_total = m_queue.size();
}

std::optional<Question> ReviewQueue::current()
{
    if (m_queue.isEmpty())
        return std::nullopt;
    return m_queue.constFirst();
}

// With 5 questions at the start and 3 still queued, this gives 5 - 3 + 1 = 3. A wrong answer
// leaves the queue's size, and so the position, unchanged.
qint64 ReviewQueue::position() const
{
    // The place among the questions to clear: answered right so far, plus this one.
    return m_total - m_queue.size() + 1;
}

qint64 ReviewQueue::total() const
{
    return m_total;
}

QuestionSource::Advance ReviewQueue::advance(bool right)
{
    if (m_queue.isEmpty())
        return Advance::nowhere;
    const Question answered = m_queue.takeFirst();
    if (right) {
        // Cleared, with any other question that shares its id.
        m_queue.removeIf([&](const Question& question) { return question.id == answered.id; });
    } else {
        m_queue.append(answered); // again after the others
    }
    // Also returned when the queue has just emptied: current then gives none, which is how the
    // round learns there is nothing left.
    return Advance::moved;
}

void ReviewQueue::finish()
{
    manager().restoreOriginalProgress();
}
