/*
 * Plays a quiz of ten questions a date, from the draw of the questions through the round to the
 * stored attempt, its streaks and its share text. Table joins a question bank, a store and a date
 * the test can change to a Round, whose signals fill lists that the tests compare with what
 * DailyRecords holds. Other tests leave the round out and mark attempts directly, or put bytes
 * into the store before the records are built on it. Attempts have to be made in rising date
 * order, and pending writes awaited before the store's file is opened a second time.
 */
#include "BankFixture.h"
#include "DailyChallenge.h"
#include "DailyChallengeMode.h"
#include "DailyRecords.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "Round.h"
#include "RoundMessages.h"
#include "RoundRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {
// The order matters: a category's place decides its id range in Table, science from 100 up to
// geography from 500, and the fixed list of drawn ids depends on that.
const QStringList categories = {QStringLiteral("science"), QStringLiteral("history"), QStringLiteral("music"),
                                QStringLiteral("sports"), QStringLiteral("geography")};
// Option indices handed to Round::answer. They hold as long as the fixture's questions have their
// first option as the right one.
constexpr int right = 0;
constexpr int wrong = 1;
// The draw depends on the date, so another one here would break the fixed id list as well as the
// dates written out in the share texts.
const QDate december17(2026, 12, 17);

// Question `id` of `category`, tagged by its place: easy, medium, hard or none in turn.
QJsonObject tagged(qint64 id, const QString& category)
{
    QJsonObject question = BankFixture::question(id, category);
    // The remainder picks the tag: 100 is easy, 101 medium, 102 hard, and 103 gets no difficulty
    // member at all. Twelve ids in a row thus hold three of each kind. Ids must not be negative,
    // or the index would be too.
    static const char* tags[] = {"easy", "medium", "hard", nullptr};
    if (const char* tag = tags[id % 4])
        question.insert(QStringLiteral("difficulty"), QString::fromLatin1(tag));
    return question;
}

// Ids run on from firstId without a gap: 100 and a count of 12 give 100 to 111.
QJsonArray categoryFile(const QString& category, qint64 firstId, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(tagged(firstId + i, category));
    return array;
}

// Answers in memory: every decided question.
struct FakeRecords : RoundRecords
{
    // In the order of the calls, as id and whether it was right; a question that ran out of time
    // is in here too, as false.
    QList<QPair<qint64, bool>> answers;
    void recordAnswer(qint64 id, bool isRight, qint64) override { answers.append({id, isRight}); }
    bool recordRound(qint64) override { return false; }
};

// Five categories of twelve questions (ids 100-111, 200-211, ...) on a
// throw-away store, a clock of dates the test sets, and Daily rounds over them.
struct Table
{
    // Declared first and so destroyed last: the manager, the daily records and the round all work
    // on its store.
    BankFixture bank;
    std::unique_ptr<QuestionManager> manager;
    std::unique_ptr<DailyRecords> daily;
    FakeRecords records;
    // The mode asks for it through a lambda, so a test can let midnight pass in the middle of a
    // round by assigning a new date.
    QDate today = december17;
    std::unique_ptr<Round> round;
    QList<qint64> shownIds;
    QList<QString> positions;
    QList<AnswerOutcome> outcomes;
    QList<RoundEnd> ends;

    Table()
    {
        // Category c starts at 100 * (c + 1), so c = 0 gives 100 to 111 and c = 4 gives 500 to
        // 511. The files are in place before the manager is built over them.
        for (int c = 0; c < categories.size(); ++c)
            bank.writeFile(categories.at(c), categoryFile(categories.at(c), 100 * (c + 1), 12));
        manager = std::make_unique<QuestionManager>(bank.store(), bank.bundle());
        daily = std::make_unique<DailyRecords>(bank.store());
    }

    // Opens the challenge as a player would, on the current value of today. Each call replaces the
    // round but keeps the store and the daily records, which is how the tests come back to an
    // attempt. A reference from an earlier call dangles after the next one.
    Round& play()
    {
        auto mode = std::make_unique<DailyChallengeMode>(*daily, [this] { return today; });
        // Lives just until play() returns, so neither the source nor the round may hold on to it.
        PlayerRecords unused(bank.store());
        // The source has to be made while mode still owns its object; two lines on it is moved
        // into the round.
        auto source = mode->makeSource({*manager, unused, QString()});
        // The clock given to the round stands still; the seconds of a question are counted by
        // calls of tick() instead.
        RoundServices services{&records, nullptr, nullptr, [] { return qint64(1'800'000'000'000); }, 1};
        round = std::make_unique<Round>(std::move(mode), std::move(source), services);
        // The lists describe the current round alone. They are emptied and connected before
        // start(), which already shows a question, or ends the round at once when the date's
        // attempt is over.
        shownIds.clear();
        positions.clear();
        outcomes.clear();
        ends.clear();
        QObject::connect(round.get(), &Round::questionShown, [this](const Question& q, qint64 at, qint64 of) {
            shownIds.append(q.id);
            positions.append(QStringLiteral("%1/%2").arg(at).arg(of));
        });
        QObject::connect(round.get(), &Round::answerJudged, [this](const AnswerOutcome& o) { outcomes.append(o); });
        QObject::connect(round.get(), &Round::over, [this](const RoundEnd& e) { ends.append(e); });
        round->start();
        return *round;
    }

    // Answers the question on view and leaves it. After the tenth question next() ends the round,
    // so ten calls play a whole challenge.
    void answerAndGoOn(int option)
    {
        round->answer(0, option);
        round->next();
    }

    // Keeps the order, so comparing two results compares the order of the questions as well as the
    // choice.
    QList<qint64> ids(const QList<Question>& questions) const
    {
        QList<qint64> list;
        for (const Question& q : questions)
            list.append(q.id);
        return list;
    }
};

// Plays `date` in `daily` to its end: every question answered right.
void playWhole(DailyRecords& daily, QDate date)
{
    // The ids 1 to 10 need not be in a bank: the records take an attempt's ids as given.
    QList<qint64> ids;
    for (int i = 0; i < 10; ++i)
        ids.append(i + 1);
    // Fails when the date is not after every date already started, so callers go forward in time.
    // In a helper QVERIFY leaves the helper alone: the failure is noted, but the calling test runs
    // on.
    QVERIFY(daily.start(date, ids));
    // The tenth mark for ten ids completes the attempt; there is no separate call to finish it.
    for (int i = 0; i < 10; ++i)
        daily.mark(date, DailyAttempt::Mark::right);
}
} // namespace

// The Daily Challenge through its selection, its records and whole rounds
// of the round engine, on a clock of dates the test sets.
class TestDailyChallenge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theGeneratorGivesTheSameNumbersEverywhere()
    {
        // SplitMix64's published first outputs for the seed 0.
        DailyChallenge::Generator generator(0);
        QCOMPARE(generator.next(), 0xE220A8397B1DCDAFULL);
        QCOMPARE(generator.next(), 0x6E789E6AA1B965F4ULL);
        QCOMPARE(generator.next(), 0x06C45D188009454FULL);
        // The bound itself is excluded: below(7) may give 0 to 6, checked over a thousand draws.
        DailyChallenge::Generator bounded(42);
        for (int i = 0; i < 1000; ++i)
            QVERIFY(bounded.below(7) < 7);
    }

    void theSelectionIsStableForADateAndABank()
    {
        Table table;
        const QList<Question> bank = table.manager->allQuestions().toList();
        const QList<Question> chosen = DailyChallenge::select(bank, december17);
        QCOMPARE(chosen.size(), 10);
        QCOMPARE(table.ids(DailyChallenge::select(bank, december17)), table.ids(chosen));
        // The same bank read in another order gives the same ten.
        QList<Question> reversed(bank.crbegin(), bank.crend());
        QCOMPARE(table.ids(DailyChallenge::select(reversed, december17)), table.ids(chosen));
        // Fixed for good: every player's copy of this bank draws these on that date.
        const QList<qint64> ids = table.ids(chosen);
        // The hundreds digit is the category: 104 and 105 are science, 209 and 207 history, 306
        // and 310 music, 411 and 410 sports, 504 and 508 geography. A change to the generator, the
        // digest or the way of drawing is likely to show here first.
        QCOMPARE(ids, (QList<qint64>{104, 504, 508, 105, 209, 207, 411, 410, 306, 310}));

        // Distinct, every category mixed (two at most of each of five), rising difficulty.
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), 10);
        QHash<QString, int> perCategory;
        QList<int> ranks;
        for (const Question& q : chosen) {
            ++perCategory[q.category];
            ranks.append(DailyChallenge::difficultyRank(q.difficulty));
        }
        QCOMPARE(perCategory.size(), 5);
        for (const int count : std::as_const(perCategory))
            QCOMPARE(count, 2);
        QVERIFY(std::is_sorted(ranks.cbegin(), ranks.cend()));
        // The remainder by 4 explains the ranks: 104, 504 and 508 are easy (0); 105 and 209 are
        // medium (1), and so rank the untagged 207 and 411; 410, 306 and 310 are hard (2).
        QCOMPARE(ranks, (QList<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2}));
    }

    void theSelectionDiffersBetweenDatesAndBanks()
    {
        Table table;
        const QList<Question> bank = table.manager->allQuestions().toList();
        // Holds whole lists, so two dates with the same ten questions in another order would count
        // as different.
        QSet<QList<qint64>> seen;
        QDate date = december17;
        for (int day = 0; day < 30; ++day, date = date.addDays(1))
            seen.insert(table.ids(DailyChallenge::select(bank, date)));
        QCOMPARE(seen.size(), 30);
        // One question fewer makes another bank: its digest changes, and with it the draw for the
        // same date.
        QList<Question> smaller = bank;
        smaller.removeLast();
        QVERIFY(DailyChallenge::bankDigest(smaller) != DailyChallenge::bankDigest(bank));
        QVERIFY(table.ids(DailyChallenge::select(smaller, december17)) != table.ids(DailyChallenge::select(bank, december17)));
    }

    // Fewer than ten questions are no failure: four give a challenge of four, and an empty bank
    // gives an empty list.
    void aSmallBankGivesWhatItHas()
    {
        BankFixture bank;
        bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 4));
        QuestionManager manager(bank.store(), bank.bundle());
        QCOMPARE(DailyChallenge::select(manager.allQuestions(), december17).size(), 4);
        QVERIFY(DailyChallenge::select({}, december17).isEmpty());
    }

    void aChallengeIsTenQuestionsOfTwentySecondsWithoutLifelines()
    {
        Table table;
        Round& round = table.play();
        // Worked out apart from the round; since the draw depends on bank and date alone, the
        // round has to show exactly these.
        const QList<qint64> expected = table.ids(DailyChallenge::select(table.manager->allQuestions(), december17));
        QCOMPARE(round.mode().name(), QStringLiteral("daily"));
        QVERIFY(!round.mode().offersLifelines());
        QVERIFY(!round.useLifeline(Lifeline::fiftyFifty));
        QVERIFY(round.isClockRunning());
        QCOMPARE(round.remainingTime(), 20);

        table.answerAndGoOn(right);
        QCOMPARE(round.remainingTime(), 20); // each question's own 20 seconds
        // Nineteen ticks bring 20 down to 1 without judging anything; the twentieth closes the
        // question as not answered.
        for (int second = 0; second < 19; ++second)
            round.tick();
        QCOMPARE(round.remainingTime(), 1);
        QCOMPARE(table.outcomes.size(), 1);
        round.tick();
        QCOMPARE(table.outcomes.size(), 2);
        QCOMPARE(table.outcomes.constLast().kind, AnswerOutcome::Kind::noAnswer);
        // The clock rests while a judged question is on view and starts afresh with next().
        QVERIFY(!round.isClockRunning());
        QCOMPARE(round.phase(), Round::Phase::answered);
        round.answer(0, right); // too late
        QCOMPARE(table.outcomes.size(), 2);
        round.next();
        QVERIFY(round.isClockRunning());
        QCOMPARE(round.remainingTime(), 20);
        // Questions are counted from 0 here. The first was right and the second ran out of time;
        // of 2 to 9, the indices 3, 6 and 9 are answered wrong and the other five right, which
        // makes the 6 of 10 expected below.
        for (int i = 2; i < 10; ++i)
            table.answerAndGoOn(i % 3 == 0 ? wrong : right);

        QCOMPARE(table.shownIds, expected);
        QCOMPARE(table.positions.constFirst(), QStringLiteral("1/10"));
        QCOMPARE(table.positions.constLast(), QStringLiteral("10/10"));
        QCOMPARE(table.ends.size(), 1);
        const RoundEnd& end = table.ends.constFirst();
        QCOMPARE(end.kind, RoundEnd::Kind::dailyFinished);
        QCOMPARE(end.count, 6);
        QCOMPARE(end.outOf, 10);
        QCOMPARE(RoundMessages::forEnd(end).message,
                 QStringLiteral("You got 6 of 10 right.\nA new challenge comes tomorrow."));
        QCOMPARE(table.records.answers.size(), 10);
        QCOMPARE(table.records.answers.at(1), qMakePair(expected.at(1), false)); // no answer is not right

        const std::optional<DailyAttempt> attempt = table.daily->attempt(december17);
        QVERIFY(attempt && attempt->over);
        QCOMPARE(attempt->questionIds, expected);
        QCOMPARE(attempt->rightCount(), 6);
        // The stored attempt tells running out of time from a wrong answer, while the answers
        // passed to the round's records are just right or not.
        QCOMPARE(attempt->marks.at(1), DailyAttempt::Mark::noAnswer);
        QCOMPARE(attempt->marks.at(3), DailyAttempt::Mark::wrong);
    }

    void oneAttemptPerDate()
    {
        Table table;
        table.play();
        for (int i = 0; i < 10; ++i)
            table.answerAndGoOn(right);
        QCOMPARE(table.ends.size(), 1);
        // Opened again on the same date: nothing to ask, the result stands.
        table.play();
        // start() went straight to the end: no question was shown, and the count of 10 comes from
        // the stored attempt, not from this round.
        QVERIFY(table.shownIds.isEmpty());
        QCOMPARE(table.ends.size(), 1);
        QCOMPARE(table.ends.constFirst().count, 10);
        QCOMPARE(table.daily->attempt(december17)->rightCount(), 10);
    }

    void leftMidwayItResumesAtTheSameQuestion_data()
    {
        QTest::addColumn<bool>("answeredOnView");
        QTest::newRow("with the question open") << false;
        QTest::newRow("after an answer") << true;
    }
    void leftMidwayItResumesAtTheSameQuestion()
    {
        QFETCH(bool, answeredOnView);
        Table table;
        Round& first = table.play();
        table.answerAndGoOn(right);
        table.answerAndGoOn(wrong);
        table.answerAndGoOn(right);
        // Answered but not moved on from. The mark is stored with the answer itself, so this
        // question must not be asked again.
        if (answeredOnView)
            first.answer(0, right);
        // A copy, because play() empties the list. It also destroys the round that first refers
        // to.
        const QList<qint64> before = table.shownIds;
        first.leave();

        Round& again = table.play();
        // The index of the question to resume at: three were left behind, and a fourth counts as
        // done once it is answered.
        const qsizetype next = answeredOnView ? 4 : 3;
        const QList<qint64> all = table.daily->attempt(december17)->questionIds;
        QCOMPARE(table.shownIds, QList<qint64>{all.at(next)});
        // Positions count through the whole attempt, so the new round opens at 4/10 or 5/10 and
        // not at 1/10.
        QCOMPARE(table.positions, QList<QString>{QStringLiteral("%1/10").arg(next + 1)});
        // The score is rebuilt from the stored marks at ten points for a right one: right, wrong,
        // right gives 20, and a fourth right answer 30.
        QCOMPARE(again.score(), answeredOnView ? 30 : 20);
        // In both cases the fourth question was on view when the player left.
        QCOMPARE(before.constLast(), all.at(3));
        QCOMPARE(again.remainingTime(), 20);
        while (table.ends.isEmpty())
            table.answerAndGoOn(right);
        // Either 2 right before and 7 after, or 3 before and 6 after; the one wrong answer stays
        // in the count.
        QCOMPARE(table.ends.constFirst().count, 9); // the whole attempt's: 2 or 3 before, the rest after
    }

    void afterMidnightAnUnfinishedAttemptEndsWithWhatWasAnswered()
    {
        Table table;
        Round& first = table.play();
        table.answerAndGoOn(right);
        table.answerAndGoOn(right);
        // No next() yet, so the date can change while this answer is still on view.
        first.answer(0, wrong);
        // Midnight passes with the answer on view: moving on ends the attempt.
        table.today = december17.addDays(1);
        first.next();
        QCOMPARE(table.ends.size(), 1);
        QCOMPARE(table.ends.constFirst().count, 2);
        QCOMPARE(table.ends.constFirst().outOf, 10);
        std::optional<DailyAttempt> attempt = table.daily->attempt(december17);
        QVERIFY(attempt->over);
        // Ending early adds no marks for questions that were not reached; the result still counts
        // them, as 2 of 10.
        QCOMPARE(attempt->marks.size(), 3);
        // Three marks give three coloured squares, and the seven unreached questions are filled up
        // with white ones. Seen from the day after, the streak is still 1, because that day's
        // challenge can yet be played.
        QCOMPARE(table.daily->shareText(december17, table.today),
                 QStringLiteral("Trivora Daily 2026-12-17 · 2/10 · streak 1\n🟩🟩🟥⬜⬜⬜⬜⬜⬜⬜"));

        // Left open overnight: the next day's challenge is new, the old one over.
        Table other;
        other.play();
        other.answerAndGoOn(right);
        other.round->leave();
        other.today = december17.addDays(1);
        QVERIFY(!other.daily->attempt(december17)->over); // as stored…
        QCOMPARE(other.daily->streak(other.today), 1);    // …yet it counts as over
        // Opening the new date's challenge is what closes the old attempt in the store, with the
        // single mark it had.
        other.play();
        QCOMPARE(other.positions, QList<QString>{QStringLiteral("1/10")});
        QVERIFY(other.daily->attempt(december17)->over);
        QCOMPARE(other.daily->attempt(december17)->marks.size(), 1);
        QCOMPARE(other.daily->attempt(other.today)->questionIds,
                 other.ids(DailyChallenge::select(other.manager->allQuestions(), other.today)));
    }

    void settingTheClockBackGivesNoSecondAttempt()
    {
        Table table;
        table.play();
        for (int i = 0; i < 10; ++i)
            table.answerAndGoOn(i < 4 ? right : wrong);
        // The exact bytes after the finished attempt: a refused date must leave them as they are,
        // not merely show no question.
        const QByteArray stored = table.bank.store().dataForKey(DailyRecords::storeKey()).value();
        // Covers the date itself, the day before and a day a month back. The earlier two were not
        // played, yet are refused for lying before the latest date.
        for (const QDate back : {december17, december17.addDays(-1), december17.addDays(-30)}) {
            table.today = back;
            QVERIFY(!table.daily->canStart(back));
            table.play();
            QVERIFY(table.shownIds.isEmpty());
            QCOMPARE(table.bank.store().dataForKey(DailyRecords::storeKey()).value(), stored);
        }
        table.today = december17.addDays(1);
        QVERIFY(table.daily->canStart(table.today));
    }

    void aResetForgetsTheStreaksButGivesNoSecondAttempt()
    {
        BankFixture bank;
        DailyRecords daily(bank.store());
        playWhole(daily, december17.addDays(-1));
        playWhole(daily, december17);
        QCOMPARE(daily.streak(december17), 2);
        daily.reset();
        QVERIFY(!daily.hasAttempts());
        QCOMPARE(daily.streak(december17), 0);
        QCOMPARE(daily.bestStreak(december17), 0);
        // The reset clears attempts and streaks but has to remember the latest date used, or this
        // date could be started a second time.
        QVERIFY(!daily.canStart(december17));
        QVERIFY(daily.canStart(december17.addDays(1)));
    }

    // The dates in played rise within each row, because the records do not start a date before one
    // they already have.
    void streaksCountConsecutiveDates_data()
    {
        QTest::addColumn<QList<QDate>>("played");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("streak");
        QTest::addColumn<int>("best");
        const QDate d = december17;
        QTest::newRow("none") << QList<QDate>{} << d << 0 << 0;
        QTest::newRow("today") << QList<QDate>{d} << d << 1 << 1;
        QTest::newRow("four through today") << QList<QDate>{d.addDays(-3), d.addDays(-2), d.addDays(-1), d} << d << 4 << 4;
        // A day not yet played does not break the run: the two days up to yesterday still count.
        QTest::newRow("today still waits") << QList<QDate>{d.addDays(-2), d.addDays(-1)} << d << 2 << 2;
        // Here the run ended two days ago, so the current streak is 0 while the best stays 2.
        QTest::newRow("yesterday missed") << QList<QDate>{d.addDays(-3), d.addDays(-2)} << d << 0 << 2;
        // The gap two days back splits five days into runs of 3 and 2: the longer is the best, the
        // later the current one.
        QTest::newRow("a missed day in between")
            << QList<QDate>{d.addDays(-5), d.addDays(-4), d.addDays(-3), d.addDays(-1), d} << d << 2 << 3;
        QTest::newRow("across the year's end")
            << QList<QDate>{QDate(2026, 12, 30), QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 1, 2)}
            << QDate(2027, 1, 2) << 4 << 4;
        // Yesterday is found by the calendar: in 2028 the day before 1 March is 29 February, so
        // the run is 3.
        QTest::newRow("across a leap day")
            << QList<QDate>{QDate(2028, 2, 28), QDate(2028, 2, 29), QDate(2028, 3, 1)} << QDate(2028, 3, 1) << 3 << 3;
    }
    void streaksCountConsecutiveDates()
    {
        QFETCH(QList<QDate>, played);
        QFETCH(QDate, today);
        QFETCH(int, streak);
        QFETCH(int, best);
        BankFixture bank;
        DailyRecords daily(bank.store());
        for (const QDate date : played)
            playWhole(daily, date);
        QCOMPARE(daily.streak(today), streak);
        QCOMPARE(daily.bestStreak(today), best);
        // Read again from the disk, the same.
        bank.store().waitForWrites();
        UserDefaults reopened(bank.path(QStringLiteral("store.dat")));
        DailyRecords again(reopened);
        QCOMPARE(again.streak(today), streak);
        QCOMPARE(again.bestStreak(today), best);
    }

    void theBestStreakOutlivesTheDaysKept()
    {
        BankFixture bank;
        DailyRecords daily(bank.store());
        QDate date = december17;
        // Plays ten more days in a row than the records keep. The share text below says 70, so 60
        // days are kept and the first ten are gone.
        for (int day = 0; day < DailyRecords::keptDays + 10; ++day, date = date.addDays(1))
            playWhole(daily, date);
        // The loop has already stepped one day past the last one played.
        const QDate last = date.addDays(-1);
        QCOMPARE(daily.bestStreak(last), DailyRecords::keptDays + 10);
        // Longer than the days kept, so the count cannot come from counting those days alone.
        QCOMPARE(daily.streak(last), DailyRecords::keptDays + 10);
        QCOMPARE(daily.shareText(last, last).section(u'\n', 0, 0),
                 QStringLiteral("Trivora Daily %1 · 10/10 · streak 70").arg(last.toString(Qt::ISODate)));
        QVERIFY(!daily.attempt(december17));
        QVERIFY(daily.attempt(last));
        // A date before every kept one cannot be played again either.
        QVERIFY(!daily.canStart(december17));
    }

    void theShareTextOfAKnownResult()
    {
        BankFixture bank;
        bank.writeFile(QStringLiteral("science"), categoryFile(QStringLiteral("science"), 1, 12));
        QuestionManager manager(bank.store(), bank.bundle());
        DailyRecords daily(bank.store());
        // Goes from three days back up to yesterday, in rising order. With the challenge of the
        // 17th this makes the streak of 4 in the text.
        for (int day = 3; day >= 1; --day)
            playWhole(daily, december17.addDays(-day));
        const QList<Question> chosen = DailyChallenge::select(manager.allQuestions(), december17);
        QList<qint64> ids;
        for (const Question& q : chosen)
            ids.append(q.id);
        QVERIFY(daily.start(december17, ids));
        using M = DailyAttempt::Mark;
        // Seven right, two wrong and one without an answer, in the order of the squares expected
        // below: green, red and white.
        for (const M mark : {M::right, M::right, M::wrong, M::right, M::noAnswer, M::right, M::right, M::wrong,
                             M::right, M::right})
            daily.mark(december17, mark);
        const QString text = daily.shareText(december17, december17);
        QCOMPARE(text, QStringLiteral("Trivora Daily 2026-12-17 · 7/10 · streak 4\n🟩🟩🟥🟩⬜🟩🟩🟥🟩🟩"));
        // Spoiler-free: no question, option or explanation.
        for (const Question& q : chosen) {
            QVERIFY(!text.contains(q.questionText));
            QVERIFY(!text.contains(q.explanation));
            for (const QString& option : q.options)
                QVERIFY(!text.contains(option));
        }
        // A date without an attempt has no text to share.
        QVERIFY(daily.shareText(december17.addDays(1), december17).isEmpty());
    }

    void aStoreWithoutTheseKeysLoadsUnchanged()
    {
        BankFixture bank;
        bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 5));
        bank.storeProgress(R"({"science":{"currentQuestionIndex":2,"score":20,"totalQuestions":5,"attemptedQuestions":[1,2]}})");
        {
            // In a block of its own, so these records are gone before the store is read again from
            // its file.
            PlayerRecords records(bank.store());
            records.recordAnswer(QStringLiteral("science"), QuizMode::normal, 1, true, 5);
        }
        bank.store().waitForWrites();
        const QByteArray progress = bank.progressOnDisk();
        UserDefaults reopened(bank.path(QStringLiteral("store.dat")));
        DailyRecords daily(reopened);
        QVERIFY(!daily.latestDate());
        QCOMPARE(daily.streak(december17), 0);
        QVERIFY(daily.canStart(december17));
        // Asking for streaks and for the latest date must not create the key in a store that lacks
        // it.
        QVERIFY(!reopened.dataForKey(DailyRecords::storeKey()));
        QuestionManager manager(reopened, bank.bundle());
        QCOMPARE(manager.categoryProgress().value(QStringLiteral("science")).score, 20);
        PlayerRecords records(reopened);
        QCOMPARE(records.questionRecord(QStringLiteral("science"), 1)->timesRight, 1);
        // Waits first, so that a write still pending would show up in the count.
        reopened.waitForWrites();
        QCOMPARE(reopened.writeCount(), 0); // nothing rewritten by reading
    }

    void storedDaysThatCannotBeReadAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // Both the number of readable days and the best streak expected from them; one column
        // serves for both as no row keeps more than one day.
        QTest::addColumn<int>("kept");
        QTest::newRow("not JSON") << QByteArray("{{") << 0;
        QTest::newRow("a bad date") << QByteArray(R"({"days":[{"date":"2026-13-40","ids":[1],"marks":""}]})") << 0;
        QTest::newRow("a bad mark") << QByteArray(R"({"days":[{"date":"2026-12-16","ids":[1,2],"marks":"RX"}]})") << 0;
        QTest::newRow("more marks than questions")
            << QByteArray(R"({"days":[{"date":"2026-12-16","ids":[1],"marks":"RR"}]})") << 0;
        QTest::newRow("no questions") << QByteArray(R"({"days":[{"date":"2026-12-16","ids":[],"marks":""}]})") << 0;
        // The unreadable day is dropped by itself, and the stored best of -5 does not win over the
        // one finished day, which makes a best streak of 1.
        QTest::newRow("one good beside one bad")
            << QByteArray(R"({"best":-5,"days":[{"date":"x"},{"date":"2026-12-16","ids":[1,2],"marks":"RW","over":true}]})")
            << 1;
    }
    void storedDaysThatCannotBeReadAreLeftOut()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, kept);
        BankFixture bank;
        bank.store().setObject(stored, DailyRecords::storeKey());
        DailyRecords daily(bank.store());
        QCOMPARE(daily.latestDate().has_value(), kept > 0);
        QCOMPARE(daily.bestStreak(december17), kept);
        // The one day that can be kept is the 16th, so the 17th is open in every row.
        QVERIFY(daily.canStart(december17));
    }

    void eachAnswerIsOneWrite()
    {
        Table table;
        PlayerRecords playerRecords(table.bank.store());
        auto mode = std::make_unique<DailyChallengeMode>(*table.daily, [&] { return table.today; });
        auto source = mode->makeSource({*table.manager, playerRecords, QString()});
        // Read before the source is moved into the round.
        const QList<Question> questions = static_cast<DailyAttemptSource&>(*source).questions();
        // Needs the questions because recordAnswer is given an id alone, while a question's record
        // is looked up by category and id.
        DailyRoundRecords records(playerRecords, questions);
        // Declared last and so destroyed first, before the table and the records it uses.
        Round round(std::move(mode), std::move(source), {&records, nullptr, nullptr, [] { return qint64(7); }, 1});
        round.start();
        // Lets work posted to the event loop run, then waits for the disk, so that what start()
        // stored is not counted with the answer.
        QCoreApplication::processEvents();
        table.bank.store().waitForWrites();
        const qint64 before = table.bank.store().writeCount();
        round.answer(0, right);
        QCoreApplication::processEvents();
        table.bank.store().waitForWrites();
        // A second write would mean that the question's record and the day's mark can reach the
        // disk apart from each other.
        QCOMPARE(table.bank.store().writeCount(), before + 1);
        // Both went into that write: the question's record and the day's mark.
        UserDefaults reopened(table.bank.path(QStringLiteral("store.dat")));
        QCOMPARE(DailyRecords(reopened).attempt(december17)->marks.size(), 1);
        QCOMPARE(PlayerRecords(reopened).questionRecord(questions.constFirst().category, questions.constFirst().id)->timesRight, 1);
    }
};

// Runs without a GUI; the .moc include that follows is needed because the test class is defined in
// this .cpp file.
QTEST_GUILESS_MAIN(TestDailyChallenge)
#include "tst_dailychallenge.moc"
