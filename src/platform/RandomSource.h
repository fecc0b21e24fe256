#pragma once

#include <QtGlobal>

#include <algorithm>
#include <random>

// The one source of chance in the game (fifty-fifty, expert percentages).
// The game seeds it from the system; tests seed it to get repeatable rounds,
// or make one of their own for a round they drive.
class RandomSource
{
public:
    static RandomSource& shared();
    explicit RandomSource(quint32 seed)
        : m_engine(seed)
    {
    }

    void seed(quint32 value) { m_engine.seed(value); }

    // A uniform integer in [low, high]; low when the range is empty.
    qint64 uniform(qint64 low, qint64 high)
    {
        if (high <= low)
            return low;
        return std::uniform_int_distribution<qint64>(low, high)(m_engine);
    }

    template <typename Container>
    void shuffle(Container& items)
    {
        std::shuffle(items.begin(), items.end(), m_engine);
    }

private:
    RandomSource();
    std::mt19937 m_engine;
};
