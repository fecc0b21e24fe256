/*
 * Records rounds and answers through PlayerRecords over a real store file, then checks what it
 * reports, often again through a new object after the store was closed and reopened. StoreOnDisk
 * provides that cycle: flush() first, then reopen(). The records share their store with progress
 * and lifeline counts, so some tests also check that those keys stay as they were. The last tests
 * need no store and work on the encoded bytes, to settle what survives a round trip and what is
 * kept of damaged data.
 */
#include "CategoryProgress.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");

// One answer of a table: question id and outcome.
struct Answer
{
    qint64 id;
    bool right;
};

// A store file in a throw-away folder that can be closed and opened again,
// as the game does on its next launch.
class StoreOnDisk
{
public:
    // The first opening takes the same path as later ones; with no store yet there is nothing to
    // wait for.
    StoreOnDisk() { reopen(); }
    // The reference is good until the next reopen(), which destroys the store behind it. Records
    // built on it must not be used after that.
    UserDefaults& store() { return *m_store; }
    QString path() const { return m_dir.filePath(QStringLiteral("store.dat")); }
    // Stands for a relaunch. It waits for writes but does not run the event loop, so call flush()
    // first when the latest changes have to be in the file.
    void reopen()
    {
        if (m_store)
            m_store->waitForWrites();
        // The old store is destroyed before the new one is built. With the assignment alone, the
        // new store would open the file while the old one still existed.
        m_store.reset();
        m_store = std::make_unique<UserDefaults>(path());
    }
    // Ends the event-loop turn, in which the changes go out, and waits for the write.
    void flush()
    {
        // This order matters: the event loop has to hand the changes over before there is a write
        // to wait for.
        QCoreApplication::processEvents();
        m_store->waitForWrites();
    }

private:
    // Declared before the store, so that the store is closed before the folder is deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_store;
};

} // namespace

// Lets QList<Answer> be a column of test data. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Answer)

class TestPlayerRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The scores are played in order, and newBests holds what recordRound returns for each. A
    // round is a best only when it is strictly above the best so far, which starts at 0. For 9, 4,
    // 9, 10 that gives true, false, false for the tie, and true.
    void roundsAndBests_data()
    {
        QTest::addColumn<QList<qint64>>("scores");
        QTest::addColumn<QList<bool>>("newBests");
        QTest::addColumn<qint64>("best");

        QTest::newRow("first round above zero is a best") << QList<qint64>{7} << QList<bool>{true} << qint64(7);
        QTest::newRow("first round of zero is not") << QList<qint64>{0} << QList<bool>{false} << qint64(0);
        QTest::newRow("rising runs") << QList<qint64>{3, 5, 12} << QList<bool>{true, true, true} << qint64(12);
        QTest::newRow("a tie is not a new best")
            << QList<qint64>{12, 12} << QList<bool>{true, false} << qint64(12);
        QTest::newRow("a worse run keeps the best")
            << QList<qint64>{9, 4, 9, 10} << QList<bool>{true, false, false, true} << qint64(10);
    }
    void roundsAndBests()
    {
        QFETCH(QList<qint64>, scores);
        QFETCH(QList<bool>, newBests);
        QFETCH(qint64, best);
        StoreOnDisk disk;
        {
            // The scope ends these records before reopen() destroys the store they were built on.
            PlayerRecords records(disk.store());
            for (qsizetype i = 0; i < scores.size(); ++i)
                QCOMPARE(records.recordRound(science, QuizMode::survival, scores.at(i)), newBests.at(i));
            const ModeRecord record = records.modeRecord(science, QuizMode::survival);
            QCOMPARE(record.best, best);
            // Every round counts, not only bests: the run 9, 4, 9, 10 gives four rounds, and all
            // four scores are listed, oldest first.
            QCOMPARE(record.roundsPlayed, scores.size());
            QCOMPARE(record.recentScores, scores);
            // Other modes and categories are untouched.
            QCOMPARE(records.modeRecord(science, QuizMode::rapidFire), ModeRecord());
            // Asking for something never played gives a default record, not an error.
            QCOMPARE(records.modeRecord(history, QuizMode::survival), ModeRecord());
        }
        disk.flush();
        disk.reopen();
        PlayerRecords reread(disk.store());
        QCOMPARE(reread.modeRecord(science, QuizMode::survival).best, best);
        QCOMPARE(reread.modeRecord(science, QuizMode::survival).recentScores, scores);
        // The next round must beat what was stored before the relaunch.
        QCOMPARE(reread.recordRound(science, QuizMode::survival, best), false);
        // One point more is enough. In the row that ends with a best of 0, a further 0 is refused
        // and 1 is accepted.
        QCOMPARE(reread.recordRound(science, QuizMode::survival, best + 1), true);
    }

    void modesAndCategoriesKeepApart()
    {
        StoreOnDisk disk;
        PlayerRecords records(disk.store());
        QVERIFY(records.recordRound(science, QuizMode::survival, 5));
        // A new category and a new mode start with no best of their own.
        QVERIFY(records.recordRound(history, QuizMode::survival, 1));
        // Science already has a 5, yet this 2 is a best, because bests are kept for each pair of
        // category and mode.
        QVERIFY(records.recordRound(science, QuizMode::rapidFire, 2));
        QCOMPARE(records.modeRecord(science, QuizMode::survival).best, 5);
        QCOMPARE(records.modeRecord(history, QuizMode::survival).best, 1);
        QCOMPARE(records.modeRecord(science, QuizMode::rapidFire).best, 2);
        // Science appears once although two of its modes were played, and the list is sorted:
        // history comes first though it was recorded second.
        QCOMPARE(records.recordedCategories(), (QStringList{history, science}));
    }

    void keepsTheLastTwentyRounds()
    {
        StoreOnDisk disk;
        PlayerRecords records(disk.store());
        QList<qint64> expected;
        for (qint64 score = 1; score <= 25; ++score) {
            records.recordRound(science, QuizMode::rapidFire, score);
            expected.append(score);
        }
        // Of the scores 1 to 25 the oldest five fall out, which leaves 6 to 25.
        expected.remove(0, 5);
        const ModeRecord record = records.modeRecord(science, QuizMode::rapidFire);
        QCOMPARE(record.recentScores, expected);
        QCOMPARE(record.recentScores.size(), 20);
        // The limit applies to the list of scores only; the number of rounds goes on counting.
        QCOMPARE(record.roundsPlayed, 25);
        QCOMPARE(record.best, 25);
    }

    // Answered counts different questions, while right and wrong count every answer. A question is
    // missed when its latest answer was wrong, whatever came before. Missed ids come back in
    // rising order.
    void answers_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<qint64>("answered");
        QTest::addColumn<QList<qint64>>("missed");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("wrong");

        QTest::newRow("none") << QList<Answer>{} << qint64(0) << QList<qint64>{} << qint64(0) << qint64(0);
        QTest::newRow("one wrong") << QList<Answer>{{4, false}} << qint64(1) << QList<qint64>{4}
                                   << qint64(0) << qint64(1);
        QTest::newRow("wrong then right clears it")
            << QList<Answer>{{4, false}, {4, true}} << qint64(1) << QList<qint64>{} << qint64(1) << qint64(1);
        QTest::newRow("right then wrong adds it")
            << QList<Answer>{{4, true}, {4, false}} << qint64(1) << QList<qint64>{4} << qint64(1) << qint64(1);
        // Five answers to the four ids 9, 2, 5 and -3. Question 2 is wrong twice, so it adds 2 to
        // the wrong answers but appears once among the missed, giving 4 wrong and the list -3, 2,
        // 9.
        QTest::newRow("several, out of order")
            << QList<Answer>{{9, false}, {2, false}, {5, true}, {2, false}, {-3, false}}
            << qint64(4) << QList<qint64>{-3, 2, 9} << qint64(1) << qint64(4);
        // The distance between the two outer ids is 2^64 - 1, too much for a qint64, so storing
        // ids by their differences must still bring both back.
        QTest::newRow("extreme ids")
            << QList<Answer>{{std::numeric_limits<qint64>::max(), false},
                             {std::numeric_limits<qint64>::min(), false}, {0, true}}
            << qint64(3)
            << QList<qint64>{std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()}
            << qint64(1) << qint64(2);
    }
    void answers()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(qint64, answered);
        QFETCH(QList<qint64>, missed);
        QFETCH(qint64, right);
        QFETCH(qint64, wrong);
        StoreOnDisk disk;
        {
            PlayerRecords records(disk.store());
            // Raised before each call, so every answer gets its own time, 1000 later than the one
            // before.
            qint64 when = 1'700'000'000'000;
            for (const Answer& answer : answers)
                records.recordAnswer(science, QuizMode::survival, answer.id, answer.right, when += 1000);
            QCOMPARE(records.answeredQuestionCount(science), answered);
            QCOMPARE(records.missedQuestionIds(science), missed);
            QCOMPARE(records.missedCount(science), missed.size());
            QCOMPARE(records.modeRecord(science, QuizMode::survival).totalRight, right);
            QCOMPARE(records.modeRecord(science, QuizMode::survival).totalWrong, wrong);
            // A category without answers reports zero, and nothing recorded for science leaks into
            // it.
            QCOMPARE(records.answeredQuestionCount(history), 0);
        }
        disk.flush();
        disk.reopen();
        PlayerRecords reread(disk.store());
        QCOMPARE(reread.answeredQuestionCount(science), answered);
        QCOMPARE(reread.missedQuestionIds(science), missed);
        QCOMPARE(reread.modeRecord(science, QuizMode::survival).totalWrong, wrong);
    }

    void questionRecordCountsEveryAnswer()
    {
        StoreOnDisk disk;
        PlayerRecords records(disk.store());
        // No answer yet gives an empty optional, which is different from a record with zero
        // counts.
        QCOMPARE(records.questionRecord(science, 3), std::nullopt);
        records.recordAnswer(science, QuizMode::normal, 3, false, 1000);
        records.recordAnswer(science, QuizMode::rapidFire, 3, true, 5000);
        records.recordAnswer(science, QuizMode::survival, 3, false, -20); // a clock set back
        // One record gathers the answers of all three modes: 3 answers, 1 right, the last one
        // wrong. The time is that of the last call, even though -20 lies before the earlier times;
        // the highest time does not win.
        const QuestionRecord expected{3, 1, false, -20};
        QCOMPARE(records.questionRecord(science, 3), std::optional(expected));
        disk.flush();
        disk.reopen();
        QCOMPARE(PlayerRecords(disk.store()).questionRecord(science, 3), std::optional(expected));
    }

    void answersAndTheProgressGoOutInOneWrite()
    {
        StoreOnDisk disk;
        PlayerRecords records(disk.store());
        // Taken before any change, because the store may have written already; only the difference
        // counts.
        const qint64 before = disk.store().writeCount();
        // Progress and answer change in the same turn of the event loop. If they went out in
        // separate writes, a stop between the two could leave one on disk without the other.
        disk.store().setObject(QByteArray("{}"), QStringLiteral("CategoryProgress"));
        records.recordAnswer(science, QuizMode::normal, 1, true, 1);
        // Asking the store to synchronize must not cause a write on top of the one that carries
        // the changes.
        disk.store().synchronize();
        disk.flush();
        QCOMPARE(disk.store().writeCount(), before + 1);
    }

    void stalledBytesAreReadAgain()
    {
        // Whatever rewrites a key behind the records' back (another owner of
        // the store) is what the records read next.
        StoreOnDisk disk;
        PlayerRecords records(disk.store());
        records.recordAnswer(science, QuizMode::normal, 1, false, 1);
        // Read once before the other owner writes, so that anything this object remembered would
        // be out of date by the next check.
        QCOMPARE(records.missedCount(science), 1);
        PlayerRecords other(disk.store());
        other.recordAnswer(science, QuizMode::normal, 1, true, 2);
        other.recordAnswer(science, QuizMode::normal, 2, false, 3);
        // The other object answered question 1 rightly, which clears it, and missed question 2. A
        // remembered list would still say 1.
        QCOMPARE(records.missedQuestionIds(science), QList<qint64>{2});
        // A key that vanished counts as no answers; the earlier ones must not come back from
        // memory.
        disk.store().removeObjectForKey(PlayerRecords::questionRecordsKey(science));
        QCOMPARE(records.answeredQuestionCount(science), 0);
    }

    void resetForgetsEverything()
    {
        StoreOnDisk disk;
        PlayerRecords records(disk.store());
        records.recordAnswer(science, QuizMode::normal, 1, false, 1);
        records.recordAnswer(history, QuizMode::survival, 100, false, 1);
        records.recordRound(history, QuizMode::survival, 4);
        // Belongs to another part of the game and is here to show that reset() leaves it alone.
        disk.store().setInteger(3, QStringLiteral("CompletedCategoriesCount"));
        records.reset();
        QCOMPARE(records.missedCount(science), 0);
        QCOMPARE(records.answeredQuestionCount(history), 0);
        QCOMPARE(records.modeRecord(history, QuizMode::survival), ModeRecord());
        QCOMPARE(records.recordedCategories(), QStringList());
        for (const QString& category : {science, history}) {
            // The keys have to be gone from the store, not merely hold empty records, and that for
            // both categories.
            QVERIFY(!disk.store().dataForKey(PlayerRecords::questionRecordsKey(category)));
            QVERIFY(!disk.store().dataForKey(PlayerRecords::modeRecordsKey(category)));
        }
        QVERIFY(!disk.store().dataForKey(PlayerRecords::recordedCategoriesKey()));
        // Only the records: the rest of the store is not theirs.
        QCOMPARE(disk.store().integerForKey(QStringLiteral("CompletedCategoriesCount")), 3);
        // After a reset a round of 1 is a new best again.
        QVERIFY(records.recordRound(history, QuizMode::survival, 1));
    }

    void todaysStoreLoadsUnchanged()
    {
        // A store as the game writes it before any records exist.
        StoreOnDisk disk;
        ProgressMap progress;
        progress.insert(science, {4, 30, 10, {1, 2, 3, 4}});
        progress.insert(history, {1, 10, 3, {100}});
        // Kept to compare the stored progress byte for byte after the relaunch, which is stricter
        // than comparing the decoded maps.
        const QByteArray progressBytes = encodeProgressMap(progress);
        const QStringList lifelineKeys = {QStringLiteral("fiftyFiftyRemainingCount"),
                                          QStringLiteral("doubleDipRemainingCount"),
                                          QStringLiteral("expertOpinionRemainingCount")};
        disk.store().setObject(progressBytes, QStringLiteral("CategoryProgress"));
        // The values 2, 3 and 4 differ, so a mix-up between the three keys would show.
        for (qsizetype i = 0; i < lifelineKeys.size(); ++i)
            disk.store().setInteger(i + 2, lifelineKeys.at(i));
        disk.store().setInteger(2, QStringLiteral("CompletedCategoriesCount"));
        disk.flush();
        disk.reopen();

        {
            PlayerRecords records(disk.store());
            // No records yet: nothing is missed, nothing is best.
            QCOMPARE(records.missedCount(science), 0);
            QCOMPARE(records.answeredQuestionCount(science), 0);
            QCOMPARE(records.modeRecord(science, QuizMode::survival), ModeRecord());
            QCOMPARE(records.recordedCategories(), QStringList());
            records.recordAnswer(science, QuizMode::survival, 5, false, 10);
            records.recordRound(science, QuizMode::survival, 0);
            // The records are used, emptied and used again before the relaunch, so each of these
            // steps gets its chance to disturb the older keys.
            records.reset();
            records.recordAnswer(history, QuizMode::normal, 101, false, 11);
        }
        disk.flush();
        disk.reopen();

        QCOMPARE(disk.store().dataForKey(QStringLiteral("CategoryProgress")), std::optional(progressBytes));
        QCOMPARE(decodeProgressMap(*disk.store().dataForKey(QStringLiteral("CategoryProgress"))),
                 std::optional(progress));
        for (qsizetype i = 0; i < lifelineKeys.size(); ++i)
            QCOMPARE(disk.store().integerForKey(lifelineKeys.at(i)), i + 2);
        QCOMPARE(disk.store().integerForKey(QStringLiteral("CompletedCategoriesCount")), 2);
        // Only the answer given after the reset is left, and it was stored beside the old keys.
        QCOMPARE(PlayerRecords(disk.store()).missedQuestionIds(history), QList<qint64>{101});
    }

    void storedFormRoundTrips()
    {
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        // The entries reach the limits of every number and still obey the decoder's rules: ids
        // rise, right answers do not exceed answers, and where all answers were right the last one
        // was too.
        const QList<PlayerRecords::QuestionEntry> entries = {
            {min, {max, max, true, min}},
            {-1, {1, 0, false, max}},
            {7, {3, 2, false, 0}},
            {max, {2, 2, true, 1'765'000'000'000}},
        };
        const QByteArray bytes = PlayerRecords::encodeQuestionRecords(entries);
        const auto decoded = PlayerRecords::decodeQuestionRecords(bytes);
        QCOMPARE(decoded.size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(decoded.at(i).id, entries.at(i).id);
            QCOMPARE(decoded.at(i).record, entries.at(i).record);
        }
    }

    // Decoding stops at the first entry that makes no sense and returns those before it. The kept
    // column is that number, so damage at the very start gives 0.
    void damagedStoredFormKeepsWhatComesBefore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("kept");
        // Two valid entries. The first five bytes hold the version and the first entry, which the
        // row with ids that do not rise relies on.
        const QByteArray good = PlayerRecords::encodeQuestionRecords(
            {{1, {1, 0, false, 5}}, {2, {2, 1, true, 6}}});
        QTest::newRow("whole") << good << qsizetype(2);
        // One missing byte costs the second entry only; the first is complete and stays.
        QTest::newRow("cut short") << good.left(good.size() - 1) << qsizetype(1);
        // Just the first byte is changed and both entries are intact, yet nothing is read: the
        // version decides before any entry does.
        QTest::newRow("unknown version") << QByteArray(1, 9) + good.mid(1) << qsizetype(0);
        QTest::newRow("empty") << QByteArray() << qsizetype(0);
        QTest::newRow("not ours") << QByteArray("{\"a\":1}") << qsizetype(0);
        // id step 0 (the same id again) after a first entry
        QTest::newRow("ids not rising") << good.left(5) + QByteArray("\x00\x01\x00\x00", 4) << qsizetype(1);
        // Here and in the next row the bytes can be read, but their counts contradict each other,
        // so the entry is refused.
        QTest::newRow("more right answers than answers")
            << QByteArray("\x01\x02\x01\x05\x00", 5) << qsizetype(0);
        QTest::newRow("every answer right, yet the last one wrong")
            << QByteArray("\x01\x02\x02\x04\x00", 5) << qsizetype(0);
        // Every byte says that another one follows. A 64-bit number takes at most 10 such bytes,
        // so the decoder has to give up instead of shifting on.
        QTest::newRow("overlong varint")
            << QByteArray("\x01", 1) + QByteArray(11, char(0xFF)) << qsizetype(0);
    }
    void damagedStoredFormKeepsWhatComesBefore()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, kept);
        QCOMPARE(PlayerRecords::decodeQuestionRecords(bytes).size(), kept);
    }

    void aLargeBankStaysCompact()
    {
        // Only answered questions are stored, a few bytes each.
        QList<PlayerRecords::QuestionEntry> entries;
        // Ids without gaps and times 1000 apart, with every third question last answered wrongly.
        for (qint64 id = 1; id <= 100'000; ++id)
            entries.append(PlayerRecords::QuestionEntry{id, {3, 2, id % 3 != 0, 1'765'000'000'000 + id * 1000}});
        const QByteArray bytes = PlayerRecords::encodeQuestionRecords(entries);
        // Less than 8 bytes an entry on average, where four plain 64-bit numbers would take 32.
        // The message gives the actual size if the limit is passed.
        QVERIFY2(bytes.size() < 100'000 * 8, QByteArray::number(bytes.size()).constData());
        // Small is not enough: all entries must also come back.
        QCOMPARE(PlayerRecords::decodeQuestionRecords(bytes).size(), 100'000);
    }
};

// This main creates a QCoreApplication, which flush() needs to process events.
QTEST_GUILESS_MAIN(TestPlayerRecords)
#include "tst_playerrecords.moc"
