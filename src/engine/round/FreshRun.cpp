/*
 * Runs a category from its first question by driving the question manager's own progress record.
 * Constructing the run already switches the manager to its category and mode, begin() starts the
 * fresh round, and both leave() and finish() put the earlier progress back.
 */
#include "FreshRun.h"

#include "QuestionManager.h"

FreshRun::FreshRun(QuestionManager& manager, QString category, QuizMode mode)
    : m_manager(manager)
    , m_category(std::move(category))
    , m_mode(mode)
{
    m_manager.setCategory(m_category, m_mode);
}

void FreshRun::begin()
{
    m_manager.startFreshRound(m_category);
}

std::optional<Question> FreshRun::current()
{
    return m_manager.getCurrentQuestion();
}

qint64 FreshRun::position() const
{
    return m_manager.getCurrentQuestionNumber();
}

qint64 FreshRun::total() const
{
    return m_manager.questionCount(m_category);
}

QuestionSource::Advance FreshRun::advance(bool right)
{
    Q_UNUSED(right);
    // Without a progress record for the category there is no position to move from.
    const auto record = m_manager.categoryProgress().constFind(m_category);
    if (record == m_manager.categoryProgress().cend())
        return Advance::nowhere;
    // The index counts from 0: with ten questions, index 9 is the last and is not moved past.
    if (record->currentQuestionIndex >= total() - 1)
        return Advance::atEnd;
    m_manager.moveToNextQuestion(m_mode);
    return Advance::moved;
}

void FreshRun::leave(bool answeredOnView)
{
    Q_UNUSED(answeredOnView);
    putBackProgress();
}

void FreshRun::finish()
{
    putBackProgress();
}

void FreshRun::putBackProgress()
{
    // The save is refused while the round's mode is current: nothing of the
    // round reaches the store.
    m_manager.restoreOriginalProgress();
    m_manager.saveProgress();
}
