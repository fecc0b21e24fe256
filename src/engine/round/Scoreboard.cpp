/*
 * Keeps two lists of equal length, indexed by player, so that a total can be split into what was
 * brought and what was earned. A player number out of range changes nothing and reads as 0.
 */
#include "Scoreboard.h"

#include <limits>

Scoreboard::Scoreboard(int players)
    : m_starting(qMax(players, 1), 0)
    , m_earned(qMax(players, 1), 0)
{
}

void Scoreboard::reset(qint64 starting)
{
    m_starting.fill(starting);
    m_earned.fill(0);
}

// Compares before adding, because a signed overflow is undefined. `b` must be 0 or more, or the
// subtraction itself would overflow.
qint64 Scoreboard::plus(qint64 a, qint64 b)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    return a > most - b ? most : a + b;
}

void Scoreboard::earn(int player, qint64 points)
{
    if (player < 0 || player >= players())
        return;
    m_earned[player] = plus(m_earned.at(player), points);
}

qint64 Scoreboard::total(int player) const
{
    if (player < 0 || player >= players())
        return 0;
    return plus(m_starting.at(player), m_earned.at(player));
}

qint64 Scoreboard::earned(int player) const
{
    return player < 0 || player >= players() ? 0 : m_earned.at(player);
}

void Scoreboard::clear(int player)
{
    if (player < 0 || player >= players())
        return;
    m_starting[player] = 0;
    m_earned[player] = 0;
}
