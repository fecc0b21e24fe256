#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class UserDefaults;

// One date's Daily Challenge as the player left it.
struct DailyAttempt
{
    // What became of one question, in the order asked.
    enum class Mark : char { right = 'R', wrong = 'W', noAnswer = 'N' };

    QDate date;
    QList<qint64> questionIds; // the challenge's questions, in the order asked
    QList<Mark> marks;         // one per question answered (or run out of time)
    bool over = false;         // every question decided, or ended by midnight

    qint64 rightCount() const;
    // The question to ask next, counted from 0.
    qsizetype nextIndex() const { return marks.size(); }
};

// The Daily Challenge as the player has played it, under one store key of
// its own beside the other records:
//   "DailyChallenge"  {"best": 4, "days": [{"date": "2026-12-17",
//                      "ids": [...], "marks": "RRWN", "over": true}, ...]}
// Each change goes into the store at once, so an answer's mark goes out in
// the same write as the question's record. A store without the key has
// played no challenge; whatever the key holds that cannot be read is left
// out, never trusted.
class DailyRecords
{
public:
    explicit DailyRecords(UserDefaults& store);
    DailyRecords(const DailyRecords&) = delete;
    DailyRecords& operator=(const DailyRecords&) = delete;

    // The records of the running game, on UserDefaults::standard().
    static DailyRecords& shared();
    static QString storeKey() { return QStringLiteral("DailyChallenge"); }
    // The dates kept: enough for the calendar and any streak's display.
    static constexpr qsizetype keptDays = 60;

    std::optional<DailyAttempt> attempt(QDate date) const;
    // Whether any attempt is kept.
    bool hasAttempts() const { return !read().days.isEmpty(); }
    // The latest date with an attempt; none before the first.
    std::optional<QDate> latestDate() const;
    // Whether a challenge can be started on `date`: none has been, on that
    // date or on a later one (a clock set back gives no second attempt).
    bool canStart(QDate date) const;

    // Starts `date`'s attempt with its questions; nothing when it cannot start.
    bool start(QDate date, const QList<qint64>& questionIds);
    // The next question of `date`'s attempt was decided so; the attempt is
    // over with its last one.
    void mark(QDate date, DailyAttempt::Mark mark);
    // Ends `date`'s attempt with what was answered.
    void end(QDate date);

    // Consecutive dates with an attempt that is over, up to `today` (or up to
    // yesterday while today's is not over yet). An attempt of an earlier date
    // that was not finished counts as over: midnight ended it.
    int streak(QDate today) const;
    int bestStreak(QDate today) const;
    // The run of dates with an attempt over that ends on `date` (0 where
    // `date` has none).
    int streakEndingOn(QDate date, QDate today) const;

    // The text "Copy Result" puts on the clipboard for `date`'s attempt:
    // "Trivora Daily 2026-12-17 · 7/10 · streak 4" and a line of squares
    // (green right, red wrong, white no answer). Empty without an attempt.
    QString shareText(QDate date, QDate today) const;

    // Forgets every challenge and the streaks (for Reset Progress); only the
    // latest date played is kept, so that a reset gives no second attempt.
    void reset();

private:
    struct Stored
    {
        int best = 0;
        QList<DailyAttempt> days; // oldest first, one per date
        QDate playedThrough;      // set by a reset: no attempt on or before it
        // The run of played dates that ended on the latest date no longer
        // kept, so that a streak outlives the days kept.
        QDate carriedDate;
        int carriedRun = 0;
    };
    // Drops the oldest days beyond those kept, carrying their run.
    static void prune(Stored& stored);
    Stored read() const;
    void write(const Stored& stored);
    static bool isOver(const DailyAttempt& attempt, QDate today);
    static int runEndingOn(const Stored& stored, QDate date, QDate today);

    UserDefaults& m_store;
};
