/*
 * Picks the day's questions by a repeatable draw: the same bank and date give the same selection.
 * The date and a digest of the bank's ids seed one generator, which shuffles the questions of each
 * difficulty level. Two passes then fill the round, first with a limit for each category and then
 * without it, and the result is ordered from easy to hard. The date comes from a replaceable clock
 * shared by the whole process.
 */
#include "DailyChallenge.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>

namespace DailyChallenge {

namespace {
constexpr quint64 fnvOffset = 14695981039346656037ULL;
constexpr quint64 fnvPrime = 1099511628211ULL;

// FNV-1a over the eight bytes of the value, lowest first, so the result does not depend on the
// machine's byte order.
quint64 fnv(quint64 hash, quint64 value)
{
    for (int byte = 0; byte < 8; ++byte) {
        hash ^= (value >> (8 * byte)) & 0xFF;
        hash *= fnvPrime;
    }
    return hash;
}

std::function<QDate()>& clock()
{
    static std::function<QDate()> current;
    return current;
}

// The draw of one level: its questions shuffled.
template <typename T>
void shuffle(QList<T>& list, Generator& generator)
{
    // Fisher-Yates from the end: the partner is drawn from 0 to i inclusive, so an item may stay
    // put. Lists of no or one item draw nothing from the generator.
    for (qsizetype i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[static_cast<qsizetype>(generator.below(static_cast<quint64>(i) + 1))]);
}
} // namespace

quint64 Generator::next()
{
    // A SplitMix64 step: the state moves by a fixed amount and only the returned copy is mixed.
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Needs a bound above zero. Redrawing keeps every remainder equally likely: for 10 the limit is
// 18446744073709551610, and the six values from there up are rejected.
quint64 Generator::below(quint64 bound)
{
    // The largest multiple of `bound` that fits: values above it are drawn again.
    const quint64 limit = ~0ULL - (~0ULL % bound);
    quint64 value = next();
    while (value >= limit)
        value = next();
    return value % bound;
}

quint64 bankDigest(const QuestionList& bank)
{
    QList<qint64> ids;
    ids.reserve(bank.size());
    for (qsizetype i = 0; i < bank.size(); ++i)
        ids.append(bank.id(i));
    std::sort(ids.begin(), ids.end());
    // unique() removes only neighbours, so it needs the sort; a repeated id leaves the digest as
    // it was.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    quint64 hash = fnvOffset;
    for (const qint64 id : ids)
        hash = fnv(hash, static_cast<quint64>(id));
    return hash;
}

quint64 seed(QDate date, quint64 digest)
{
    return fnv(fnv(fnvOffset, static_cast<quint64>(date.toJulianDay())), digest);
}

int difficultyRank(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::easy:
        return 0;
    case Difficulty::hard:
        return 2;
    case Difficulty::medium:
    case Difficulty::untagged:
        break;
    }
    return 1;
}

namespace {

// What the draw reads of a question, without its texts.
struct Drawn
{
    qint64 id;
    Difficulty difficulty;
    const QString* category;
    qsizetype position; // in the bank list
};

} // namespace

QList<Question> select(const QuestionList& bank, QDate date)
{
    // Distinct ids in id order: the draw depends on the bank's ids alone,
    // not on the order its files were read in.
    std::vector<Drawn> drawn;
    // The lists below hold pointers into this vector, so it must not grow or move once they are
    // filled.
    drawn.reserve(size_t(bank.size()));
    for (qsizetype i = 0; i < bank.size(); ++i)
        drawn.push_back({bank.id(i), bank.difficulty(i), &bank.category(i), i});
    QList<const Drawn*> distinct;
    distinct.reserve(bank.size());
    for (const Drawn& question : drawn)
        distinct.append(&question);
    // Stable, so of several questions sharing an id the one earliest in the bank is kept.
    std::stable_sort(distinct.begin(), distinct.end(),
                     [](const Drawn* a, const Drawn* b) { return a->id < b->id; });
    distinct.erase(std::unique(distinct.begin(), distinct.end(),
                               [](const Drawn* a, const Drawn* b) { return a->id == b->id; }),
                   distinct.end());

    std::array<QList<const Drawn*>, 3> levels;
    QSet<QString> categories;
    for (const Drawn* question : distinct) {
        levels[static_cast<size_t>(difficultyRank(question->difficulty))].append(question);
        categories.insert(*question->category);
    }
    Generator generator(seed(date, bankDigest(bank)));
    // The levels share one generator, so each shuffle depends on the draws before it; changing
    // their order changes the day's questions.
    for (QList<const Drawn*>& level : levels)
        shuffle(level, generator);

    // A fair share of each category first; relaxed where the bank cannot fill ten so.
    const qsizetype share = categories.isEmpty()
                                ? questionCount
                                : (questionCount + categories.size() - 1) / categories.size();
    constexpr std::array<qsizetype, 3> wanted = {3, 4, 3};
    QList<const Drawn*> chosen;
    QSet<qint64> chosenIds;
    QHash<QString, qsizetype> perCategory;
    // Returns whether the question was added, so the caller counts only real additions towards a
    // level's share.
    const auto take = [&](const Drawn* question, qsizetype cap) {
        if (chosen.size() >= questionCount || chosenIds.contains(question->id)
            || perCategory.value(*question->category) >= cap)
            return false;
        chosen.append(question);
        chosenIds.insert(question->id);
        ++perCategory[*question->category];
        return true;
    };
    // With four categories and ten questions the first cap is (10 + 4 - 1) / 4 = 3; the second
    // equals the whole round and no longer limits a category.
    for (const qsizetype cap : {share, questionCount}) {
        // Each level up to its share, then any level fills what is left.
        for (size_t level = 0; level < levels.size(); ++level) {
            qsizetype taken = 0;
            // Counted once, before this level's loop adds anything. In the second pass it includes
            // earlier picks: a level wanting 3 that holds 1 takes at most 2 more here.
            for (const qsizetype inLevel = std::count_if(chosen.cbegin(), chosen.cend(), [&](const Drawn* q) {
                     return difficultyRank(q->difficulty) == static_cast<int>(level);
                 });
                 const Drawn* question : levels[level]) {
                if (inLevel + taken >= wanted[level])
                    break;
                if (take(question, cap))
                    ++taken;
            }
        }
        // Gaps are filled from medium first, then easy, then hard.
        for (const size_t level : {size_t(1), size_t(0), size_t(2)})
            for (const Drawn* question : levels[level])
                take(question, cap);
    }
    // Within a level the order of choosing is kept.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Drawn* a, const Drawn* b) {
        return difficultyRank(a->difficulty) < difficultyRank(b->difficulty);
    });
    QList<Question> questions;
    questions.reserve(chosen.size());
    for (const Drawn* question : chosen)
        questions.append(bank.at(question->position));
    return questions;
}

QDate today()
{
    const std::function<QDate()>& current = clock();
    return current ? current() : QDate::currentDate();
}

std::function<QDate()> setClock(std::function<QDate()> replacement)
{
    // Hands back the previous clock so that a caller can restore it; an empty function brings back
    // the system date.
    return std::exchange(clock(), std::move(replacement));
}

} // namespace DailyChallenge
