/*
 * Plays whole rounds by calling Round directly, then compares what it emitted, scored and stored
 * with expected values. Table builds a five-question bank on a temporary store, and its play()
 * makes a Round for a mode, connects the Journal and starts it. A test then drives that Round with
 * calls such as answer(), next(), tick(), end() or leave(), and reads the Journal, the fakes and
 * the saved progress. The Journal, the fakes and the store belong to the Table, so what they hold
 * carries over when a test calls play() twice.
 */
#include "BankFixture.h"
#include "ClassicMode.h"
#include "LifelineInventory.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "RandomSource.h"
#include "RapidFireMode.h"
#include "ReviewMode.h"
#include "ReviewQueue.h"
#include "Round.h"
#include "RoundMessages.h"
#include "RoundModes.h"
#include "RoundRecords.h"
#include "SurvivalMode.h"

#include <QTest>

namespace {
const QString science = QStringLiteral("science");
// In these banks option 0 is always the right answer.
constexpr int right = 0;
// Index 1 is wrong as well; the double dip test uses it when it needs a second, different miss.
constexpr int wrong = 2;
// A fixed time lets a test compare recorded answers exactly, time included.
constexpr qint64 clockMs = 1'700'000'000'000;

// Records kept in memory: every answer, every round.
struct FakeRecords : RoundRecords
{
    struct Answer
    {
        qint64 id;
        bool right;
        qint64 atMs;
        // QCOMPARE on a whole list of answers needs this comparison.
        friend bool operator==(const Answer&, const Answer&) = default;
    };
    QList<Answer> answers;
    QList<qint64> rounds;
    qint64 best = 0;

    void recordAnswer(qint64 questionId, bool isRight, qint64 answeredAtMs) override
    {
        answers.append({questionId, isRight, answeredAtMs});
    }
    bool recordRound(qint64 score) override
    {
        rounds.append(score);
        // Compared before best is raised, and strictly: from 0, a score of 20 is a new best, while
        // a second 20 or a round of 0 is not. The "New best" line in the end messages depends on
        // this result.
        const bool newBest = score > best;
        best = std::max(best, score);
        return newBest;
    }
    // Keeps order and repeats, so a question asked twice in a review appears twice.
    QList<qint64> answeredIds() const
    {
        QList<qint64> ids;
        for (const Answer& answer : answers)
            ids.append(answer.id);
        return ids;
    }
};

// Lifeline counts kept in memory, full at first.
struct FakeLifelines : LifelineInventory
{
    QMap<Lifeline, qint64> left;
    // A lifeline missing from the map counts as zero left.
    qint64 remaining(Lifeline lifeline) const override { return left.value(lifeline); }
    // Takes one away without looking at the count, so the caller has to check remaining() first.
    void spend(Lifeline lifeline) override { left[lifeline] -= 1; }
    void fillIfNew() override
    {
        // Fills an empty map only. A test can therefore set its own counts before play(), zeros
        // included, and they survive the start of the round.
        if (left.isEmpty())
            for (const Lifeline lifeline : allLifelines)
                left[lifeline] = 5;
    }
};

// What a round said, in order: questions by id, outcomes, ends.
struct Journal
{
    QList<qint64> shownIds;
    QList<QString> positions; // "3/5"
    QList<AnswerOutcome> outcomes;
    QList<RoundEnd> ends;
    int clockStops = 0;

    // The lambdas hold a bare pointer to this Journal and have no context object to disconnect
    // them, so the Journal must outlive the Round it watches.
    void watch(Round& round)
    {
        QObject::connect(&round, &Round::questionShown, [this](const Question& q, qint64 position, qint64 total) {
            shownIds.append(q.id);
            positions.append(QStringLiteral("%1/%2").arg(position).arg(total));
        });
        QObject::connect(&round, &Round::answerJudged, [this](const AnswerOutcome& o) { outcomes.append(o); });
        QObject::connect(&round, &Round::over, [this](const RoundEnd& end) { ends.append(end); });
        QObject::connect(&round, &Round::clockStopped, [this] { ++clockStops; });
    }
};

// A round of one of the game's modes over a bank of five science questions
// (ids 1-5) and whatever progress the store holds.
struct Table
{
    // The order of these members matters: they are destroyed from last to first, so the round goes
    // before the journal, fakes and managers it works with.
    BankFixture bank;
    std::unique_ptr<QuestionManager> manager;
    std::unique_ptr<PlayerRecords> playerRecords;
    FakeRecords records;
    FakeLifelines lifelines;
    // The fixed seed makes lifeline draws repeatable; fiftyFiftyAndTheExpert() builds a second
    // source from the same 7.
    RandomSource random{7};
    Journal journal;
    std::unique_ptr<Round> round;

    // Takes progress as JSON keyed by category; empty means a player with nothing stored. Bank and
    // progress are written before the managers are built, so the managers find them from the
    // beginning.
    explicit Table(const QByteArray& storedProgress = {})
    {
        bank.writeFile(science, BankFixture::questions(science, 1, 5));
        if (!storedProgress.isEmpty())
            bank.storeProgress(storedProgress);
        manager = std::make_unique<QuestionManager>(bank.store(), bank.bundle());
        playerRecords = std::make_unique<PlayerRecords>(bank.store());
    }

    // Without a source, the mode makes its own for the science category; the review test hands in
    // a ready queue instead. A second call replaces the Round, so a reference returned by an
    // earlier call must not be used afterwards.
    Round& play(QuizMode kind, std::unique_ptr<QuestionSource> source = {}, int timeFactor = 1)
    {
        std::unique_ptr<RoundMode> mode = RoundModes::create(kind);
        // This has to happen while mode is still held here, because the pointer is null once it
        // has been moved into the Round.
        if (!source)
            source = mode->makeSource({*manager, *playerRecords, science});
        RoundServices services{&records, &lifelines, &random, [] { return clockMs; }, 1, timeFactor};
        round = std::make_unique<Round>(std::move(mode), std::move(source), services);
        // Must come before start(), which already shows the first question, or ends the round at
        // once when nothing is left to ask.
        journal.watch(*round);
        round->start();
        return *round;
    }

    // For an answer that settles its question. After the last question, the next() in here is what
    // ends the round.
    void answerAndGoOn(int option)
    {
        round->answer(0, option);
        round->next();
    }

    // Gives a default CategoryProgress when nothing is stored for science.
    CategoryProgress progress() const { return manager->categoryProgress().value(science); }
};

// A mode no game ships: three questions of its own, five points a right
// answer, over at the third.
class ToyMode : public RoundMode
{
public:
    // Keeps its place in m_at, from 0 to 2 while a question is open and 3 when done. It ignores
    // whether an answer was right, so the order is fixed.
    class Three : public QuestionSource
    {
    public:
        std::optional<Question> current() override
        {
            if (m_at >= 3)
                return std::nullopt;
            Question q;
            // Ids 900 to 902 stay clear of the bank's 1 to 5.
            q.id = 900 + m_at;
            q.questionText = QStringLiteral("Toy %1?").arg(m_at);
            q.options = {QStringLiteral("Yes"), QStringLiteral("No")};
            q.correctAnswerIndex = 0;
            return q;
        }
        qint64 position() const override { return m_at + 1; }
        qint64 total() const override { return 3; }
        // Counts up first, then compares: 0 to 1 and 1 to 2 report moved, 2 to 3 reports atEnd.
        Advance advance(bool) override { return ++m_at < 3 ? Advance::moved : Advance::atEnd; }
        void leave(bool) override {}

    private:
        int m_at = 0;
    };

    QString name() const override { return QStringLiteral("toy"); }
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup&) const override { return std::make_unique<Three>(); }
    qint64 pointsForRightAnswer() const override { return 5; }
    // Builds the end from the facts the Round collected; count is the number of right answers, not
    // of questions asked.
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override
    {
        RoundEnd end;
        end.kind = RoundEnd::Kind::gameOver;
        end.count = facts.right;
        end.score = facts.score;
        end.roundScore = facts.roundScore;
        end.lastQuestionAnswered = true;
        return end;
    }
};

// The index counts from zero, so 2 means the third question is next: id 3, shown as 3/5. The score
// is two right answers at ten points.
const QByteArray twoAnswered =
    R"({"science":{"currentQuestionIndex":2,"score":20,"totalQuestions":5,"attemptedQuestions":[1,2]}})";
} // namespace

// Whole rounds of every mode through the round engine alone: no window, a
// fake clock, records and lifelines in memory, the bank and progress on a
// throw-away store.
class TestRound : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classicResumesAfterTheLastAnsweredQuestionAndCompletes()
    {
        Table table(twoAnswered);
        Round& round = table.play(QuizMode::normal);
        QCOMPARE(table.journal.shownIds, QList<qint64>{3});
        QCOMPARE(table.journal.positions, QList<QString>{QStringLiteral("3/5")});
        QCOMPARE(round.score(), 20); // the category's stored score

        table.answerAndGoOn(right);
        QCOMPARE(round.score(), 30);
        // The stored score has already grown while the round is still running.
        QCOMPARE(table.progress().score, 30);
        table.answerAndGoOn(wrong);
        QCOMPARE(round.score(), 30);
        // Answered without next() on purpose: the last answer alone does not end the round.
        round.answer(0, right);
        QVERIFY(table.journal.ends.isEmpty());
        round.next();

        QCOMPARE(table.journal.shownIds, (QList<qint64>{3, 4, 5}));
        QCOMPARE(table.journal.ends.size(), 1);
        const RoundEnd end = table.journal.ends.constFirst();
        QCOMPARE(end.kind, RoundEnd::Kind::categoryCompleted);
        QCOMPARE(RoundMessages::forEnd(end).title, QStringLiteral("Category Completed"));
        QVERIFY(end.countsAsCompletion());
        QCOMPARE(round.phase(), Round::Phase::over);
        // Every answer is in the records with the clock's time; the round once, with its own points.
        QCOMPARE(table.records.answers,
                 (QList<FakeRecords::Answer>{{3, true, clockMs}, {4, false, clockMs}, {5, true, clockMs}}));
        // Two right answers here make 20, while the category goes from its stored 20 to 40.
        QCOMPARE(table.records.rounds, QList<qint64>{20});
        QCOMPARE(table.progress().attemptedQuestions.size(), 5);
        QCOMPARE(table.progress().score, 40);
    }

    void classicLeftAfterAnAnswerResumesAfterIt()
    {
        Table table(twoAnswered);
        // No next() follows, so the round is left with question 3 answered but still on show.
        table.play(QuizMode::normal).answer(0, wrong);
        table.round->leave();
        QCOMPARE(table.records.rounds, QList<qint64>{0}); // leaving ends a round that answered something

        Round& again = table.play(QuizMode::normal);
        // The journal covers both rounds, so it holds 3 from the first and 4 from the second. The
        // wrong answer used question 3 up without changing the score of 20.
        QCOMPARE(table.journal.shownIds.last(), 4);
        QCOMPARE(again.score(), 20);
    }

    // Leaving throws answers away only where the mode keeps nothing of a
    // round left early, and only once there are answers and the round runs.
    void leavingDiscardsAnswersOnlyOfARunningFreshRun_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<bool>("discardsAfterAnAnswer");
        QTest::newRow("classic") << QuizMode::normal << false;
        QTest::newRow("survival") << QuizMode::survival << true;
        QTest::newRow("rapid fire") << QuizMode::rapidFire << true;
    }
    void leavingDiscardsAnswersOnlyOfARunningFreshRun()
    {
        QFETCH(QuizMode, mode);
        QFETCH(bool, discardsAfterAnAnswer);
        Table table(twoAnswered);
        Round& round = table.play(mode);
        QVERIFY(!round.leavingDiscardsAnswers()); // nothing answered yet
        // A right answer keeps survival running. A wrong one would leave its end pending, and then
        // nothing counts as discarded, as the next test shows.
        round.answer(0, right);
        QCOMPARE(round.leavingDiscardsAnswers(), discardsAfterAnAnswer);
        round.next();
        QCOMPARE(round.leavingDiscardsAnswers(), discardsAfterAnAnswer); // the next question is open
        round.leave();
        QVERIFY(!round.leavingDiscardsAnswers()); // over
    }

    void survivalAtItsFatalAnswerHasNothingLeftToLose()
    {
        Table table(twoAnswered);
        Round& round = table.play(QuizMode::survival);
        table.answerAndGoOn(right);
        round.answer(0, wrong);
        QVERIFY(round.isEndPending());
        QVERIFY(!round.leavingDiscardsAnswers());
    }

    void aClassicRoundWithNothingLeftOffersToPlayAgain()
    {
        Table table(
            R"({"science":{"currentQuestionIndex":5,"score":50,"totalQuestions":5,"attemptedQuestions":[1,2,3,4,5]}})");
        Round& round = table.play(QuizMode::normal);
        // All five questions are already attempted, so start() ends the round without showing one.
        QCOMPARE(table.journal.ends.size(), 1);
        QVERIFY(table.journal.ends.constFirst().offersPlayAgain());
        QCOMPARE(RoundMessages::forEnd(table.journal.ends.constFirst()).message,
                 QStringLiteral("Final Score: 50\n\nWould you like to play again?"));
        QVERIFY(table.records.rounds.isEmpty()); // nothing answered: no round

        round.restart();
        QCOMPARE(round.score(), 0);
        // Holding just question 1 also proves that nothing was shown before the restart. The
        // restart clears the stored attempts too, not just the score.
        QCOMPARE(table.journal.shownIds, QList<qint64>{1});
        QCOMPARE(table.progress().attemptedQuestions.size(), 0);
    }

    void doubleDipIsDecidedByItsTries_data()
    {
        QTest::addColumn<int>("firstTry");
        QTest::addColumn<int>("secondTry");
        QTest::addColumn<bool>("missedFirst");
        QTest::addColumn<bool>("decidedRight");
        QTest::newRow("wrong, then right") << wrong << right << true << true;
        // The second miss picks option 1, as option 2 was already used by the first try.
        QTest::newRow("wrong twice") << wrong << 1 << true << false;
        // The -1 is never sent, because a right first try skips the second answer.
        QTest::newRow("right at once") << right << -1 << false << true;
    }
    void doubleDipIsDecidedByItsTries()
    {
        QFETCH(int, firstTry);
        QFETCH(int, secondTry);
        QFETCH(bool, missedFirst);
        QFETCH(bool, decidedRight);
        Table table;
        Round& round = table.play(QuizMode::normal);
        // Starts at a value no count can have, so a signal that never came would fail the check
        // for 4.
        qint64 remainingShown = -1;
        connect(&round, &Round::doubleDipStarted, this, [&](qint64 remaining) { remainingShown = remaining; });
        QVERIFY(round.useLifeline(Lifeline::doubleDip));
        QCOMPARE(remainingShown, 4);
        QVERIFY(!round.useLifeline(Lifeline::fiftyFifty)); // one lifeline a question

        round.answer(0, firstTry);
        if (missedFirst) {
            QCOMPARE(table.journal.outcomes.constLast().kind, AnswerOutcome::Kind::firstTryMissed);
            QCOMPARE(round.phase(), Round::Phase::asking);
            QVERIFY(table.records.answers.isEmpty()); // not decided yet
            round.answer(0, secondTry);
        }
        const AnswerOutcome decided = table.journal.outcomes.constLast();
        QCOMPARE(decided.kind, decidedRight ? AnswerOutcome::Kind::right : AnswerOutcome::Kind::wrong);
        QCOMPARE(round.phase(), Round::Phase::answered);
        // A right second try still earns the full ten points.
        QCOMPARE(round.score(), decidedRight ? 10 : 0);
        QCOMPARE(table.records.answers.size(), 1);
        QVERIFY(!round.isDoubleDipActive());

        QVERIFY(!round.useLifeline(Lifeline::fiftyFifty)); // the question is decided
        round.next(); // a new question frees the lifelines
        QVERIFY(round.useLifeline(Lifeline::fiftyFifty));
        QCOMPARE(table.lifelines.left.value(Lifeline::doubleDip), 4);
        // The two refused attempts above cost nothing; only the accepted one took the count from 5
        // to 4.
        QCOMPARE(table.lifelines.left.value(Lifeline::fiftyFifty), 4);
    }

    void fiftyFiftyAndTheExpert()
    {
        Table table;
        Round& round = table.play(QuizMode::normal);
        QVERIFY(round.useLifeline(Lifeline::fiftyFifty));
        const QList<qint64> gone = round.eliminatedOptions();
        QCOMPARE(gone.size(), 2);
        QVERIFY(!gone.contains(right));
        // A fresh source with the Table's seed repeats its first draw. This holds only while the
        // round draws nothing at random before the lifeline is used.
        RandomSource same(7);
        QCOMPARE(gone, fiftyFiftyEliminations(same, right, 4));

        table.answerAndGoOn(right);
        QVERIFY(round.eliminatedOptions().isEmpty());
        QList<ExpertSuggestion> suggestions;
        connect(&round, &Round::expertConsulted, this,
                [&](const Question&, const QList<ExpertSuggestion>& given) { suggestions = given; });
        QVERIFY(round.useLifeline(Lifeline::expertOpinion));
        QCOMPARE(suggestions.size(), 4);
        QCOMPARE(suggestions.constFirst().index, right);
        QVERIFY(suggestions.constFirst().percentage >= 50);
        // Refused while the expert's panel is open, although double dips are left.
        QVERIFY(!round.useLifeline(Lifeline::doubleDip));
        round.expertDismissed(); // closing the panel frees the lifelines for the same question
        QVERIFY(round.useLifeline(Lifeline::doubleDip));
    }

    void lifelinesRunOutAndOnlyClassicOffersThem()
    {
        Table table;
        // Set before play(), so the round does not fill the counts up to five.
        table.lifelines.left = {{Lifeline::fiftyFifty, 1}, {Lifeline::doubleDip, 0}, {Lifeline::expertOpinion, 2}};
        Round& classic = table.play(QuizMode::normal);
        QVERIFY(!classic.useLifeline(Lifeline::doubleDip));
        QVERIFY(classic.useLifeline(Lifeline::fiftyFifty));
        table.answerAndGoOn(right);
        // This is a new question, so the refusal comes from the empty count and not from the limit
        // of one lifeline a question.
        QVERIFY(!classic.useLifeline(Lifeline::fiftyFifty));
        QCOMPARE(classic.lifelinesLeft(Lifeline::fiftyFifty), 0);

        // This replaces the classic round, so the reference above is dead from here on.
        Round& survival = table.play(QuizMode::survival);
        QVERIFY(!survival.useLifeline(Lifeline::expertOpinion));
        // Two were left, so survival refused because of its mode, and the refusal spent nothing.
        QCOMPARE(table.lifelines.left.value(Lifeline::expertOpinion), 2);
    }

    void survivalEndsAtTheFirstWrongAnswer()
    {
        // Progress is stored first to show that survival neither resumes from it nor changes it.
        Table table(twoAnswered);
        Round& round = table.play(QuizMode::survival);
        QCOMPARE(table.journal.shownIds, QList<qint64>{1}); // from the first question
        QCOMPARE(round.score(), 0);
        table.answerAndGoOn(right);
        table.answerAndGoOn(right);
        round.answer(0, wrong);
        QVERIFY(table.journal.outcomes.constLast().endsRound);
        QVERIFY(round.isEndPending());
        round.next(); // no Next while Game Over waits
        // Questions 1, 2 and 3 were shown; the ignored next() did not bring a fourth.
        QCOMPARE(table.journal.shownIds.size(), 3);
        QVERIFY(table.journal.ends.isEmpty());

        // The fatal answer leaves the end waiting, and this call lets it out. The round is
        // recorded and its result reported here.
        round.end();
        QCOMPARE(table.journal.ends.size(), 1);
        const RoundMessage shown = RoundMessages::forEnd(table.journal.ends.constFirst());
        QCOMPARE(shown.title, QStringLiteral("🎮 Game Over!"));
        QCOMPARE(shown.message, QStringLiteral("Nice try!\nYou survived 2 questions!\nFinal Score: 20\nNew best: 20!"));
        QCOMPARE(table.records.rounds, QList<qint64>{20});

        round.finish();
        QCOMPARE(table.progress().score, 20); // the stored progress as it was
        // The run also scored 20, so the score cannot tell the two apart. This count can: the run
        // answered three questions, the stored progress two.
        QCOMPARE(table.progress().attemptedQuestions.size(), 2);
    }

    void survivalAnsweredToItsLastQuestion()
    {
        Table table;
        Round& round = table.play(QuizMode::survival);
        for (int i = 0; i < 5; ++i)
            table.answerAndGoOn(right);
        QCOMPARE(table.journal.ends.size(), 1);
        const RoundEnd end = table.journal.ends.constFirst();
        QVERIFY(end.lastQuestionAnswered);
        // Running out of questions is not the round cutting the player off, and the message below
        // has no "Nice try!".
        QVERIFY(!end.endedByRound());
        QCOMPARE(RoundMessages::forEnd(end).message,
                 QStringLiteral("You survived 5 questions!\nFinal Score: 50\nNew best: 50!"));
        QCOMPARE(round.phase(), Round::Phase::over);
    }

    void rapidFireCountsTheAnswersGivenBeforeTimeIsUp()
    {
        Table table;
        Round& round = table.play(QuizMode::rapidFire);
        QVERIFY(round.isClockRunning());
        QCOMPARE(round.remainingTime(), 60);
        table.answerAndGoOn(right);
        table.answerAndGoOn(wrong);
        table.answerAndGoOn(right);
        // Connected after the start, so the count covers just the ticks made by hand below.
        int ticked = 0;
        connect(&round, &Round::timeChanged, this, [&] { ++ticked; });
        // Each tick takes one second. Stopping at 59 shows that the round does not end early.
        for (int second = 0; second < 59; ++second)
            round.tick();
        QCOMPARE(round.remainingTime(), 1);
        QVERIFY(table.journal.ends.isEmpty());
        round.tick();
        QCOMPARE(ticked, 60);
        QCOMPARE(table.journal.clockStops, 1);
        QCOMPARE(table.journal.ends.size(), 1);
        const RoundMessage shown = RoundMessages::forEnd(table.journal.ends.constFirst());
        QCOMPARE(shown.title, QStringLiteral("🎮 Game Over!")); // a question was still open
        // All three answers count as answered, but only the two right ones score, giving 20.
        QCOMPARE(shown.message, QStringLiteral("Nice try!\nYou answered 3 questions\nFinal Score: 20\nNew best: 20!"));

        round.tick(); // the clock has stopped
        QCOMPARE(round.remainingTime(), 0);
        // Ignored after time is up, so the records stay at three answers.
        round.answer(0, right);
        QCOMPARE(table.records.answers.size(), 3);
    }

    // "Extra time" doubles every time limit; a mode without one stays without.
    void theTimeFactorMultipliesEveryTimeLimit_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("seconds");
        QTest::newRow("rapid fire") << int(QuizMode::rapidFire) << 1 << 60;
        QTest::newRow("rapid fire, extra time") << int(QuizMode::rapidFire) << 2 << 120;
        // A factor of 0 acts as 1; a plain product would leave no time at all.
        QTest::newRow("rapid fire, a factor below one") << int(QuizMode::rapidFire) << 0 << 60;
        // With no limit to multiply, the result stays 0 and no clock runs.
        QTest::newRow("classic, extra time") << int(QuizMode::normal) << 2 << 0;
        QTest::newRow("survival, extra time") << int(QuizMode::survival) << 2 << 0;
    }

    void theTimeFactorMultipliesEveryTimeLimit()
    {
        QFETCH(int, mode);
        QFETCH(int, factor);
        QFETCH(int, seconds);
        Table table;
        Round& round = table.play(QuizMode(mode), {}, factor);
        QCOMPARE(round.timeLimitSeconds(), seconds);
        QCOMPARE(round.isClockRunning(), seconds > 0);
        if (seconds == 0)
            return;
        QCOMPARE(round.remainingTime(), seconds);
        // Counting from 1 gives one tick fewer than the limit: for 120 seconds, 119 ticks leave 1.
        for (int second = 1; second < seconds; ++second)
            round.tick();
        QCOMPARE(round.remainingTime(), 1);
        QVERIFY(table.journal.ends.isEmpty());
        round.tick();
        QCOMPARE(table.journal.ends.size(), 1);
    }

    void reviewClearsWhatIsAnsweredRightAndAsksAgainWhatIsNot()
    {
        Table table;
        Round& round = table.play(QuizMode::review,
                                  std::make_unique<ReviewQueue>(*table.manager, science, QList<qint64>{2, 4, 77}));
        QCOMPARE(table.journal.positions, QList<QString>{QStringLiteral("1/2")}); // 77 is not in the bank
        table.answerAndGoOn(wrong);
        table.answerAndGoOn(right);
        table.answerAndGoOn(right);
        // Question 2 is missed and goes behind 4; 4 is cleared, then 2 returns and is cleared,
        // which empties the queue.
        QCOMPARE(table.journal.shownIds, (QList<qint64>{2, 4, 2}));
        // The position moves with cleared questions, not with answers: after the miss on 2 it is
        // still 1/2, and clearing 4 makes it 2/2.
        QCOMPARE(table.journal.positions,
                 (QList<QString>{QStringLiteral("1/2"), QStringLiteral("1/2"), QStringLiteral("2/2")}));
        QCOMPARE(table.journal.ends.size(), 1);
        QCOMPARE(table.journal.ends.constFirst().kind, RoundEnd::Kind::mistakesCleared);
        QCOMPARE(table.records.answeredIds(), (QList<qint64>{2, 4, 2}));
        QVERIFY(table.records.rounds.isEmpty()); // a review is no round of its own
        QCOMPARE(round.score(), 20);
    }

    void aNewModePlaysThroughTheRoundAlone()
    {
        FakeRecords records;
        Journal journal;
        // Built without a Table, since the toy mode needs no bank. The records and journal are
        // declared first so that they outlive the Round. Inventory and random source are null.
        Round round(std::make_unique<ToyMode>(), std::make_unique<ToyMode::Three>(),
                    {&records, nullptr, nullptr, [] { return clockMs; }, 1});
        journal.watch(round);
        round.start();
        round.answer(0, 0);
        round.next();
        // Option 1 is "No", the wrong answer, so two of the three are right.
        round.answer(0, 1);
        round.next();
        // There is no inventory here, so the refusal has to come before anything would use one.
        QVERIFY(!round.useLifeline(Lifeline::fiftyFifty));
        round.answer(0, 0);
        round.next();
        QCOMPARE(journal.shownIds, (QList<qint64>{900, 901, 902}));
        QCOMPARE(journal.ends.size(), 1);
        QCOMPARE(journal.ends.constFirst().count, 2);
        // Two right answers at the toy mode's five points, which shows that the points come from
        // the mode.
        QCOMPARE(round.score(), 10);
        QCOMPARE(records.rounds, QList<qint64>{10});
    }
};

// Runs the tests without a GUI application. The moc include below is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestRound)
#include "tst_round.moc"
