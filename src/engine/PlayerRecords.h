#pragma once

#include "QuizMode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class UserDefaults;

// A party played to its end on this computer.
struct PartyRecord
{
    qint64 playedAt = 0; // ms since the epoch, UTC
    qint64 questions = 0;
    qint64 players = 0;
    QStringList winners; // more than one where the first place was shared
    qint64 winningScore = 0;

    friend bool operator==(const PartyRecord&, const PartyRecord&) = default;
};

// What the player has done with one question.
struct QuestionRecord
{
    qint64 timesAnswered = 0;
    qint64 timesRight = 0;
    bool lastRight = false;
    qint64 lastAnsweredAt = 0; // ms since the epoch, UTC

    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// What the player has done in one mode of one category.
struct ModeRecord
{
    qint64 roundsPlayed = 0;
    // Scores are a round's points: 10 for each right answer on the screen
    // (a Survival run of 12 right answers scores 120). Classic counts the
    // points of the round played, not the category's stored score.
    qint64 best = 0;
    qint64 totalRight = 0;
    qint64 totalWrong = 0;
    QList<qint64> recentScores; // the last 20 rounds' scores, oldest first

    static constexpr qsizetype recentLimit = 20;

    friend bool operator==(const ModeRecord&, const ModeRecord&) = default;
};

// What the player has done, kept under store keys of its own (never the
// progress, lifeline or completion keys):
//   "QuestionRecords.<category>"  the answered questions of a category, in a
//                                 compact binary form (only answered ones)
//   "ModeRecords.<category>"      the category's per-mode records, as JSON
//   "RecordedCategories"          the categories that have either, as JSON
// A category's keys are read on its first use, not at start-up; each change
// is put in the store at once, so it goes out in the same write as the
// progress changed in the same event-loop turn.
class PlayerRecords
{
public:
    explicit PlayerRecords(UserDefaults& store);
    PlayerRecords(const PlayerRecords&) = delete;
    PlayerRecords& operator=(const PlayerRecords&) = delete;

    // The records of the running game, on UserDefaults::standard().
    static PlayerRecords& shared();

    // One answer: the question's record and the mode's right/wrong totals.
    void recordAnswer(const QString& category, QuizMode mode, qint64 questionId, bool right,
                      qint64 whenMs);
    // A finished round. True when `score` beats the stored best (strictly
    // greater; a first round with a score above 0 is a new best); the best,
    // the round count and the last 20 scores are updated.
    bool recordRound(const QString& category, QuizMode mode, qint64 score);

    ModeRecord modeRecord(const QString& category, QuizMode mode) const;
    std::optional<QuestionRecord> questionRecord(const QString& category, qint64 questionId) const;
    // Distinct questions ever answered in the category.
    qint64 answeredQuestionCount(const QString& category) const;
    // The questions whose last answer was wrong, by id.
    QList<qint64> missedQuestionIds(const QString& category) const;
    qint64 missedCount(const QString& category) const;
    // The categories with any record, sorted.
    QStringList recordedCategories() const;

    // The parties hosted here, oldest first, the last partyLimit of them
    // (under "PartyHistory", as JSON; an entry that does not read is left out).
    void recordParty(const PartyRecord& party);
    QList<PartyRecord> partyHistory() const;
    static constexpr qsizetype partyLimit = 50;
    static QString partyHistoryKey();

    // Forgets everything above (for Reset Progress).
    void reset();

    // The stored forms, for tests and benchmarks.
    struct QuestionEntry
    {
        qint64 id = 0;
        QuestionRecord record;
    };
    static QByteArray encodeQuestionRecords(const QList<QuestionEntry>& sortedEntries);
    // Every entry before the first damage, in id order.
    static QList<QuestionEntry> decodeQuestionRecords(const QByteArray& bytes);
    static QString questionRecordsKey(const QString& category);
    static QString modeRecordsKey(const QString& category);
    static QString recordedCategoriesKey();

private:
    struct QuestionCache
    {
        QByteArray bytes; // what the entries were read from (or written as)
        QList<QuestionEntry> entries;
        qint64 missed = 0;
    };
    struct ModeCache
    {
        QByteArray bytes;
        QMap<QString, ModeRecord> modes; // by mode name; unknown names are kept as read
    };

    QuestionCache& questions(const QString& category) const;
    ModeCache& modes(const QString& category) const;
    void saveModes(const QString& category, ModeCache& cache);
    void noteCategory(const QString& category);

    UserDefaults& m_store;
    // Each is checked against the store's bytes on use: whatever changes a
    // key behind these records' back (a reset elsewhere, a test) is read anew.
    mutable QHash<QString, QuestionCache> m_questions;
    mutable QHash<QString, ModeCache> m_modes;
};
