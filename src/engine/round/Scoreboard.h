#pragma once

#include <QList>
#include <QtGlobal>

// The points of a round, player by player: what each brought into the round
// and what each earned in it. Sums stop at the largest value instead of
// wrapping.
class Scoreboard
{
public:
    explicit Scoreboard(int players = 1);

    int players() const { return int(m_earned.size()); }
    // Starts every player again: `starting` points held, none earned.
    void reset(qint64 starting = 0);
    void earn(int player, qint64 points);
    // One player holds nothing again.
    void clear(int player);
    // What `player` holds now, and what the round alone gave.
    qint64 total(int player) const;
    qint64 earned(int player) const;

    static qint64 plus(qint64 a, qint64 b);

private:
    QList<qint64> m_starting;
    QList<qint64> m_earned;
};
