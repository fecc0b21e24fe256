/*
 * Keeps the Daily Challenge history as one JSON value in the store and derives the streaks from
 * it. Nothing is cached between calls: queries decode the value through read(), and start(),
 * mark() and end() read it, change the copy and write it back whole. An attempt is opened by
 * start(), filled by mark() one answer at a time, and closed by its last mark, by end() or by a
 * later date. The streak figures come from runEndingOn(), which needs the days sorted with one
 * entry per date; read() establishes that order and start() preserves it.
 */
#include "DailyRecords.h"

#include "Language.h"

#include "UserDefaults.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
// A challenge never holds more questions than this; a longer stored list is damage.
constexpr qsizetype mostQuestions = 50;
// Above any streak the kept days could make: a larger stored best is damage.
constexpr int largestBest = 1'000'000;

// These letters must match the values of DailyAttempt::Mark, because attemptTo() stores those
// values directly as characters.
std::optional<DailyAttempt::Mark> markFrom(QChar c)
{
    switch (c.unicode()) {
    case 'R':
        return DailyAttempt::Mark::right;
    case 'W':
        return DailyAttempt::Mark::wrong;
    case 'N':
        return DailyAttempt::Mark::noAnswer;
    default:
        return std::nullopt;
    }
}

std::optional<DailyAttempt> attemptFrom(const QJsonValue& value)
{
    // A value that is not an object reads as an empty one, and then fails at the date check.
    const QJsonObject object = value.toObject();
    DailyAttempt attempt;
    attempt.date = QDate::fromString(object.value(QStringLiteral("date")).toString(), Qt::ISODate);
    if (!attempt.date.isValid())
        return std::nullopt;
    // Marks belong to ids by position, so one bad id rejects the whole attempt instead of being
    // left out, which would shift the marks after it.
    const QJsonArray ids = object.value(QStringLiteral("ids")).toArray();
    if (ids.isEmpty() || ids.size() > mostQuestions)
        return std::nullopt;
    for (const QJsonValue& id : ids) {
        if (!id.isDouble())
            return std::nullopt;
        attempt.questionIds.append(id.toInteger());
    }
    const QString marks = object.value(QStringLiteral("marks")).toString();
    if (marks.size() > attempt.questionIds.size())
        return std::nullopt;
    for (const QChar c : marks) {
        const std::optional<DailyAttempt::Mark> mark = markFrom(c);
        if (!mark)
            return std::nullopt;
        attempt.marks.append(*mark);
    }
    // A full set of marks means over, whatever the stored flag says; otherwise mark() could append
    // beyond the last question.
    attempt.over = object.value(QStringLiteral("over")).toBool()
                   || attempt.marks.size() == attempt.questionIds.size();
    return attempt;
}

QJsonObject attemptTo(const DailyAttempt& attempt)
{
    QJsonArray ids;
    for (const qint64 id : attempt.questionIds)
        ids.append(id);
    QString marks;
    for (const DailyAttempt::Mark mark : attempt.marks)
        marks.append(QLatin1Char(static_cast<char>(mark)));
    return {
        {QStringLiteral("date"), attempt.date.toString(Qt::ISODate)},
        {QStringLiteral("ids"), ids},
        {QStringLiteral("marks"), marks},
        {QStringLiteral("over"), attempt.over},
    };
}
} // namespace

qint64 DailyAttempt::rightCount() const
{
    return std::count(marks.cbegin(), marks.cend(), Mark::right);
}

DailyRecords::DailyRecords(UserDefaults& store)
    : m_store(store)
{
}

DailyRecords& DailyRecords::shared()
{
    static DailyRecords records(UserDefaults::standard());
    return records;
}

DailyRecords::Stored DailyRecords::read() const
{
    Stored stored;
    const std::optional<QByteArray> bytes = m_store.dataForKey(storeKey());
    if (!bytes)
        return stored;
    // Bytes that are not JSON give an empty object, so each field below falls back to its default.
    const QJsonObject object = QJsonDocument::fromJson(*bytes).object();
    const qint64 best = object.value(QStringLiteral("best")).toInteger();
    // An out-of-range best becomes 0; bestStreak() still recovers whatever run the kept days show.
    stored.best = best >= 0 && best <= largestBest ? static_cast<int>(best) : 0;
    const QJsonArray days = object.value(QStringLiteral("days")).toArray();
    for (const QJsonValue& day : days) {
        std::optional<DailyAttempt> attempt = attemptFrom(day);
        if (!attempt)
            continue;
        // One attempt per date, in date order: a repeated date keeps the first.
        const auto at = std::lower_bound(stored.days.begin(), stored.days.end(), attempt->date,
                                         [](const DailyAttempt& a, QDate d) { return a.date < d; });
        if (at != stored.days.end() && at->date == attempt->date)
            continue;
        // Inserted at its sorted place, so days stored out of order still come out oldest first.
        stored.days.insert(at, *attempt);
    }
    stored.playedThrough = QDate::fromString(object.value(QStringLiteral("playedThrough")).toString(), Qt::ISODate);
    const QJsonObject carried = object.value(QStringLiteral("carried")).toObject();
    const qint64 carriedRun = carried.value(QStringLiteral("run")).toInteger();
    stored.carriedDate = QDate::fromString(carried.value(QStringLiteral("date")).toString(), Qt::ISODate);
    stored.carriedRun = stored.carriedDate.isValid() && carriedRun > 0 && carriedRun <= largestBest
                            ? static_cast<int>(carriedRun)
                            : 0;
    // Comes after the carried fields are read, because pruning counts a run that may continue into
    // them.
    prune(stored);
    return stored;
}

void DailyRecords::prune(Stored& stored)
{
    if (stored.days.size() <= keptDays)
        return;
    const qsizetype dropped = stored.days.size() - keptDays;
    const QDate last = stored.days.at(dropped - 1).date;
    // Every dropped day is in the past of the kept ones: over.
    const int run = runEndingOn(stored, last, stored.days.constLast().date);
    stored.days.remove(0, dropped);
    stored.carriedDate = last;
    stored.carriedRun = run;
}

void DailyRecords::write(const Stored& stored)
{
    // Pruned on a copy, so the caller's value stays as it was.
    Stored kept = stored;
    prune(kept);
    QJsonArray days;
    for (const DailyAttempt& attempt : std::as_const(kept.days))
        days.append(attemptTo(attempt));
    QJsonObject object{{QStringLiteral("best"), kept.best}, {QStringLiteral("days"), days}};
    if (kept.carriedRun > 0)
        object.insert(QStringLiteral("carried"),
                      QJsonObject{{QStringLiteral("date"), kept.carriedDate.toString(Qt::ISODate)},
                                  {QStringLiteral("run"), kept.carriedRun}});
    if (stored.playedThrough.isValid())
        object.insert(QStringLiteral("playedThrough"), stored.playedThrough.toString(Qt::ISODate));
    m_store.setObject(QJsonDocument(object).toJson(QJsonDocument::Compact), storeKey());
}

std::optional<DailyAttempt> DailyRecords::attempt(QDate date) const
{
    for (const DailyAttempt& attempt : read().days)
        if (attempt.date == date)
            return attempt;
    return std::nullopt;
}

std::optional<QDate> DailyRecords::latestDate() const
{
    const Stored stored = read();
    if (stored.days.isEmpty())
        return stored.playedThrough.isValid() ? std::optional<QDate>(stored.playedThrough) : std::nullopt;
    // An unset playedThrough is a null date, which compares below any valid one, so the last day
    // wins.
    return std::max(stored.days.constLast().date, stored.playedThrough);
}

bool DailyRecords::canStart(QDate date) const
{
    const std::optional<QDate> latest = latestDate();
    return date.isValid() && (!latest || *latest < date);
}

bool DailyRecords::start(QDate date, const QList<qint64>& questionIds)
{
    // The size limits are those attemptFrom() applies: an attempt outside them would be dropped at
    // the next read.
    if (!canStart(date) || questionIds.isEmpty() || questionIds.size() > mostQuestions)
        return false;
    Stored stored = read();
    DailyAttempt attempt;
    attempt.date = date;
    attempt.questionIds = questionIds;
    // Any earlier attempt left unfinished was ended by midnight.
    for (DailyAttempt& earlier : stored.days)
        earlier.over = true;
    // canStart() has shown the date to be later than any stored one, so appending keeps the order.
    stored.days.append(attempt);
    write(stored);
    return true;
}

void DailyRecords::mark(QDate date, DailyAttempt::Mark mark)
{
    Stored stored = read();
    for (DailyAttempt& attempt : stored.days) {
        // An unknown date, or an attempt already over, changes nothing and writes nothing.
        if (attempt.date != date || attempt.over)
            continue;
        attempt.marks.append(mark);
        if (attempt.marks.size() == attempt.questionIds.size()) {
            attempt.over = true;
            // The flag is set first because the run counts only attempts that are over. The best
            // is stored since the days that made it are dropped in time.
            stored.best = std::max(stored.best, runEndingOn(stored, date, date));
        }
        write(stored);
        return;
    }
}

void DailyRecords::end(QDate date)
{
    Stored stored = read();
    for (DailyAttempt& attempt : stored.days) {
        if (attempt.date != date || attempt.over)
            continue;
        // Being over is what counts for the streak, so an attempt ended early, even without a
        // mark, still extends it.
        attempt.over = true;
        stored.best = std::max(stored.best, runEndingOn(stored, date, date));
        write(stored);
        return;
    }
}

bool DailyRecords::isOver(const DailyAttempt& attempt, QDate today)
{
    return attempt.over || attempt.date < today;
}

int DailyRecords::runEndingOn(const Stored& stored, QDate date, QDate today)
{
    // Walks from the newest day back, skipping those after the date asked for. With days 1, 2 and
    // 4 over, the run ending on 4 is 1: day 3 is expected next and day 2 is found. A date without
    // an attempt gives 0, unless it is the carried date.
    int run = 0;
    QDate expected = date;
    for (auto at = stored.days.crbegin(); at != stored.days.crend(); ++at) {
        if (at->date > expected)
            continue;
        if (at->date != expected || !isOver(*at, today))
            return run;
        ++run;
        expected = expected.addDays(-1);
    }
    // Through the oldest day kept: the run may go on before it.
    if (stored.carriedDate.isValid() && expected == stored.carriedDate)
        run += stored.carriedRun;
    return run;
}

int DailyRecords::streakEndingOn(QDate date, QDate today) const
{
    return runEndingOn(read(), date, today);
}

int DailyRecords::streak(QDate today) const
{
    const Stored stored = read();
    // With the three days before today played and today's attempt not over, this is 0 and the run
    // up to yesterday, 3, is returned.
    const int throughToday = runEndingOn(stored, today, today);
    // Today's challenge still waits: the streak stands until it is missed.
    return throughToday > 0 ? throughToday : runEndingOn(stored, today.addDays(-1), today);
}

int DailyRecords::bestStreak(QDate today) const
{
    const Stored stored = read();
    int best = stored.best;
    // The stored best is updated only by mark() and end(), so attempts ended by midnight have to
    // be counted here.
    for (const DailyAttempt& attempt : stored.days)
        best = std::max(best, runEndingOn(stored, attempt.date, today));
    return best;
}

QString DailyRecords::shareText(QDate date, QDate today) const
{
    const std::optional<DailyAttempt> found = attempt(date);
    if (!found)
        return {};
    QString squares;
    for (qsizetype i = 0; i < found->questionIds.size(); ++i) {
        // Questions without a mark show as unanswered: 4 marks out of 10 questions end in six
        // white squares.
        const DailyAttempt::Mark mark = i < found->marks.size() ? found->marks.at(i) : DailyAttempt::Mark::noAnswer;
        switch (mark) {
        case DailyAttempt::Mark::right:
            squares += QStringLiteral("\U0001F7E9");
            break;
        case DailyAttempt::Mark::wrong:
            squares += QStringLiteral("\U0001F7E5");
            break;
        case DailyAttempt::Mark::noAnswer:
            squares += QStringLiteral("\u2B1C");
            break;
        }
    }
    // The date stays ISO in every language: results compare across players.
    return QCoreApplication::translate("DailyRecords", "Trivora Daily %1 · %2/%3 · streak %4\n%5")
        .arg(date.toString(Qt::ISODate), Language::number(found->rightCount()),
             Language::number(found->questionIds.size()), Language::number(streakEndingOn(date, today)), squares);
}

void DailyRecords::reset()
{
    // Read before the record is overwritten. If the latest date was the 17th, the new record has
    // no days and a best of 0, and canStart() still refuses the 17th but accepts the 18th.
    const std::optional<QDate> latest = latestDate();
    if (!latest) {
        m_store.removeObjectForKey(storeKey());
        return;
    }
    Stored stored;
    stored.playedThrough = *latest;
    write(stored);
}
