/*
 * Exercises how question files and stored progress become a playable quiz state, from the first
 * launch to a restart. Tests put question files and stored progress into a BankFixture first and
 * build the manager afterwards, because building it already loads, merges and saves. Results are
 * then checked in up to three places: the manager's progress map, the log lines, and the store,
 * either through the live object or by opening its file again. A LogCapture is created right
 * before the step whose lines matter, so lines from earlier steps stay out of the comparison.
 */
#include "BankFixture.h"
#include "LogCapture.h"
#include "QuestionManager.h"

#include <QTest>

namespace {
// Serves both as a category name inside questions and as the base name of the category's file,
// science.json.
const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");

// Keeps the order of the list, so comparing the result with a literal list also checks the order
// in which questions were loaded.
QList<qint64> idsOf(const QuestionList& questions)
{
    QList<qint64> ids;
    for (const Question& q : questions)
        ids.append(q.id);
    return ids;
}

// Reads the ids of a stored attemptedQuestions array. Sorting makes the comparison independent of
// the order in which the ids were written. An element that is not an integer would come out as 0
// rather than vanish, so it would still show up as a difference.
QList<qint64> sortedIds(const QJsonArray& array)
{
    QList<qint64> ids;
    for (const QJsonValue& v : array)
        ids.append(v.toInteger());
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

// The private slots are the tests. A slot named like another with _data added supplies rows, and
// Qt Test runs the other slot once for each row. The class has no members and no init or cleanup
// slots, so tests share nothing except the constants above; each one sets up its own fixture.
class TestQuestionManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QuestionManager> build(BankFixture& bank)
    {
        // Loading runs inside the constructor, so files and stored progress must be in place
        // before this call. Calling it again with the same fixture stands for restarting the game:
        // a second manager starts from whatever the first one left in the store. Callers declare
        // the fixture before the manager, so the manager is destroyed first.
        return std::make_unique<QuestionManager>(bank.store(), bank.bundle());
    }

    // Science has ten questions (ids 1..10) in science.json; history three in the main file.
    void writeStandardBank(BankFixture& bank)
    {
        // The arguments are the category, the first id and the count, so history gets ids 100, 101
        // and 102. The ids of the two files do not overlap, and a science question with id n sits
        // at position n - 1, which later tests rely on.
        bank.writeFile(QStringLiteral("questions"), BankFixture::questions(history, 100, 3));
        bank.writeFile(science, BankFixture::questions(science, 1, 10));
    }

private Q_SLOTS:
    // Pins the whole launch log, line by line, for a bank that mixes good files, a malformed one
    // and absent ones.
    void loadingWritesItsLinesInOrder()
    {
        BankFixture bank;
        // The main file holds two categories, science twice and history once, which gives the
        // total of 3 and the two per-category counts in the expected lines.
        QJsonArray main = BankFixture::questions(science, 1, 2);
        main.append(BankFixture::question(100, history));
        bank.writeFile(QStringLiteral("questions"), main);
        bank.writeFile(science, BankFixture::questions(science, 3, 3));
        // Valid JSON with the wrong top level. It must be reported as a decoding error, unlike the
        // files that do not exist, and must not stop the files after it from loading.
        bank.writeFile(QStringLiteral("sports"), QByteArray("{\"not\": \"an array\"}"));
        bank.writeFile(QStringLiteral("general"), BankFixture::questions(QStringLiteral("general"), 50, 1));

        LogCapture log;
        auto manager = build(bank);
        // science.json is the first category file to load. It yields one update line for each
        // category known so far, history and science, and then a save; no read is logged before it
        // because nothing is stored yet. general.json follows the same pattern: a read of what was
        // just saved, three updates now that general exists, and a save. A last read ends the
        // launch. The failed and absent files cause neither updates nor saves.
        const QStringList expected = {
            QStringLiteral("Successfully loaded 3 questions"),
            QStringLiteral("Debug - Found categories: [\"history\", \"science\"]"),
            QStringLiteral("Debug - Category 'history' has 1 questions"),
            QStringLiteral("Debug - Category 'science' has 2 questions"),
            QStringLiteral("Successfully loaded 3 questions from science.json"),
            QStringLiteral("Category progress updated."),
            QStringLiteral("Category progress updated."),
            QStringLiteral("Debug - Progress saved to UserDefaults"),
            QStringLiteral("Error decoding sports: the top level must be an array of questions, "
                           "found an object"),
            QStringLiteral("Could not find or load entertainment.json"),
            QStringLiteral("Could not find or load geography.json"),
            QStringLiteral("Could not find or load history.json"),
            QStringLiteral("Could not find or load literature.json"),
            QStringLiteral("Could not find or load music.json"),
            QStringLiteral("Successfully loaded 1 questions from general.json"),
            QStringLiteral("Debug - Loaded progress: [\"history\": CategoryProgress(currentQuestionIndex: 0, "
                           "score: 0, totalQuestions: 1, attemptedQuestions: []), \"science\": "
                           "CategoryProgress(currentQuestionIndex: 0, score: 0, totalQuestions: 5, "
                           "attemptedQuestions: [])]"),
            QStringLiteral("Category progress updated."),
            QStringLiteral("Category progress updated."),
            QStringLiteral("Category progress updated."),
            QStringLiteral("Debug - Progress saved to UserDefaults"),
            QStringLiteral("Debug - Loaded progress: [\"general\": CategoryProgress(currentQuestionIndex: 0, "
                           "score: 0, totalQuestions: 1, attemptedQuestions: []), \"history\": "
                           "CategoryProgress(currentQuestionIndex: 0, score: 0, totalQuestions: 1, "
                           "attemptedQuestions: []), \"science\": CategoryProgress(currentQuestionIndex: 0, "
                           "score: 0, totalQuestions: 5, attemptedQuestions: [])]"),
        };
        QCOMPARE(log.lines(), expected);
        // Main file first (1, 2, 100), then science.json (3, 4, 5), then general.json (50).
        // Science therefore has 2 + 3 = 5 questions from two files, the total shown in the
        // progress lines above.
        QCOMPARE(idsOf(manager->allQuestions()), QList<qint64>({1, 2, 100, 3, 4, 5, 50}));
        QCOMPARE(idsOf(manager->questionsInCategory(science)), QList<qint64>({1, 2, 3, 4, 5}));
        QCOMPARE(manager->questionCount(QStringLiteral("general")), 1);
    }

    // Rows of broken main files, each with the beginning of the first log line it must cause.
    void aFailedMainFileLeavesTheCategoryFilesLoading_data()
    {
        QTest::addColumn<QByteArray>("mainFile");
        QTest::addColumn<QString>("line");
        // A null byte array means that no file is written at all. The next row uses an empty but
        // non-null array, which writes a file of zero bytes and must give a different message.
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Could not find or load questions.json");
        QTest::newRow("empty") << QByteArray("") << QStringLiteral("Error decoding questions: the data is not valid JSON");
        QTest::newRow("object") << QByteArray("{}") << QStringLiteral("Error decoding questions: the top level");
        // The question is complete except for its explanation. The message has to name both the
        // position in the array, 0, and the absent key.
        QTest::newRow("missing key")
            << QByteArray(R"([{"id":1,"category":"science","questionText":"Q","options":[],"correctAnswerIndex":0}])")
            << QStringLiteral("Error decoding questions: question 0: key \"explanation\" is missing");
        // The byte 0xff cannot occur in UTF-8, so the whole document is rejected although its
        // brackets and quotes are balanced.
        QTest::newRow("invalid UTF-8") << QByteArray("[\"\xff\"]") << QStringLiteral("Error decoding questions: the data is not valid JSON");
    }
    void aFailedMainFileLeavesTheCategoryFilesLoading()
    {
        QFETCH(QByteArray, mainFile);
        QFETCH(QString, line);
        BankFixture bank;
        // Tests for null and not for empty, since the "empty" row needs its file of zero bytes to
        // exist.
        if (!mainFile.isNull())
            bank.writeFile(QStringLiteral("questions"), mainFile);
        bank.writeFile(QStringLiteral("music"), BankFixture::questions(QStringLiteral("music"), 7, 2));
        LogCapture log;
        auto manager = build(bank);
        // Compares only the beginning of the line because the "object" row gives just the first
        // part of its message.
        QVERIFY2(log.lines().first().startsWith(line), qPrintable(log.lines().first()));
        // The category summary belongs to a main file that loaded, so it must be absent here. The
        // music questions still arrive and get a progress record of their own, with the total
        // taken from the category file alone.
        QVERIFY(!log.lines().join(u'\n').contains(QStringLiteral("Found categories")));
        QVERIFY(log.lines().contains(QStringLiteral("Successfully loaded 2 questions from music.json")));
        QCOMPARE(idsOf(manager->allQuestions()), QList<qint64>({7, 8}));
        QCOMPARE(manager->categoryProgress().value(QStringLiteral("music")).totalQuestions, 2);
    }

    // An empty reason marks a row whose question must be kept; any other reason is the exact text
    // expected after the question's id and file name.
    void aQuestionThatCannotBeAnsweredIsSkipped_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<qint64>("correct");
        QTest::addColumn<QString>("reason");
        // With 4 options the valid indices are 0 to 3, so 4 is the first value past the end.
        QTest::newRow("answer past the options") << 4 << qint64(4) << "correctAnswerIndex 4 is outside its 4 options";
        QTest::newRow("negative answer") << 3 << qint64(-1) << "correctAnswerIndex -1 is outside its 3 options";
        // The index has to be checked and printed as a 64-bit number. Narrowed to 32 bits this
        // value would turn into -1 and the message would show the wrong number.
        QTest::newRow("huge answer") << 2 << std::numeric_limits<qint64>::max()
                                     << "correctAnswerIndex 9223372036854775807 is outside its 2 options";
        // Index 0 is within range for a single option, so only the minimum of two options can
        // reject this question. In the next row both rules are broken, and the option count is the
        // one reported.
        QTest::newRow("one option") << 1 << qint64(0) << "it has 1 option(s), a question needs at least two";
        QTest::newRow("no options") << 0 << qint64(0) << "it has 0 option(s), a question needs at least two";
        // The smallest question that is accepted: two options, with the answer at the highest
        // valid index.
        QTest::newRow("two options, the second right") << 2 << qint64(1) << QString();
    }
    void aQuestionThatCannotBeAnsweredIsSkipped()
    {
        QFETCH(int, options);
        QFETCH(qint64, correct);
        QFETCH(QString, reason);
        BankFixture bank;
        QJsonArray main = BankFixture::questions(history, 100, 2);
        // The doubtful question goes between good ones, at position 1. The checks below can then
        // tell that its neighbours survive, that reading continues after it, and that a kept
        // question retains its place. The same is done for the category file, so both loading
        // paths are covered.
        main.insert(1, BankFixture::question(150, history, options, correct));
        bank.writeFile(QStringLiteral("questions"), main);
        QJsonArray file = BankFixture::questions(science, 1, 3);
        file.insert(1, BankFixture::question(50, science, options, correct));
        bank.writeFile(science, file);

        LogCapture log;
        auto manager = build(bank);
        const bool skipped = !reason.isEmpty();
        QCOMPARE(idsOf(manager->questionsInCategory(history)),
                 skipped ? QList<qint64>({100, 101}) : QList<qint64>({100, 150, 101}));
        QCOMPARE(idsOf(manager->questionsInCategory(science)),
                 skipped ? QList<qint64>({1, 2, 3}) : QList<qint64>({1, 50, 2, 3}));
        // A skipped question must not count towards the total either, or the category could never
        // be finished. The file has 3 good questions, plus the inserted one when it is valid.
        QCOMPARE(manager->categoryProgress().value(science).totalQuestions, skipped ? 3 : 4);

        const QStringList skips = log.lines().filter(QStringLiteral("Skipped"));
        QCOMPARE(skips, skipped ? QStringList({QStringLiteral("Skipped question 150 in questions.json: ") + reason,
                                               QStringLiteral("Skipped question 50 in science.json: ") + reason})
                                : QStringList());
        // Each line comes before its file's count, which counts the questions kept.
        const QString mainCount = QStringLiteral("Successfully loaded %1 questions").arg(skipped ? 2 : 3);
        const QString fileCount = QStringLiteral("Successfully loaded %1 questions from science.json").arg(skipped ? 3 : 4);
        QVERIFY(log.lines().contains(mainCount));
        QVERIFY(log.lines().contains(fileCount));
        if (skipped) {
            QCOMPARE(log.lines().indexOf(skips.at(0)) + 1, log.lines().indexOf(mainCount));
            QCOMPARE(log.lines().indexOf(skips.at(1)) + 1, log.lines().indexOf(fileCount));
        }
    }

    // With no files at all the manager is still usable: its lists are empty and its lookups give
    // nothing.
    void anEmptyBankAnswersNothing()
    {
        BankFixture bank;
        auto manager = build(bank);
        QVERIFY(manager->allQuestions().isEmpty());
        QVERIFY(manager->categoryProgress().isEmpty());
        QVERIFY(bank.storedProgress().isEmpty()); // nothing stored until a category file loads
        // Normal mode makes no record for a category that has none, so the lookup below stops at
        // the missing record before it looks at a position. Survival mode differs: it creates an
        // empty record.
        manager->setCategory(science, QuizMode::normal);
        LogCapture log;
        QVERIFY(!manager->getCurrentQuestion());
        QCOMPARE(log.lines(), QStringList{QStringLiteral("Debug - No category or progress found")});
        QCOMPARE(manager->getCurrentQuestionNumber(), 0);
    }

    // A question belongs to the category it names, not to the file it is in, and the names are
    // compared with case.
    void categoriesFollowLoadOrderAndCompareExactly()
    {
        BankFixture bank;
        bank.writeFile(QStringLiteral("questions"), BankFixture::questions(science, 900, 1));
        // A science question inside general.json. It is written to disk before science.json, yet
        // it comes last in the result because files are loaded in the manager's own order, with
        // general at the end.
        bank.writeFile(QStringLiteral("general"), BankFixture::questions(science, 800, 1));
        bank.writeFile(science, BankFixture::questions(science, 1, 2));
        auto manager = build(bank);
        QCOMPARE(idsOf(manager->questionsInCategory(science)), QList<qint64>({900, 1, 2, 800}));
        QVERIFY(manager->questionsInCategory(QStringLiteral("Science")).isEmpty());
        QCOMPARE(manager->questionCount(QStringLiteral("Science")), 0);
    }

    // Covers the merge of stored records with the bank: which fields win, which categories stay,
    // and which are removed.
    void storedProgressKeepsItsFieldsAndDropsRetiredCategories()
    {
        BankFixture bank;
        writeStandardBank(bank);
        // Gives arts real questions in the bank, so its removal cannot be explained by the
        // category having none.
        bank.writeFile(QStringLiteral("general"), BankFixture::questions(QStringLiteral("arts"), 500, 2));
        bank.storeProgress(
            R"({"science":{"currentQuestionIndex":4,"score":30,"totalQuestions":99,"attemptedQuestions":[1,2,3]},)"
            R"("geology":{"currentQuestionIndex":2,"score":5,"totalQuestions":77,"attemptedQuestions":[9]},)"
            R"("arts":{"currentQuestionIndex":0,"score":0,"totalQuestions":1,"attemptedQuestions":[]},)"
            R"("technology":{"currentQuestionIndex":0,"score":0,"totalQuestions":1,"attemptedQuestions":[]}})");
        LogCapture log;
        auto manager = build(bank);

        const ProgressMap& map = manager->categoryProgress();
        // Index, score and attempted ids come from the store, while the stored total of 99 gives
        // way to the 10 questions in the bank. Geology has no questions in the bank, so its stored
        // total of 77 stays as it was.
        QCOMPARE(map.value(science), (CategoryProgress{4, 30, 10, {1, 2, 3}}));
        QCOMPARE(map.value(QStringLiteral("geology")), (CategoryProgress{2, 5, 77, {9}}));
        QVERIFY(!map.contains(QStringLiteral("arts")));
        QVERIFY(!map.contains(QStringLiteral("technology")));
        // The first read shows the map as stored, retired categories included;
        // "arts" comes back from the bank but is dropped again by the last read.
        const QStringList reads = log.lines().filter(QStringLiteral("Debug - Loaded progress: "));
        // The map is printed in key order, which puts arts at the front whenever it is there.
        // Technology is missing from the last read because no question brings it back once the
        // first read has dropped it and a save has followed.
        QVERIFY(reads.first().startsWith(QStringLiteral("Debug - Loaded progress: [\"arts\":")));
        QVERIFY(reads.first().contains(QStringLiteral("\"technology\":")));
        QVERIFY(reads.last().startsWith(QStringLiteral("Debug - Loaded progress: [\"arts\":")));
        QVERIFY(!reads.last().contains(QStringLiteral("\"technology\":")));
    }

    // Stored values that yield no usable science record, for different reasons: broken syntax, an
    // absent totalQuestions, an index stored as a string, and valid JSON whose top level is not an
    // object.
    void unreadableStoredProgressIsReplacedByTheBanksRecords_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("not JSON") << QByteArray("\x01\x02 not json");
        QTest::newRow("lacks a member") << QByteArray(R"({"science":{"currentQuestionIndex":1,"score":2,"attemptedQuestions":[]}})");
        QTest::newRow("wrong type") << QByteArray(R"({"science":{"currentQuestionIndex":"1","score":2,"totalQuestions":3,"attemptedQuestions":[]}})");
        QTest::newRow("array") << QByteArray("[1,2,3]");
    }
    void unreadableStoredProgressIsReplacedByTheBanksRecords()
    {
        QFETCH(QByteArray, stored);
        BankFixture bank;
        writeStandardBank(bank);
        bank.storeProgress(stored);
        LogCapture log;
        auto manager = build(bank);
        // Two of the rows carry an index of 1. Seeing it in a loaded record would mean that a
        // damaged entry had been accepted in part.
        QVERIFY(!log.lines().join(u'\n').contains(QStringLiteral("Loaded progress: [\"science\": CategoryProgress(currentQuestionIndex: 1")));
        QCOMPARE(manager->categoryProgress().value(science), CategoryProgress::fresh(10));
        // The first save replaced the unreadable value with a readable one.
        QCOMPARE(decodeProgressMap(bank.storedProgress()), manager->categoryProgress());
    }

    // Follows one damaged entry through a launch, a later save and a restart, checking at each
    // stage that its neighbours are unharmed.
    void oneUnreadableEntryLosesOnlyItself()
    {
        BankFixture bank;
        writeStandardBank(bank);
        // Only the arts entry lacks totalQuestions. Arts would be removed even if it were
        // readable, so it is the "Dropped" line below, not its absence from the map, that shows it
        // was rejected as unreadable.
        const QByteArray stored =
            R"({"arts":{"currentQuestionIndex":1,"score":5,"attemptedQuestions":[]},)"
            R"("history":{"currentQuestionIndex":2,"score":20,"totalQuestions":3,"attemptedQuestions":[100,101]},)"
            R"("science":{"currentQuestionIndex":4,"score":30,"totalQuestions":10,"attemptedQuestions":[1,2,3,4]}})";
        bank.storeProgress(stored);
        const CategoryProgress scienceBefore{4, 30, 10, {1, 2, 3, 4}};
        const CategoryProgress historyBefore{2, 20, 3, {100, 101}};

        LogCapture log;
        auto manager = build(bank);
        QCOMPARE(manager->categoryProgress().value(science), scienceBefore);
        QCOMPARE(manager->categoryProgress().value(history), historyBefore);
        QVERIFY(!manager->categoryProgress().contains(QStringLiteral("arts")));
        // Exactly one line is expected although a launch reads the store more than once: the save
        // in between has replaced the damaged value, so the later read finds nothing to drop.
        QCOMPARE(log.lines().filter(QStringLiteral("Dropped")),
                 QStringList{QStringLiteral("Debug - Dropped unreadable stored progress for \"arts\"")});
        QVERIFY(log.lines().contains(QStringLiteral(
            "Debug - Loaded progress: [\"history\": CategoryProgress(currentQuestionIndex: 2, score: 20, "
            "totalQuestions: 3, attemptedQuestions: [100, 101]), \"science\": CategoryProgress("
            "currentQuestionIndex: 4, score: 30, totalQuestions: 10, attemptedQuestions: [1, 2, 3, 4])]")));

        // The saves of the launch wrote both back, and kept the bytes they replaced.
        bank.store().waitForWrites(); // on the disk for a restarted game
        // A second UserDefaults on the same file sees what a new process would see, not what the
        // first one holds in memory.
        const UserDefaults reopened(bank.path(QStringLiteral("store.dat")));
        // The copy is the complete original value, readable entries included, byte for byte.
        QCOMPARE(reopened.dataForKey(QStringLiteral("CategoryProgressBackup")), stored);
        auto onDisk = decodeProgressMap(bank.progressOnDisk());
        QVERIFY(onDisk.has_value());
        QCOMPARE(onDisk->value(science), scienceBefore);
        QCOMPARE(onDisk->value(history), historyBefore);

        // The next save, an answer in history, leaves science exactly as it was.
        manager->setCategory(history, QuizMode::normal);
        // History goes from 20 to 20 + 10 = 30. updateScore changes only the points, so the
        // attempted ids must stay the same until the question is marked.
        manager->updateScore(history, 10, QuizMode::normal);
        onDisk = decodeProgressMap(bank.progressOnDisk());
        QCOMPARE(onDisk->value(science), scienceBefore);
        QCOMPARE(onDisk->value(history).score, 30);
        QCOMPARE(onDisk->value(history).attemptedQuestions, historyBefore.attemptedQuestions);

        // And a restart reads them back, with nothing more dropped.
        log.clear();
        auto restarted = build(bank);
        QCOMPARE(restarted->categoryProgress().value(science), scienceBefore);
        QCOMPARE(restarted->categoryProgress().value(history).score, 30);
        QVERIFY(log.lines().filter(QStringLiteral("Dropped")).isEmpty());
    }

    void anEntryUnreadableForABankCategoryKeepsItsRecord()
    {
        // Only the main file loads, so no save follows the reads: the bad
        // science entry must not take the category's record away.
        BankFixture bank;
        // Four science questions and no category file. The damaged entry is therefore still in the
        // store when setCategory reads it again further down.
        bank.writeFile(QStringLiteral("questions"), BankFixture::questions(science, 1, 4));
        bank.storeProgress(R"({"science":{"score":"high"},)"
                           R"("geology":{"currentQuestionIndex":1,"score":5,"totalQuestions":7,"attemptedQuestions":[9]}})");
        auto manager = build(bank);
        // The record built from the bank stands in for the damaged entry: index 0, score 0 and a
        // total of 4. Geology, readable but without questions, is taken over unchanged.
        QCOMPARE(manager->categoryProgress().value(science), CategoryProgress::fresh(4));
        QCOMPARE(manager->categoryProgress().value(QStringLiteral("geology")), (CategoryProgress{1, 5, 7, {9}}));
        manager->setCategory(science, QuizMode::normal);
        // setCategory loads the stored progress once more in normal mode, so this checks that the
        // second read spares the record too. Without a record there would be no current question.
        QCOMPARE(manager->getCurrentQuestion()->id, 1);
    }

    // Rows for the backup rule: a value that cannot be read in full is copied to a key of its own
    // before a save replaces it, and an existing copy is never overwritten.
    void storedBytesItCannotReadAreKeptBeforeASave_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("earlierCopy"); // under CategoryProgressBackup before the launch
        QTest::addColumn<QString>("copyKey");        // where the stored bytes end up; empty: nowhere
        // Well-formed JSON whose single entry lacks totalQuestions, so the damage lies in the
        // entry and not in the syntax.
        const QByteArray badEntry =
            R"({"science":{"currentQuestionIndex":1,"score":2,"attemptedQuestions":[]}})";
        QTest::newRow("not JSON") << QByteArray("\x01\x02 not json") << QByteArray()
                                  << QStringLiteral("CategoryProgressBackup");
        QTest::newRow("cut short") << QByteArray(R"({"science":{"currentQuestionIndex":1,)") << QByteArray()
                                   << QStringLiteral("CategoryProgressBackup");
        QTest::newRow("one entry unreadable") << badEntry << QByteArray()
                                              << QStringLiteral("CategoryProgressBackup");
        QTest::newRow("readable: no copy")
            << QByteArray(R"({"science":{"currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":[]}})")
            << QByteArray() << QString();
        // The first backup key already holds other bytes, so the new copy moves on to the key
        // ending in 2 and both remain.
        QTest::newRow("an earlier copy stays, the new one goes beside it")
            << badEntry << QByteArray("older garbage") << QStringLiteral("CategoryProgressBackup2");
        // The bytes are already kept under the first key. A second copy would add nothing and
        // would use up another key.
        QTest::newRow("the same bytes are kept once")
            << badEntry << badEntry << QStringLiteral("CategoryProgressBackup");
    }
    void storedBytesItCannotReadAreKeptBeforeASave()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, earlierCopy);
        QFETCH(QString, copyKey);
        BankFixture bank;
        writeStandardBank(bank);
        bank.storeProgress(stored);
        if (!earlierCopy.isEmpty()) {
            // The earlier copy has to be in the store before the manager is built, as the launch
            // itself decides where a new copy goes.
            bank.store().setObject(earlierCopy, QStringLiteral("CategoryProgressBackup"));
            bank.store().synchronize();
        }
        LogCapture log;
        auto manager = build(bank);
        // Confirms the premise of the test. Had the launch not replaced the stored value, finding
        // the old bytes elsewhere would prove little.
        QVERIFY(bank.progressOnDisk() != stored); // the launch saved over the stored value

        const UserDefaults reopened(bank.path(QStringLiteral("store.dat")));
        if (copyKey.isEmpty()) {
            QVERIFY(!reopened.objectForKey(QStringLiteral("CategoryProgressBackup")));
        } else {
            QCOMPARE(reopened.dataForKey(copyKey), stored);
        }
        if (!earlierCopy.isEmpty())
            QCOMPARE(reopened.dataForKey(QStringLiteral("CategoryProgressBackup")), earlierCopy);
        QVERIFY(!reopened.objectForKey(QStringLiteral("CategoryProgressBackup3")));
        // A copy is announced only when one is made now. With "older garbage" in place the bytes
        // differ and the line names the second key; with identical bytes copyKey is set but no
        // line may appear.
        const bool copiedNow = !copyKey.isEmpty() && earlierCopy != stored;
        QCOMPARE(log.lines().filter(QStringLiteral("Kept a copy")),
                 copiedNow ? QStringList{QStringLiteral("Debug - Kept a copy of unreadable stored progress under ") + copyKey}
                           : QStringList{});
        // Identical bytes must not have been copied to the second key as well.
        if (earlierCopy == stored)
            QVERIFY(!reopened.objectForKey(QStringLiteral("CategoryProgressBackup2")));
    }

    // A category is complete when the id of each of its current questions is among the attempted
    // ones. Comparing counts would not do, because attempted ids can outlive the questions they
    // belonged to.
    void completionFollowsTheCategorysCurrentQuestions_data()
    {
        QTest::addColumn<QList<qint64>>("bank");      // science ids, in file order
        QTest::addColumn<QList<qint64>>("attempted"); // stored for science
        QTest::addColumn<bool>("completed");
        using Ids = QList<qint64>;
        QTest::newRow("every question answered") << Ids{1, 2, 3} << Ids{1, 2, 3} << true;
        QTest::newRow("one open") << Ids{1, 2, 3} << Ids{1, 2} << false;
        // Three attempted ids for three questions, but 900 is not in the bank and 3 is still open,
        // so equal counts must not pass for completion.
        QTest::newRow("a stale id fills the count") << Ids{1, 2, 3} << Ids{1, 2, 900} << false;
        QTest::newRow("more stale ids than questions") << Ids{1, 2, 3} << Ids{1, 900, 901, 902} << false;
        QTest::newRow("stale ids beside every answer") << Ids{1, 2, 3} << Ids{1, 2, 3, 900} << true;
        // Two questions share id 10, so three questions have only two distinct ids. Attempting 10
        // and 11 covers them all, even though 2 is less than 3.
        QTest::newRow("a shared id answered once") << Ids{10, 10, 11} << Ids{10, 11} << true;
        QTest::newRow("a shared id still open") << Ids{10, 10, 11} << Ids{11} << false;
        // Five attempted ids against four questions: 22 and 23 are gone from the bank and 25 is
        // new and open. In the next row 25 is not there either, and the same attempts complete the
        // category.
        QTest::newRow("shrunk by a new bank, one open") << Ids{20, 21, 24, 25} << Ids{20, 21, 22, 23, 24} << false;
        QTest::newRow("shrunk by a new bank, all answered") << Ids{20, 21, 24} << Ids{20, 21, 22, 23, 24} << true;
    }
    void completionFollowsTheCategorysCurrentQuestions()
    {
        QFETCH(QList<qint64>, bank);
        QFETCH(QList<qint64>, attempted);
        QFETCH(bool, completed);
        BankFixture files;
        QJsonArray questions;
        for (const qint64 id : bank)
            questions.append(BankFixture::question(id, science));
        files.writeFile(science, questions);
        ProgressMap stored;
        // The stored total of 99 matches none of the rows, so it cannot be the source of a correct
        // answer.
        stored.insert(science, {0, 0, 99, IdSet::fromUnsorted(attempted)});
        files.storeProgress(encodeProgressMap(stored));
        auto manager = build(files);
        QCOMPARE(manager->isCategoryCompleted(science), completed);
        QVERIFY(!manager->isCategoryCompleted(QStringLiteral("geology"))); // no record
    }

    // Normal play starts one past the highest attempted position. With 0, 1, 2 and 7 answered that
    // is 7 + 1 = 8, and the gap at 3 to 6 is not revisited. With nothing answered it is 0, and
    // after position 9 it is 10, one past the last question.
    void resumesAfterTheLastAnsweredQuestion_data()
    {
        QTest::addColumn<QList<qint64>>("attemptedPositions");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QString>("last");
        QTest::newRow("gap before the last answer") << QList<qint64>{0, 1, 2, 7} << qint64(8) << QStringLiteral("Optional(7)");
        QTest::newRow("nothing answered") << QList<qint64>{} << qint64(0) << QStringLiteral("nil");
        QTest::newRow("only the last") << QList<qint64>{9} << qint64(10) << QStringLiteral("Optional(9)");
        QTest::newRow("first only") << QList<qint64>{0} << qint64(1) << QStringLiteral("Optional(0)");
    }
    void resumesAfterTheLastAnsweredQuestion()
    {
        QFETCH(QList<qint64>, attemptedPositions);
        QFETCH(qint64, start);
        QFETCH(QString, last);
        BankFixture bank;
        writeStandardBank(bank);
        QList<qint64> ids;
        for (qint64 position : attemptedPositions)
            ids.append(position + 1); // science ids are 1..10 in list order
        ProgressMap stored;
        // The stored index is 0 in every row, so a start of 8, 10 or 1 can only come from the
        // attempted ids.
        stored.insert(science, {0, 20, 10, IdSet::fromUnsorted(ids)});
        bank.storeProgress(encodeProgressMap(stored));
        auto manager = build(bank);

        LogCapture log;
        manager->setCategory(science, QuizMode::normal);
        const QStringList lines = log.take();
        QCOMPARE(lines.first(), QStringLiteral("Debug - Setting category: science, Mode: normal"));
        QVERIFY(lines.at(1).startsWith(QStringLiteral("Debug - Loaded progress: ")));
        // The line before these prints the whole map, so only its beginning is checked; from the
        // third line on the text must match exactly.
        QCOMPARE(lines.mid(2), QStringList({QStringLiteral("Debug - Normal mode: Last attempted index: ") + last,
                                            QStringLiteral("Debug - Normal mode: Starting from index: %1").arg(start)}));
        QCOMPARE(manager->categoryProgress().value(science).currentQuestionIndex, start);
        // Question numbers count from 1, so index 8 is shown as 9. In normal mode the number may
        // pass the total: index 10 gives 11.
        QCOMPARE(manager->getCurrentQuestionNumber(), start + 1);
    }

    void aFinishedCategoryHasNoCurrentQuestion()
    {
        BankFixture bank;
        writeStandardBank(bank);
        ProgressMap stored;
        // The stored index of 3 is replaced when the category is set. The highest attempted
        // position is 9, so play would start at 10, which is outside positions 0 to 9.
        stored.insert(science, {3, 100, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
        bank.storeProgress(encodeProgressMap(stored));
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        LogCapture log;
        QVERIFY(!manager->getCurrentQuestion());
        QCOMPARE(log.lines(), QStringList({QStringLiteral("Debug - Category: science"),
                                           QStringLiteral("Debug - Current index: 10"),
                                           QStringLiteral("Debug - Attempted questions: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]"),
                                           QStringLiteral("Debug - Current index out of bounds")}));
        QCOMPARE(manager->getCurrentQuestionNumber(), 11);
    }

    // When the index points at an answered question, the lookup falls back to the first open one
    // in list order, even if that means going backwards.
    void anAnsweredCurrentQuestionGivesTheEarliestOpenOne()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        manager->moveToNextQuestion(QuizMode::normal); // id 1 answered, index 1
        manager->moveToNextQuestion(QuizMode::normal); // id 2 answered, index 2
        // Back on index 1 (answered) with index 2.. open: a restart of normal play would resume at 2;
        // a stored index pointing at an answered question falls back to the first open one.
        bank.storeProgress(R"({"science":{"currentQuestionIndex":1,"score":0,"totalQuestions":10,"attemptedQuestions":[2,3]}})");
        // Loads the stored map without setting the category again, which would compute a new index
        // and lose the one under test. Index 1 is id 2, already answered; id 1 is open, so the
        // lookup must go back to position 0 and not ahead to id 4.
        manager->loadProgress();
        LogCapture log;
        const auto question = manager->getCurrentQuestion();
        QVERIFY(question);
        QCOMPARE(question->id, 1);
        // The lookup corrects the index in memory as a side effect, but asking for a question must
        // not cause a save.
        QCOMPARE(manager->categoryProgress().value(science).currentQuestionIndex, 0);
        QVERIFY(!log.lines().contains(QStringLiteral("Debug - Progress saved to UserDefaults")));
    }

    void everyQuestionAttemptedIsReported()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        // Index 4 is inside the list, so the lookup gets past the bounds check and has to search
        // for an open question. Loading after setCategory is what keeps it at 4; setting the
        // category would move it to 10 and end in the out-of-bounds case instead.
        bank.storeProgress(R"({"science":{"currentQuestionIndex":4,"score":0,"totalQuestions":10,"attemptedQuestions":[1,2,3,4,5,6,7,8,9,10]}})");
        manager->loadProgress();
        LogCapture log;
        QVERIFY(!manager->getCurrentQuestion());
        QCOMPARE(log.lines().last(), QStringLiteral("Debug - All questions have been attempted"));
    }

    // Follows one correct answer in the order the calls are needed: score, mark, move. Marking
    // acts on whichever question is current, so it has to come before the move.
    void aCorrectAnswerIsScoredMarkedAndStored()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        LogCapture log;
        manager->updateScore(science, 10, QuizMode::normal);
        manager->markQuestionAsAttempted(science, QuizMode::normal);
        // updateScore and markQuestionAsAttempted each save before they report their own result.
        // The category, index and attempted lines between them come from looking up the current
        // question, taken before id 1 is added, hence the empty list.
        QCOMPARE(log.lines(), QStringList({
                                  QStringLiteral("Debug - Progress saved to UserDefaults"),
                                  QStringLiteral("Debug - Updated score for science: 10"),
                                  QStringLiteral("Debug - Category: science"),
                                  QStringLiteral("Debug - Current index: 0"),
                                  QStringLiteral("Debug - Attempted questions: []"),
                                  QStringLiteral("Debug - Progress saved to UserDefaults"),
                                  QStringLiteral("Debug - Marked question 1 as attempted for science"),
                                  QStringLiteral("Debug - Total attempted questions: 1"),
                              }));
        // Moving on also marks the question being left. Id 1 is marked already, and the stored
        // list below must still hold it just once.
        manager->moveToNextQuestion(QuizMode::normal);

        const QJsonObject stored = bank.progressOnDiskObject().value(science).toObject();
        QCOMPARE(stored.value(QStringLiteral("score")).toInteger(), 10);
        QCOMPARE(stored.value(QStringLiteral("totalQuestions")).toInteger(), 10);
        QCOMPARE(stored.value(QStringLiteral("currentQuestionIndex")).toInteger(), 0); // the +1 is not stored
        QCOMPARE(sortedIds(stored.value(QStringLiteral("attemptedQuestions")).toArray()), QList<qint64>({1}));
        // The index in memory is one ahead of the stored one. That does no harm on a restart,
        // because setting the category works out the index from the attempted ids.
        QCOMPARE(manager->categoryProgress().value(science).currentQuestionIndex, 1);
        QCOMPARE(manager->getCurrentQuestion()->id, 2);
    }

    // The score and the mark of one answer reach the disk together: a kill
    // between the two saves must not leave the points stored with the
    // question still open (it would be asked and scored again).
    void oneAnswersScoreAndMarkAreWrittenTogether()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        // Lets the writes of the launch finish first, so that they are not counted as part of the
        // answer.
        bank.store().waitForWrites();
        const qint64 writesBefore = bank.store().writeCount();
        const QByteArray before = bank.progressOnDisk();

        manager->updateScore(science, 10, QuizMode::normal);
        // What a kill now would leave: the file as it is, without waiting.
        const UserDefaults afterKill(bank.path(QStringLiteral("store.dat")));
        // The score is saved as far as the manager is concerned, but the file must still hold the
        // old bytes. A game stopped here loses the whole answer rather than keeping half of it.
        QCOMPARE(afterKill.dataForKey(QStringLiteral("CategoryProgress")).value(), before);
        manager->markQuestionAsAttempted(science, QuizMode::normal);
        // Gives the event loop a turn, so that work queued for it can run after both calls have
        // been made.
        QCoreApplication::processEvents();
        const QJsonObject stored = bank.progressOnDiskObject().value(science).toObject();
        QCOMPARE(stored.value(QStringLiteral("score")).toInteger(), 10);
        QCOMPARE(sortedIds(stored.value(QStringLiteral("attemptedQuestions")).toArray()), QList<qint64>{1});
        // Two saves but a single write, which carries both the score and the mark.
        QCOMPARE(bank.store().writeCount(), writesBefore + 1);
    }

    // A launch that changes nothing writes nothing, with the same log lines.
    void anUnchangedLaunchWritesNothing()
    {
        BankFixture bank;
        writeStandardBank(bank);
        // The first launch fills the store; its manager is discarded at once, as only the
        // resulting file matters.
        build(bank);
        bank.store().waitForWrites();
        // A store object of its own on the same file, with its own write count. The second manager
        // is built directly because build() would hand it the fixture's store.
        UserDefaults again(bank.path(QStringLiteral("store.dat")));
        LogCapture log;
        QuestionManager second(again, bank.bundle());
        // Waits before reading the count, so that a late write would still be noticed.
        again.waitForWrites();
        QCOMPARE(again.writeCount(), 0);
        // The "saved" line reports that a save was requested, not that bytes reached the disk, so
        // it appears even though nothing was written.
        QCOMPARE(log.lines().count(QStringLiteral("Debug - Progress saved to UserDefaults")), 1);
    }

    void aWrongAnswerCountsWhenThePlayerMovesOn()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        // Neither the score nor the mark is called, as for a wrong answer. The move alone must
        // record the attempt, or the question would be asked again after a restart.
        manager->moveToNextQuestion(QuizMode::normal);
        auto restarted = build(bank);
        LogCapture log;
        restarted->setCategory(science, QuizMode::normal);
        // Position 0 was attempted, so play resumes at 0 + 1 = 1, with no points added.
        QCOMPARE(log.lines().last(), QStringLiteral("Debug - Normal mode: Starting from index: 1"));
        QCOMPARE(restarted->categoryProgress().value(science).score, 0);
    }

    void survivalAndRapidFireLeaveTheStoreUntouched_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::newRow("survival") << QuizMode::survival;
        QTest::newRow("rapidFire") << QuizMode::rapidFire;
    }
    // These modes play on a scratch record. The player's normal progress is set aside and must
    // come back unchanged, in memory and on disk.
    void survivalAndRapidFireLeaveTheStoreUntouched()
    {
        QFETCH(QuizMode, mode);
        BankFixture bank;
        writeStandardBank(bank);
        bank.storeProgress(R"({"science":{"currentQuestionIndex":3,"score":30,"totalQuestions":10,"attemptedQuestions":[1,2,3]}})");
        auto manager = build(bank);
        // Taken after the launch, since the launch may rewrite the stored value; only what the
        // round itself changes is of interest.
        const QByteArray before = bank.storedProgress();
        const CategoryProgress beforeRecord = manager->categoryProgress().value(science);

        LogCapture log;
        manager->setCategory(science, mode);
        // A single line: unlike normal mode, there is no read of the store and no search for the
        // last attempted question.
        QCOMPARE(log.take(), QStringList{QStringLiteral("Debug - Setting category: science, Mode: ") + quizModeName(mode)});
        QCOMPARE(manager->categoryProgress().value(science), CategoryProgress::fresh(10));
        QCOMPARE(manager->getCurrentQuestion()->id, 1);
        // Goes through every step of an answer plus an explicit save. Only the index may move,
        // from 0 to 1; the attempted set stays empty and the file keeps its bytes.
        manager->updateScore(science, 10, mode);
        manager->markQuestionAsAttempted(science, mode);
        manager->moveToNextQuestion(mode);
        manager->saveProgress();
        QCOMPARE(manager->categoryProgress().value(science).currentQuestionIndex, 1);
        QVERIFY(manager->categoryProgress().value(science).attemptedQuestions.isEmpty());
        QVERIFY(!log.lines().join(u'\n').contains(QStringLiteral("saved")));
        QVERIFY(!log.lines().join(u'\n').contains(QStringLiteral("Updated score")));
        QCOMPARE(bank.progressOnDisk(), before);

        // Returning to normal mode ends the round: the set-aside progress is restored and the
        // snapshot emptied, so a later round can take a new one.
        manager->setCategory(science, QuizMode::normal);
        QCOMPARE(manager->originalProgress(), ProgressMap());
        QCOMPARE(manager->categoryProgress().value(science).score, beforeRecord.score);
        QCOMPARE(manager->categoryProgress().value(science).attemptedQuestions, beforeRecord.attemptedQuestions);
    }

    void aRoundOnACategoryWithoutRecordStartsAtZero()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(QStringLiteral("poetry"), QuizMode::survival);
        // The round makes a record for a category that has neither questions nor stored progress,
        // with a total of 0. The question number is held to that total and is therefore 0 and not
        // 1, and index 0 is already outside the empty list.
        QCOMPARE(manager->categoryProgress().value(QStringLiteral("poetry")), CategoryProgress::fresh(0));
        QCOMPARE(manager->getCurrentQuestionNumber(), 0);
        LogCapture log;
        QVERIFY(!manager->getCurrentQuestion());
        QCOMPARE(log.lines().last(), QStringLiteral("Debug - Current index out of bounds"));
    }

    // Normal mode shows index + 1 without a limit, so 12 moves give 13. The other modes stop at
    // the total: 14 moves in rapid fire would give 15 but show 10. Science has ten questions in
    // every row.
    void questionNumbers_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<int>("moves");
        QTest::addColumn<qint64>("number");
        QTest::newRow("normal first") << QuizMode::normal << 0 << qint64(1);
        QTest::newRow("normal seventh") << QuizMode::normal << 6 << qint64(7);
        QTest::newRow("normal past the end") << QuizMode::normal << 12 << qint64(13);
        QTest::newRow("rapid fire last") << QuizMode::rapidFire << 9 << qint64(10);
        QTest::newRow("rapid fire past the end") << QuizMode::rapidFire << 14 << qint64(10);
        QTest::newRow("survival past the end") << QuizMode::survival << 11 << qint64(10);
    }
    void questionNumbers()
    {
        QFETCH(QuizMode, mode);
        QFETCH(int, moves);
        QFETCH(qint64, number);
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, mode);
        for (int i = 0; i < moves; ++i)
            manager->moveToNextQuestion(mode);
        QCOMPARE(manager->getCurrentQuestionNumber(), number);
    }

    // Without a record, or without a selected category, normal-mode calls return quietly: no log
    // line, no new record and no exception.
    void operationsWithoutARecordDoNothing()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        const ProgressMap before = manager->categoryProgress();
        LogCapture log;
        manager->updateScore(QStringLiteral("poetry"), 10, QuizMode::normal);
        manager->markQuestionAsAttempted(QStringLiteral("poetry"), QuizMode::normal);
        manager->moveToNextQuestion(QuizMode::normal); // no category selected
        QVERIFY(log.lines().isEmpty());
        QCOMPARE(manager->categoryProgress(), before);
        QCOMPARE(manager->getCurrentQuestionNumber(), 0);
    }

    void snapshotsAndResets()
    {
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        manager->updateScore(science, 10, QuizMode::normal);
        // Taken after scoring, so the snapshot to be restored has 10 points and differs from a
        // fresh record.
        const ProgressMap original = manager->categoryProgress();

        manager->restoreOriginalProgress(); // no snapshot: nothing changes
        QCOMPARE(manager->categoryProgress(), original);

        // Puts the current map aside and gives science a scratch record; restoring later brings
        // the map back and empties the snapshot.
        manager->startFreshRound(science);
        manager->updateScore(science, 10, QuizMode::normal); // still normal: scratch score grows
        manager->startFreshRound(science);                   // second call keeps the first snapshot
        QCOMPARE(manager->originalProgress(), original);
        manager->restoreOriginalProgress();
        QCOMPARE(manager->categoryProgress(), original);
        QVERIFY(manager->originalProgress().isEmpty());

        // Replaces the records with fresh ones built from the bank, so the 10 points restored
        // above are gone.
        manager->initializeCategoryProgress();
        QCOMPARE(manager->categoryProgress().value(science), CategoryProgress::fresh(10));

        manager->updateScore(science, 10, QuizMode::normal);
        // Resetting a category also saves, which is why the store is checked as well as the map:
        // the 10 points just stored must be gone there too.
        manager->resetProgress(science);
        QCOMPARE(manager->categoryProgress().value(science), CategoryProgress::fresh(10));
        QCOMPARE(decodeProgressMap(bank.storedProgress())->value(science), CategoryProgress::fresh(10));
    }

    // The number is index + 1 even for nonsense values, so -3 gives -2. At the largest 64-bit
    // value the addition would overflow, so the result has to stay at that maximum.
    void hostileStoredIndicesNeverCrash_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("number");
        QTest::newRow("negative") << qint64(-3) << qint64(-2);
        QTest::newRow("far past the end") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max();
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << std::numeric_limits<qint64>::min() + 1;
    }
    void hostileStoredIndicesNeverCrash()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, number);
        BankFixture bank;
        writeStandardBank(bank);
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        // The score is 9223372036854775800, only 7 below the largest 64-bit value. Adding 10 would
        // overflow, so updateScore has to stop at the maximum.
        bank.storeProgress(QByteArray(R"({"science":{"currentQuestionIndex":)") + QByteArray::number(index)
                           + R"(,"score":9223372036854775800,"totalQuestions":10,"attemptedQuestions":[]}})");
        // Reloading keeps the selected category and brings in the stored index as it is, with no
        // recalculation.
        manager->loadProgress();
        QCOMPARE(manager->getCurrentQuestionNumber(), number);
        LogCapture log;
        // An index outside the list gives no question at all, even though every question is open;
        // the fallback to the first open one applies only to an index inside the list.
        QVERIFY(!manager->getCurrentQuestion());
        QCOMPARE(log.lines().last(), QStringLiteral("Debug - Current index out of bounds"));
        // With no current question there is nothing to mark, so the attempted set must stay empty
        // after both calls. The move also has to cope with an index that cannot be increased.
        manager->markQuestionAsAttempted(science, QuizMode::normal);
        manager->moveToNextQuestion(QuizMode::normal);
        manager->updateScore(science, 10, QuizMode::normal);
        QCOMPARE(manager->categoryProgress().value(science).score, std::numeric_limits<qint64>::max());
        QVERIFY(manager->categoryProgress().value(science).attemptedQuestions.isEmpty());
        // Normal play resumes from the attempted set, whatever index was stored.
        manager->setCategory(science, QuizMode::normal);
        // Nothing has been attempted, so the start is index 0 again and the first question comes
        // back.
        QCOMPARE(manager->getCurrentQuestion()->id, 1);
    }

    // A very large attempted set, nearly all of it ids that the bank does not have, must neither
    // disturb the resume position nor be trimmed.
    void aHundredThousandAttemptedIdsResumeCorrectly()
    {
        BankFixture bank;
        writeStandardBank(bank);
        QList<qint64> ids;
        for (qint64 id = 1; id <= 100000; ++id)
            if (id != 4) // science id 4 (position 3) is still open; ids 1-3 and 5-10 answered
                ids.append(id);
        ProgressMap stored;
        stored.insert(science, {0, 0, 10, IdSet::fromUnsorted(ids)});
        bank.storeProgress(encodeProgressMap(stored));
        auto manager = build(bank);
        manager->setCategory(science, QuizMode::normal);
        // Among the ten bank questions the highest attempted position is 9, so play resumes at 10.
        // The ids above 10 match no question and play no part in this.
        QCOMPARE(manager->categoryProgress().value(science).currentQuestionIndex, 10);
        QVERIFY(!manager->getCurrentQuestion()); // resumes after the last answer, as stored
        // Ids without a question in the bank are kept: 100000 less the one left out makes 99999.
        QCOMPARE(manager->categoryProgress().value(science).attemptedQuestions.size(), 99999);
    }
};

QTEST_GUILESS_MAIN(TestQuestionManager)
#include "tst_questionmanager.moc"
