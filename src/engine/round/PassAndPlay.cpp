/*
 * Deals a shared game's questions, walks them turn by turn and ranks the players at the end.
 * deal() returns one flat list in which each run of as many questions as there are players is one
 * round of turns. TurnSource relies on that layout: it finds the player and the question number
 * from a single turn index by remainder and division.
 */
#include "PassAndPlay.h"

#include "DailyChallenge.h"
#include "QuestionManager.h"
#include "RandomSource.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace PassAndPlay {

QList<Question> deal(const QuestionList& pool, const TogetherSetup& setup, RandomSource& random)
{
    const qsizetype players = setup.players.size();
    if (players < 1 || setup.questionsEach < 1)
        return {};
    // Dealt as positions in the pool; only the questions dealt are made.
    QList<qsizetype> admitted;
    // A repeated id is admitted once, at its first admitted place in the pool, so no question is
    // dealt twice.
    QSet<qint64> seen;
    RoundChoices choices;
    choices.level = setup.level;
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (choices.admits(pool.difficulty(i)) && !seen.contains(pool.id(i))) {
            seen.insert(pool.id(i));
            admitted.append(i);
        }
    // Four players with five questions each need 20; with fewer the game is not dealt at all, not
    // shortened.
    if (admitted.size() < setup.questionsNeeded())
        return {};
    random.shuffle(admitted);
    // Each round of turns from one level, the level with the most left
    // (the easier where as many): every player's question of that round is
    // as hard as the others'. Where no level has enough left, the round mixes.
    const auto rankOf = [&pool](qsizetype i) { return DailyChallenge::difficultyRank(pool.difficulty(i)); };
    // Indexed by difficulty rank, 0 to 2. Filling them from the shuffled list keeps the order
    // within each level random.
    std::array<QList<qsizetype>, 3> levels;
    for (const qsizetype i : std::as_const(admitted))
        levels[size_t(rankOf(i))].append(i);
    QList<QList<qsizetype>> rounds;
    for (int round = 0; round < setup.questionsEach; ++round) {
        size_t fullest = 0;
        for (size_t level = 1; level < levels.size(); ++level)
            if (levels[level].size() > levels[fullest].size())
                fullest = level;
        QList<qsizetype> turn;
        // With three players and 5 easy, 7 medium and 4 hard, the first round takes three medium,
        // leaving 4; the next then comes from the 5 easy.
        if (levels[fullest].size() >= players) {
            turn = levels[fullest].mid(0, players);
            levels[fullest].remove(0, players);
        } else {
            // Takes the easier levels first: four players with 2, 3 and 3 left get two easy and
            // two medium. The check on the total above ensures that the turn can be filled.
            for (QList<qsizetype>& level : levels)
                while (!level.isEmpty() && turn.size() < players)
                    turn.append(level.takeFirst());
        }
        rounds.append(turn);
    }
    // The rounds in rising difficulty.
    const auto rank = [&rankOf](const QList<qsizetype>& turn) {
        int sum = 0;
        for (const qsizetype i : turn)
            sum += rankOf(i);
        return sum;
    };
    // Compares the sum of ranks, so a mixed round finds its place too: for four players, two easy
    // and two medium make 2, four medium make 4. Whole rounds move, never single questions, which
    // keeps each round's questions together.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [&](const QList<qsizetype>& a, const QList<qsizetype>& b) { return rank(a) < rank(b); });
    QList<qsizetype> dealt;
    for (const QList<qsizetype>& turn : std::as_const(rounds))
        dealt += turn;
    return pool.pick(dealt).toList();
}

QList<TogetherStanding> ranking(const QStringList& players, const QList<qint64>& right, const QList<qint64>& points)
{
    QList<TogetherStanding> standings;
    // value() gives 0 where a list is shorter than the players' list.
    for (int i = 0; i < players.size(); ++i)
        standings.append({players.at(i), i, right.value(i), points.value(i), 1});
    // Stable, so that players with equal points stay in turn order.
    std::stable_sort(standings.begin(), standings.end(),
                     [](const TogetherStanding& a, const TogetherStanding& b) { return a.points > b.points; });
    // Needs the sorted order, as each place looks at the one before: 50, 50 and 30 points give
    // places 1, 1 and 3.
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
    // With three players, turn index 7 is in the third round of turns: 7 / 3 + 1 = 3.
    return std::min(m_turn, m_dealt.size() - 1) / m_players + 1;
}

qint64 TurnSource::total() const
{
    return m_dealt.size() / m_players;
}

QuestionSource::Advance TurnSource::advance(bool right)
{
    Q_UNUSED(right);
    // The turn stays on the last question at the end, so current() and player() still answer for
    // it.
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
    // An empty category stands for the whole bank.
    const QuestionList& pool = setup.category.isEmpty() ? setup.manager.allQuestions()
                                                           : setup.manager.questionsInCategory(setup.category);
    RandomSource& random = setup.random ? *setup.random : RandomSource::shared();
    // Where the pool has too few questions the source is empty and current() gives nothing from
    // the start.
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
