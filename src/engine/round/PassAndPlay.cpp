#include "PassAndPlay.h"

#include "DailyChallenge.h"
#include "QuestionManager.h"
#include "RandomSource.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace PassAndPlay {

QList<Question> deal(const QList<Question>& pool, const TogetherSetup& setup, RandomSource& random)
{
    const qsizetype players = setup.players.size();
    if (players < 1 || setup.questionsEach < 1)
        return {};
    QList<Question> distinct;
    QSet<qint64> seen;
    RoundChoices choices;
    choices.level = setup.level;
    for (const Question& question : pool)
        if (choices.admits(question) && !seen.contains(question.id)) {
            seen.insert(question.id);
            distinct.append(question);
        }
    if (distinct.size() < setup.questionsNeeded())
        return {};
    random.shuffle(distinct);
    // Each round of turns from one level, the level with the most left
    // (the easier where as many): every player's question of that round is
    // as hard as the others'. Where no level has enough left, the round mixes.
    std::array<QList<Question>, 3> levels;
    for (const Question& question : std::as_const(distinct))
        levels[size_t(DailyChallenge::difficultyRank(question.difficulty))].append(question);
    QList<QList<Question>> rounds;
    for (int round = 0; round < setup.questionsEach; ++round) {
        size_t fullest = 0;
        for (size_t level = 1; level < levels.size(); ++level)
            if (levels[level].size() > levels[fullest].size())
                fullest = level;
        QList<Question> turn;
        if (levels[fullest].size() >= players) {
            turn = levels[fullest].mid(0, players);
            levels[fullest].remove(0, players);
        } else {
            for (QList<Question>& level : levels)
                while (!level.isEmpty() && turn.size() < players)
                    turn.append(level.takeFirst());
        }
        rounds.append(turn);
    }
    // The rounds in rising difficulty.
    const auto rank = [](const QList<Question>& turn) {
        int sum = 0;
        for (const Question& question : turn)
            sum += DailyChallenge::difficultyRank(question.difficulty);
        return sum;
    };
    std::stable_sort(rounds.begin(), rounds.end(),
                     [&](const QList<Question>& a, const QList<Question>& b) { return rank(a) < rank(b); });
    QList<Question> dealt;
    for (const QList<Question>& turn : std::as_const(rounds))
        dealt += turn;
    return dealt;
}

QList<TogetherStanding> ranking(const QStringList& players, const QList<qint64>& right, const QList<qint64>& points)
{
    QList<TogetherStanding> standings;
    for (int i = 0; i < players.size(); ++i)
        standings.append({players.at(i), i, right.value(i), points.value(i), 1});
    std::stable_sort(standings.begin(), standings.end(),
                     [](const TogetherStanding& a, const TogetherStanding& b) { return a.points > b.points; });
    for (qsizetype i = 0; i < standings.size(); ++i)
        standings[i].place = i > 0 && standings.at(i).points == standings.at(i - 1).points
                                 ? standings.at(i - 1).place
                                 : int(i) + 1;
    return standings;
}

} // namespace PassAndPlay

TurnSource::TurnSource(QList<Question> dealt, int players)
    : m_dealt(std::move(dealt))
    , m_players(std::max(1, players))
{
}

int TurnSource::player() const
{
    return int(m_turn % m_players);
}

std::optional<Question> TurnSource::current()
{
    if (m_turn < 0 || m_turn >= m_dealt.size())
        return std::nullopt;
    return m_dealt.at(m_turn);
}

qint64 TurnSource::position() const
{
    return std::min(m_turn, m_dealt.size() - 1) / m_players + 1;
}

qint64 TurnSource::total() const
{
    return m_dealt.size() / m_players;
}

QuestionSource::Advance TurnSource::advance(bool right)
{
    Q_UNUSED(right);
    if (m_turn + 1 >= m_dealt.size())
        return Advance::atEnd;
    ++m_turn;
    return Advance::moved;
}

PassAndPlayMode::PassAndPlayMode(TogetherSetup setup)
    : m_setup(std::move(setup))
{
}

std::unique_ptr<QuestionSource> PassAndPlayMode::makeSource(const RoundSetup& setup) const
{
    const QList<Question>& pool = setup.category.isEmpty() ? setup.manager.allQuestions()
                                                           : setup.manager.questionsInCategory(setup.category);
    RandomSource& random = setup.random ? *setup.random : RandomSource::shared();
    return std::make_unique<TurnSource>(PassAndPlay::deal(pool, m_setup, random), int(m_setup.players.size()));
}

RoundEnd PassAndPlayMode::lastQuestionEnd(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::togetherFinished;
    end.count = facts.right;
    end.outOf = facts.answered;
    end.lastQuestionAnswered = true;
    return end;
}
