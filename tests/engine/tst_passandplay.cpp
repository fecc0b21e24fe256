/*
 * Plays the Play Together mode through a real Round and also calls deal and ranking directly.
 * Table writes a small question bank to files, and play() starts a round whose signals are
 * appended to lists, so a test reads those lists instead of waiting for events. A turn goes
 * through ready(), then an answer or enough ticks, then next(), and the tests keep to that order.
 * The last test uses no round and checks what TogetherRecords stores.
 */
#include "BankFixture.h"
#include "DailyChallenge.h"
#include "PassAndPlay.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "RandomSource.h"
#include "Round.h"
#include "TogetherRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {
// Three categories of four questions: in each, one easy, one medium, one
// hard and one untagged (ids 10-13, 20-23, 30-33).
struct Table
{
    // Comes first because the manager and the records are built on its store; members are
    // destroyed in reverse order, so both go before it.
    BankFixture bank;
    std::unique_ptr<QuestionManager> manager;
    std::unique_ptr<PlayerRecords> records;
    // The deal and the round both take this source by address, so it is declared ahead of the
    // round and outlives it.
    RandomSource random{5};
    std::unique_ptr<Round> round;
    // Filled by the signals in the order they are emitted. Nothing clears these lists, so a second
    // play() on the same table would add to them.
    QList<int> turns;
    QList<qint64> shown;
    QList<AnswerOutcome> outcomes;
    QList<RoundEnd> ends;

    Table()
    {
        // Gives the tens of the id: the fourth question of the second category is 10 * 2 + 3 = 23.
        int c = 1;
        for (const char* category : {"science", "history", "music"}) {
            QJsonArray array;
            for (int i = 0; i < 4; ++i) {
                QJsonObject q = BankFixture::question(10 * c + i, QString::fromLatin1(category));
                static const char* tags[] = {"easy", "medium", "hard", nullptr};
                // The null tag leaves the key out altogether, which is how the fourth question of
                // a category becomes untagged.
                if (tags[i])
                    q.insert(QStringLiteral("difficulty"), QString::fromLatin1(tags[i]));
                array.append(q);
            }
            bank.writeFile(QString::fromLatin1(category), array);
            ++c;
        }
        // Made after the loop, so the category files are in place whenever the manager reads the
        // bundle.
        manager = std::make_unique<QuestionManager>(bank.store(), bank.bundle());
        records = std::make_unique<PlayerRecords>(bank.store());
    }

    Round& play(TogetherSetup setup, const QString& category = {})
    {
        // The setup is copied, not moved, since its player count is still needed for the services
        // below.
        auto mode = std::make_unique<PassAndPlayMode>(setup);
        RoundSetup roundSetup{*manager, *records, category, {}, &random};
        // Must come before the mode is moved into the round, which leaves this pointer empty.
        auto source = mode->makeSource(roundSetup);
        round = std::make_unique<Round>(std::move(mode), std::move(source),
                                        RoundServices{nullptr, nullptr, &random, {}, int(setup.players.size())});
        // Connected before start(), which already announces the first turn; connecting later would
        // lose player 0 from the list. The lambdas hold this table's address, so it has to stay
        // where it is while the round lives.
        QObject::connect(round.get(), &Round::turnWaiting, [this](int player) { turns.append(player); });
        QObject::connect(round.get(), &Round::questionShown, [this](const Question& q) { shown.append(q.id); });
        QObject::connect(round.get(), &Round::answerJudged, [this](const AnswerOutcome& o) { outcomes.append(o); });
        QObject::connect(round.get(), &Round::over, [this](const RoundEnd& e) { ends.append(e); });
        round->start();
        return *round;
    }
};

// The default of 3 each asks for 3 * 3 = 9 of the 12 questions; the level keeps its default.
TogetherSetup threePlayers(int each = 3, bool timed = true)
{
    TogetherSetup setup;
    setup.players = {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Chen")};
    setup.questionsEach = each;
    setup.timed = timed;
    return setup;
}
} // namespace

// Play Together through the round engine: turns, hand-overs, the deal and
// the ranking.
class TestPassAndPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsGoRoundBehindAHandOver()
    {
        Table table;
        Round& round = table.play(threePlayers());
        // Nothing of the first question shows before Alice is ready.
        QCOMPARE(table.turns, QList<int>{0});
        QVERIFY(table.shown.isEmpty());
        QCOMPARE(round.phase(), Round::Phase::handingOver);
        QVERIFY(!round.question());
        QVERIFY(!round.isClockRunning());
        // An answer given during the hand-over is dropped without an outcome, even from the player
        // whose turn is next.
        round.answer(0, 0);
        QVERIFY(table.outcomes.isEmpty());

        for (int turn = 0; turn < 9; ++turn) {
            // Turns go by remainder: turn 5 belongs to player 2, turn 6 to player 0 again.
            QCOMPARE(round.currentPlayer(), turn % 3);
            round.ready();
            QCOMPARE(table.shown.size(), turn + 1);
            QVERIFY(round.isClockRunning());
            // Each turn starts with the full 30, whatever the turn before left over.
            QCOMPARE(round.remainingTime(), 30);
            // Only the player whose turn it is answers.
            round.answer((turn + 1) % 3, 0);
            // In turn 4 player 2 tries first and the count stays at 4; player 1's own answer then
            // makes it 5.
            QCOMPARE(table.outcomes.size(), turn);
            round.answer(turn % 3, turn % 3 == 1 ? 1 : 0); // Bob always wrong
            QCOMPARE(table.outcomes.constLast().player, turn % 3);
            QVERIFY(!round.isClockRunning());
            round.next();
        }
        // One announcement for each turn and none after the ninth next(), which ends the game
        // instead.
        QCOMPARE(table.turns, (QList<int>{0, 1, 2, 0, 1, 2, 0, 1, 2}));
        QCOMPARE(table.ends.size(), 1);
        QCOMPARE(table.ends.constFirst().kind, RoundEnd::Kind::togetherFinished);
        // Three right answers at 10 points each; Bob's three wrong ones neither add nor take away.
        QCOMPARE(round.score(0), 30);
        QCOMPARE(round.score(1), 0);
        QCOMPARE(round.rightCount(2), 3);
    }

    void everyPlayerGetsDifferentQuestionsOfComparableLevel()
    {
        // Calls deal without a round. The result is in turn order: position 3 * turn + p is the
        // question of player p.
        Table table;
        const QList<Question> dealt = PassAndPlay::deal(table.manager->allQuestions(), threePlayers(), table.random);
        QCOMPARE(dealt.size(), 9);
        QSet<qint64> ids;
        for (const Question& q : dealt)
            ids.insert(q.id);
        QCOMPARE(ids.size(), 9); // none twice
        // Each round of turns: three questions of one level (3 easy, 6 medium with the untagged, 3 hard).
        for (int turn = 0; turn < 3; ++turn) {
            // Ranks are compared, not tags, because untagged questions rank with the medium ones:
            // ids 11, 13 and 23 may share a round of turns.
            const int rank = DailyChallenge::difficultyRank(dealt.at(3 * turn).difficulty);
            QCOMPARE(DailyChallenge::difficultyRank(dealt.at(3 * turn + 1).difficulty), rank);
            QCOMPARE(DailyChallenge::difficultyRank(dealt.at(3 * turn + 2).difficulty), rank);
        }
        // A new game deals anew.
        QVERIFY(PassAndPlay::deal(table.manager->allQuestions(), threePlayers(), table.random) != dealt
                || PassAndPlay::deal(table.manager->allQuestions(), threePlayers(), table.random) != dealt);
    }

    // The deal is all or nothing: it needs three times the number each, and one question short
    // gives an empty list. The level is carried as an int and cast back in the test.
    void tooFewQuestionsDealNothing_data()
    {
        QTest::addColumn<int>("each");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("dealt");
        QTest::newRow("all categories, 3 each") << 3 << int(RoundChoices::Level::any) << QString() << 9;
        QTest::newRow("all categories, 5 each (15 of 12)") << 5 << int(RoundChoices::Level::any) << QString() << 0;
        QTest::newRow("one category, 3 each (9 of 4)") << 3 << int(RoundChoices::Level::any) << QStringLiteral("science") << 0;
        // Each category has one hard question, so the pool of 3 is just enough for 3 * 1; the next
        // row needs 9.
        QTest::newRow("hard only (3 of 3)") << 1 << int(RoundChoices::Level::hard) << QString() << 3;
        QTest::newRow("hard only, 3 each") << 3 << int(RoundChoices::Level::hard) << QString() << 0;
    }
    void tooFewQuestionsDealNothing()
    {
        QFETCH(int, each);
        QFETCH(int, level);
        QFETCH(QString, category);
        QFETCH(int, dealt);
        Table table;
        TogetherSetup setup = threePlayers(each);
        setup.level = static_cast<RoundChoices::Level>(level);
        const QuestionList& pool = category.isEmpty() ? table.manager->allQuestions()
                                                         : table.manager->questionsInCategory(category);
        const QList<Question> questions = PassAndPlay::deal(pool, setup, table.random);
        QCOMPARE(questions.size(), dealt);
        // Runs only for rows that deal something, as an empty list has nothing to check.
        for (const Question& q : questions)
            QVERIFY((RoundChoices{setup.level, false}.admits(q)));
    }

    void theTimeLimitCanBeSwitchedOffAndRunsOutForTheTurnsPlayer()
    {
        Table untimed;
        Round& calm = untimed.play(threePlayers(1, false));
        calm.ready();
        QVERIFY(!calm.isClockRunning());
        // Without a limit a tick must not end the turn as unanswered.
        calm.tick();
        QVERIFY(untimed.outcomes.isEmpty());

        Table timed;
        Round& round = timed.play(threePlayers(1));
        round.ready();
        // Alice answers first so that time runs out in Bob's turn, which shows that the missing
        // answer goes to the current player and not simply to player 0.
        round.answer(0, 0);
        round.next();
        round.ready();
        // As many ticks as the clock shows at the start of a turn; the last one ends it.
        for (int second = 0; second < 30; ++second)
            round.tick();
        QCOMPARE(timed.outcomes.constLast().kind, AnswerOutcome::Kind::noAnswer);
        QCOMPARE(timed.outcomes.constLast().player, 1);
        QCOMPARE(round.score(1), 0);
    }

    // A place is one more than the number of players with more points. With 40, 20, 20, 10 the two
    // in the middle are both 2, and the last is 4 because three are ahead. Tied players keep the
    // order they were given in.
    void tiesShareAPlace_data()
    {
        QTest::addColumn<QList<qint64>>("points");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("places");
        const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cat"), QStringLiteral("Dan")};
        QTest::newRow("all different") << QList<qint64>{10, 30, 20, 0} << QStringList{QStringLiteral("Ben"), QStringLiteral("Cat"), QStringLiteral("Ann"), QStringLiteral("Dan")} << QList<int>{1, 2, 3, 4};
        QTest::newRow("two first") << QList<qint64>{30, 30, 20, 10} << QStringList{QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cat"), QStringLiteral("Dan")} << QList<int>{1, 1, 3, 4};
        QTest::newRow("two in the middle") << QList<qint64>{40, 20, 20, 10} << names << QList<int>{1, 2, 2, 4};
        QTest::newRow("all tied") << QList<qint64>{0, 0, 0, 0} << names << QList<int>{1, 1, 1, 1};
    }
    void tiesShareAPlace()
    {
        QFETCH(QList<qint64>, points);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, places);
        const QStringList names = {QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cat"), QStringLiteral("Dan")};
        QList<qint64> right;
        // Right answers follow from the points, so the check in the loop below shows that both
        // numbers stayed with the same player through the sorting.
        for (const qint64 p : points)
            right.append(p / 10);
        const QList<TogetherStanding> standings = PassAndPlay::ranking(names, right, points);
        QStringList shownOrder;
        QList<int> shownPlaces;
        for (const TogetherStanding& s : standings) {
            shownOrder.append(s.name);
            shownPlaces.append(s.place);
            QCOMPARE(s.right, s.points / 10);
        }
        QCOMPARE(shownOrder, order);
        QCOMPARE(shownPlaces, places);
    }

    void theLastTwentyGamesAndTheNamesAreKept()
    {
        BankFixture bank;
        TogetherRecords records(bank.store());
        // Names are cleaned when set: outer spaces go, a line break becomes a space, and 50
        // characters are cut to 40.
        records.setNames({QStringLiteral("  Alice  "), QStringLiteral("Bob\nby the door"), QString(50, u'x')});
        QCOMPARE(records.names(), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob by the door"), QString(40, u'x')}));
        // The game's number is also its count of right answers, which identifies it later. Of 25
        // games the first five drop out, leaving game 6 first and game 25 last.
        for (int game = 1; game <= 25; ++game)
            records.addGame({QDate(2026, 12, 1).addDays(game),
                             {{QStringLiteral("A"), game, 10 * game, 1}, {QStringLiteral("B"), 0, 0, 2}}});
        const QList<TogetherRecords::Game> games = records.games();
        QCOMPARE(games.size(), 20);
        QCOMPARE(games.constFirst().standings.constFirst().right, 6);
        QCOMPARE(games.constLast().date, QDate(2026, 12, 26));
        // Put into the store directly, so the same records object has to read it anew. The first
        // entry has no readable date and the second a player without fields; neither comes back as
        // a game.
        bank.store().setObject(QByteArray("[{\"date\":\"x\"},{\"date\":\"2026-12-01\",\"players\":[{}]}]"),
                               QStringLiteral("PlayTogetherGames"));
        QVERIFY(records.games().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPassAndPlay)
#include "tst_passandplay.moc"
