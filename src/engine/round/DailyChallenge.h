#pragma once

#include "Question.h"
#include "QuestionBank.h"

#include <QDate>
#include <QList>

#include <functional>

// How the Daily Challenge's questions are chosen: the same ten for every
// player with the same bank on the same local date, from a seed made of the
// date and a digest of the bank's ids, never of the player's history.
namespace DailyChallenge {

constexpr qsizetype questionCount = 10;

// A small generator of our own (SplitMix64), so that one seed gives the same
// numbers with every compiler and standard library.
class Generator
{
public:
    explicit Generator(quint64 seed)
        : m_state(seed)
    {
    }
    quint64 next();
    // Uniform in [0, bound), bound > 0; without the bias of a plain modulo.
    quint64 below(quint64 bound);

private:
    quint64 m_state;
};

// FNV-1a over the bank's distinct ids in increasing order: the bank's files
// may come in any order.
quint64 bankDigest(const QuestionList& bank);
quint64 seed(QDate date, quint64 digest);

// 0 easy, 1 medium (and untagged), 2 hard.
int difficultyRank(Difficulty difficulty);

// The date's challenge: up to ten distinct questions of every category mixed,
// easy first and hard last (three easy, four medium, three hard where the
// bank has them; the others fill in where a level has too few), at most a
// fair share of each category where the bank allows.
QList<Question> select(const QuestionList& bank, QDate date);

// The local date now; tests put a clock of their own in place.
QDate today();
// Replaces the clock; an empty one puts the system's back. Returns the old one.
std::function<QDate()> setClock(std::function<QDate()> clock);

} // namespace DailyChallenge
