#include "PartyMode.h"

#include "PartyProtocol.h"
#include "QuestionManager.h"
#include "RandomSource.h"

PartyQuestions::PartyQuestions(QList<Question> pool, int count, RandomSource* random)
    : m_count(qMax(count, 0))
    , m_random(random)
{
    // Only questions a phone can show as buttons.
    for (Question& question : pool)
        if (question.options.size() >= 2 && question.options.size() <= PartyLimits::options
            && question.correctAnswerIndex >= 0 && question.correctAnswerIndex < question.options.size())
            m_pool.append(std::move(question));
}

void PartyQuestions::begin()
{
    m_drawn = m_pool;
    if (m_random)
        m_random->shuffle(m_drawn);
    if (m_drawn.size() > m_count)
        m_drawn.resize(m_count);
    m_position = 0;
}

std::optional<Question> PartyQuestions::current()
{
    if (m_position >= m_drawn.size())
        return std::nullopt;
    return m_drawn.at(m_position);
}

QuestionSource::Advance PartyQuestions::advance(bool right)
{
    Q_UNUSED(right);
    if (m_position + 1 >= m_drawn.size()) {
        m_position = m_drawn.size();
        return Advance::atEnd;
    }
    ++m_position;
    return Advance::moved;
}

std::unique_ptr<QuestionSource> PartyMode::makeSource(const RoundSetup& setup) const
{
    const QList<Question>& pool = setup.category.isEmpty() ? setup.manager.allQuestions()
                                                           : setup.manager.questionsInCategory(setup.category);
    return std::make_unique<PartyQuestions>(pool, m_questionCount, &RandomSource::shared());
}

RoundEnd PartyMode::lastQuestionEnd(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::gameOver;
    end.tally = RoundEnd::Tally::answered;
    end.count = facts.answered;
    end.lastQuestionAnswered = true;
    return end;
}
