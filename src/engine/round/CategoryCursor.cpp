/*
 * Adapts one category of the question manager to the interface a round draws from, holding no
 * position or score of its own. The constructor selects the category, on which the later calls for
 * the current question rely. A right answer is stored when given, and moving on is a separate
 * step.
 */
#include "CategoryCursor.h"

#include "QuestionManager.h"

CategoryCursor::CategoryCursor(QuestionManager& manager, QString category)
    : m_manager(manager)
    , m_category(std::move(category))
{
    m_manager.setCategory(m_category, QuizMode::normal);
}

qint64 CategoryCursor::startingScore() const
{
    const auto record = m_manager.categoryProgress().constFind(m_category);
    return record == m_manager.categoryProgress().cend() ? 0 : record->score;
}

std::optional<Question> CategoryCursor::current()
{
    return m_manager.getCurrentQuestion();
}

qint64 CategoryCursor::position() const
{
    return m_manager.getCurrentQuestionNumber();
}

qint64 CategoryCursor::total() const
{
    return m_manager.questionCount(m_category);
}

void CategoryCursor::answered(const Question& question, bool right, qint64 points)
{
    Q_UNUSED(question);
    // A wrong answer counts once the player moves on.
    if (!right)
        return;
    m_manager.updateScore(m_category, points, QuizMode::normal);
    m_manager.markQuestionAsAttempted(m_category, QuizMode::normal);
}

QuestionSource::Advance CategoryCursor::advance(bool right)
{
    Q_UNUSED(right);
    // Without a progress record there is no position to move.
    if (!m_manager.categoryProgress().contains(m_category))
        return Advance::nowhere;
    // Tested before the move, so a finished category reports its end with its position unchanged.
    if (m_manager.isCategoryCompleted(m_category))
        return Advance::atEnd;
    m_manager.moveToNextQuestion(QuizMode::normal);
    return Advance::moved;
}

void CategoryCursor::leave(bool answeredOnView)
{
    // The answered question counts; the category resumes after it.
    if (answeredOnView)
        m_manager.moveToNextQuestion(QuizMode::normal);
}

void CategoryCursor::restart()
{
    m_manager.resetProgress(m_category);
}
