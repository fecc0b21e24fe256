/*
 * Checks how a chosen level and order change which questions a Survival or Rapid Fire round asks.
 * Each test builds a Table, which writes a twenty-question bank and stored progress into a
 * BankFixture and then makes the manager and records from it. Some tests only call pick on the
 * manager's questions. The others call play, which joins mode, source and Round, and then drive
 * the round with answer and next while its signals fill shown and ends.
 */
#include "BankFixture.h"
#include "PickedRun.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "RandomSource.h"
#include "Round.h"
#include "RoundChoices.h"
#include "RoundModes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString science = QStringLiteral("science");
using Level = RoundChoices::Level;

// Twenty science questions (ids 1-20): 1-4 easy, 5-12 medium, 13-16 hard,
// 17-20 untagged.
QJsonArray taggedScience()
{
    QJsonArray array;
    for (qint64 id = 1; id <= 20; ++id) {
        QJsonObject question = BankFixture::question(id, science);
        // The limits are tested in rising order, so each branch needs only its upper bound: id 12
        // fails the first test and passes the second, giving medium. Ids 17 to 20 fall through to
        // null, and their questions get no difficulty key at all.
        const char* tag = id <= 4 ? "easy" : id <= 12 ? "medium" : id <= 16 ? "hard" : nullptr;
        if (tag)
            question.insert(QStringLiteral("difficulty"), QString::fromLatin1(tag));
        array.append(question);
    }
    return array;
}

// Members are destroyed in reverse order, so the round goes before the random source whose address
// it holds, and the manager and records go before the bank whose store they were given.
struct Table
{
    BankFixture bank;
    std::unique_ptr<QuestionManager> manager;
    std::unique_ptr<PlayerRecords> records;
    RandomSource random{11};
    std::unique_ptr<Round> round;
    QList<qint64> shown;
    QList<RoundEnd> ends;

    Table()
    {
        // Bank and progress are written before the manager is made, so whatever it reads while
        // being built is already there.
        bank.writeFile(science, taggedScience());
        bank.storeProgress(R"({"science":{"currentQuestionIndex":3,"score":30,"totalQuestions":20,"attemptedQuestions":[1,2,3]}})");
        manager = std::make_unique<QuestionManager>(bank.store(), bank.bundle());
        records = std::make_unique<PlayerRecords>(bank.store());
    }

    Round& play(QuizMode kind, RoundChoices choices)
    {
        std::unique_ptr<RoundMode> mode = RoundModes::create(kind);
        RoundSetup setup{*manager, *records, science, choices, &random};
        // The source has to be made while mode still owns the object: the next statement moves it
        // into the round and leaves the pointer null.
        std::unique_ptr<QuestionSource> source = mode->makeSource(setup);
        round = std::make_unique<Round>(std::move(mode), std::move(source),
                                        RoundServices{nullptr, nullptr, &random, {}, 1});
        // A Table can play several rounds. Both lists are emptied so that they describe the new
        // round alone.
        shown.clear();
        ends.clear();
        // Connected before start, because the first question is shown without any call to next.
        // Connecting later would lose it from shown.
        QObject::connect(round.get(), &Round::questionShown, [this](const Question& q) { shown.append(q.id); });
        QObject::connect(round.get(), &Round::over, [this](const RoundEnd& end) { ends.append(end); });
        round->start();
        return *round;
    }
};

QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> ids;
    for (qint64 id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}
} // namespace

// Survival and Rapid Fire by level and order, through the round engine.
class TestRoundChoices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLevelAdmitsItsOwnQuestions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("any") << int(Level::any) << range(1, 20);
        QTest::newRow("easy") << int(Level::easy) << range(1, 4);
        // Eight tagged ids and four untagged ones, in bank order. The comparison is by position,
        // so pick must keep that order too.
        QTest::newRow("medium, with the untagged") << int(Level::medium) << range(5, 12) + range(17, 20);
        QTest::newRow("hard") << int(Level::hard) << range(13, 16);
    }
    void aLevelAdmitsItsOwnQuestions()
    {
        QFETCH(int, level);
        QFETCH(QList<qint64>, ids);
        Table table;
        RoundChoices choices;
        choices.level = static_cast<Level>(level);
        QList<qint64> picked;
        for (const Question& q : choices.pick(table.manager->questionsInCategory(science)))
            picked.append(q.id);
        QCOMPARE(picked, ids);
    }

    // A level is playable when its questions reach the mode's fewestQuestions: hard has 4, which
    // is below Survival's 5, while medium has 12 with the untagged and passes both 5 and 10.
    void tooFewQuestionsForTheModeDisableALevel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("enough");
        QTest::newRow("survival, hard (4 of 5)") << int(QuizMode::survival) << int(Level::hard) << false;
        QTest::newRow("survival, medium (12)") << int(QuizMode::survival) << int(Level::medium) << true;
        QTest::newRow("rapid fire, medium (12 of 10)") << int(QuizMode::rapidFire) << int(Level::medium) << true;
        QTest::newRow("rapid fire, easy (4 of 10)") << int(QuizMode::rapidFire) << int(Level::easy) << false;
        QTest::newRow("rapid fire, any") << int(QuizMode::rapidFire) << int(Level::any) << true;
    }
    void tooFewQuestionsForTheModeDisableALevel()
    {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(bool, enough);
        Table table;
        RoundChoices choices;
        choices.level = static_cast<Level>(level);
        const auto created = RoundModes::create(static_cast<QuizMode>(mode));
        QVERIFY(created->offersChoices());
        QCOMPARE(choices.pick(table.manager->questionsInCategory(science)).size() >= created->fewestQuestions(), enough);
        QVERIFY(!RoundModes::create(QuizMode::normal)->offersChoices());
    }

    void theBankOrderStaysTheDefault()
    {
        Table table;
        table.play(QuizMode::survival, {});
        // Three right answers show four questions, since start shows the first. The stored index
        // of 3 plays no part: the round begins at question 1.
        for (int i = 0; i < 3; ++i) {
            table.round->answer(0, 0);
            table.round->next();
        }
        QCOMPARE(table.shown, range(1, 4));
    }

    void aShuffledOrderIsNewEachRound()
    {
        Table table;
        RoundChoices choices;
        choices.shuffled = true;
        QList<QList<qint64>> orders;
        for (int round = 0; round < 3; ++round) {
            table.play(QuizMode::survival, choices);
            // Option 0 is right throughout, so the round runs until the bank is used up and over
            // is reported.
            while (table.ends.isEmpty()) {
                table.round->answer(0, 0);
                table.round->next();
            }
            QCOMPARE(table.shown.size(), 20);
            // A sorted copy checks that no id is missing or repeated, and leaves shown in the
            // order played for the checks below.
            QList<qint64> sorted = table.shown;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, range(1, 20)); // every question once
            QVERIFY(table.shown != range(1, 20));
            orders.append(table.shown);
        }
        // The three rounds draw on the one RandomSource of this Table, so its state carries over
        // from round to round.
        QVERIFY(orders.at(0) != orders.at(1));
        QVERIFY(orders.at(1) != orders.at(2));
    }

    void aHardShuffledSurvivalRoundPlaysToItsEndAndLeavesTheProgress()
    {
        Table table;
        const QByteArray progress = table.bank.storedProgress();
        RoundChoices choices;
        choices.level = Level::hard;
        choices.shuffled = true;
        table.play(QuizMode::survival, choices);
        table.round->answer(0, 0);
        table.round->next();
        table.round->answer(0, 0);
        table.round->next();
        table.round->answer(0, 2); // wrong: the round ends
        table.round->end();
        // The wrong answer and the explicit end together report over once. The count is 2, for the
        // two right answers before the miss.
        QCOMPARE(table.ends.size(), 1);
        QCOMPARE(table.ends.constFirst().count, 2);
        for (const qint64 id : std::as_const(table.shown))
            QVERIFY(id >= 13 && id <= 16);
        QCOMPARE(table.bank.storedProgress(), progress);
        QCOMPARE(table.manager->categoryProgress().value(science).score, 30);
    }

    void aRapidFireRoundOfOneLevelEndsWithItsQuestions()
    {
        Table table;
        RoundChoices choices;
        choices.level = Level::easy;
        Round& round = table.play(QuizMode::rapidFire, choices);
        // Easy has 4 questions, under Rapid Fire's minimum of 10, but play does not check that.
        // The fourth next finds nothing left and ends the round.
        for (int i = 0; i < 4; ++i) {
            round.answer(0, 0);
            round.next();
        }
        QCOMPARE(table.shown, range(1, 4));
        QCOMPARE(table.ends.size(), 1);
        QCOMPARE(table.ends.constFirst().count, 4);
        QVERIFY(table.ends.constFirst().lastQuestionAnswered);
    }
};

// Runs without a GUI application, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestRoundChoices)
#include "tst_roundchoices.moc"
