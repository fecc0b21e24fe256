/*
 * Draws a party's questions from a larger pool and tells the round how the party ends. makeSource
 * picks the pool by category and hands it to a PartyQuestions, which filters it once on
 * construction. begin then draws a new sample, and current and advance walk through it; until the
 * first begin nothing is drawn.
 */
#include "PartyMode.h"

#include "PartyProtocol.h"
#include "QuestionManager.h"
#include "RandomSource.h"

#include <numeric>

PartyQuestions::PartyQuestions(const QuestionList& pool, int count, RandomSource* random)
    : m_count(qMax(count, 0))
    , m_random(random)
{
    // Only questions a phone can show as buttons.
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < pool.size(); ++i) {
        const qsizetype options = pool.optionCount(i);
        const qint64 correct = pool.correctAnswerIndex(i);
        // A right answer outside the options would leave a question nobody can win, so it is
        // passed over too.
        if (options >= 2 && options <= PartyLimits::options && correct >= 0 && correct < options)
            shown.append(i);
    }
    m_pool = pool.pick(shown);
}

void PartyQuestions::begin()
{
    // The order drawn over positions, the questions made only for those kept.
    QList<qsizetype> order(m_pool.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    if (m_random)
        m_random->shuffle(order);
    // A small pool makes a shorter party: 7 usable questions and a count of 10 give 7.
    if (order.size() > m_count)
        order.resize(m_count);
    m_drawn = m_pool.pick(order).toList();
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
        // Past the last index current() returns nothing. An empty draw ends here too, as 0 + 1 >=
        // 0.
        m_position = m_drawn.size();
        return Advance::atEnd;
    }
    ++m_position;
    return Advance::moved;
}

std::unique_ptr<QuestionSource> PartyMode::makeSource(const RoundSetup& setup) const
{
    const QuestionList& pool = setup.category.isEmpty() ? setup.manager.allQuestions()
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
