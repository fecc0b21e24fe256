/*
 * Plays quiz rounds through the real play screen and checks how they finish: the message shown,
 * the records and progress stored, and what happens when the player leaves early. initTestCase()
 * builds a small question bank and points the store and the resource directory at it; init() then
 * clears progress, counters and records, since the tests share those singletons. A typical test
 * opens a round, drives it by taps, keys or hand-fed countdown ticks, and polls until the screen
 * reacts. It then compares the text on screen with literals and reads PlayerRecords,
 * QuestionManager or UserDefaults for what was kept. Expected scores rest on ten points for a
 * right answer.
 */
#include "Device.h"
#include "PlayFixture.h"
#include "PlayerRecords.h"
#include "Theme.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML plugins must be named like this, or the linker may drop them and the QML
// modules would not be found at run time.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
QuestionManager& manager()
{
    return QuestionManager::shared();
}

// In this bank option 0 is always the right answer.
constexpr int right = 0;
constexpr int wrong = 2;

// Stands last in the expected lists below, because answerRightAndGoOn() returns a message's title
// in the same way as a question count.
const QString categoryCompleted = QStringLiteral("Category Completed");

// The bank of these tests: science 1-3; history 10, 10, 11 (two questions
// share an id); music 20, 21, 24, 25 (22 and 23 were in an older bank);
// general one question, 50.
BankFixture& prepareBank()
{
    // Static, so the fixture outlives initTestCase(), which calls this and returns; the store path
    // and resource directory set below come from it and are used by the tests that follow.
    static BankFixture bank;
    QJsonArray shared;
    // Ids are listed one by one here because a first id and a length, as used for science and
    // general, can describe neither a repeated id nor a gap.
    for (const qint64 id : {10, 10, 11})
        shared.append(BankFixture::question(id, QStringLiteral("history")));
    QJsonArray shrunk;
    for (const qint64 id : {20, 21, 24, 25})
        shrunk.append(BankFixture::question(id, QStringLiteral("music")));
    bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 3));
    bank.writeFile(QStringLiteral("history"), shared);
    bank.writeFile(QStringLiteral("music"), shrunk);
    bank.writeFile(QStringLiteral("general"), BankFixture::questions(QStringLiteral("general"), 50, 1));
    // Placeholder files: they exist under the expected names but hold plain text, not audio. Each
    // QFile closes, and so flushes, when it goes out of scope at the end of its turn.
    for (const char* sound : {"correct_answer.mp3", "wrong_answer.wav", "category_completed.wav",
                              "clock_ticking_sound.mp3", "hint_taken.wav"}) {
        QFile file(bank.bundle().resourceDirectory() + u'/' + QString::fromLatin1(sound));
        file.open(QIODevice::WriteOnly);
        file.write("sound");
    }
    // Both paths are set before the first init(), so the manager and the defaults are first used
    // by these tests with the fixture's locations already in place.
    UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
    Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());
    return bank;
}

// Stores `attempted` as the category's answered ids, as an older game would have left them.
void storeAttempted(const QString& category, const QList<qint64>& attempted)
{
    // Reads the whole progress map, replaces one field of one category and writes the map back, so
    // the other categories' entries go back as they were read. The ids are written to the store
    // directly instead of being earned by answering, which lets a test store ids the bank does not
    // have. Call it before openRound(), so that the round starts from these ids.
    manager().setCategory(category, QuizMode::normal);
    ProgressMap map = manager().categoryProgress();
    map[category].attemptedQuestions = IdSet::fromUnsorted(attempted);
    UserDefaults::standard().setObject(encodeProgressMap(map), QStringLiteral("CategoryProgress"));
    QVERIFY(UserDefaults::standard().synchronize());
}

// An empty string means that no title is visible; the tests use isEmpty() on the result as their
// check for "no message is up".
QString alertTitle(UiHarness& ui)
{
    QQuickItem* title = ui.findVisible(QStringLiteral("alertTitle"));
    return title ? title->property("text").toString() : QString();
}

// The name of the icon an option shows, or "none".
QString iconOf(UiHarness& ui, int option)
{
    // The icon is looked up inside the option's own button, since all options use the same object
    // name for it. A missing button, a missing icon and a hidden icon all give "none".
    QQuickItem* button = optionButton(ui, option);
    QQuickItem* icon = button ? ui.find(QStringLiteral("optionIcon"), button) : nullptr;
    return icon && icon->isVisible() ? icon->property("name").toString() : QStringLiteral("none");
}
} // namespace

// How rounds end: category completion, the counts in the end-of-round
// messages, and the moment Survival's Game Over opens.
class TestRoundEnds : public QObject
{
    Q_OBJECT

    // Taps the right option, waits until Next shows, taps it, and says what
    // came up: the new question's count ("2/3") or a message's title.
    QString answerRightAndGoOn(UiHarness& ui, QuestionsViewController* play)
    {
        // The count is remembered before the tap, as a change from it is how the next question is
        // recognised. Failures come back as text starting with '<', which ends the callers' loops
        // and then shows up in the comparison with the expected list.
        const QString before = play->questionCountText();
        if (!tapOption(ui, right))
            return QStringLiteral("<no option>");
        if (!QTest::qWaitFor([&] { return ui.findVisible(QStringLiteral("nextButton")) != nullptr; }, 3000))
            return QStringLiteral("<no Next>");
        ui.tap(ui.findVisible(QStringLiteral("nextButton")));
        QString shown;
        // The title is looked at first, so a message wins over a changed count. From "1/3" the
        // result is normally "2/3"; at the last question it is "Category Completed". Polling goes
        // on for up to three seconds while neither has appeared.
        const bool cameUp = QTest::qWaitFor([&] {
            shown = !alertTitle(ui).isEmpty()                 ? alertTitle(ui)
                    : play->questionCountText() != before ? play->questionCountText()
                                                          : QString();
            return !shown.isEmpty();
        }, 3000);
        return cameUp ? shown : QStringLiteral("<nothing came up>");
    }

private Q_SLOTS:
    void initTestCase() { prepareBank(); }
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the progress, lifeline counts or records of the one before. The completion test, for one,
    // expects CompletedCategoriesCount to be exactly 1 and would fail on a value carried over.
    void init()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
        manager().restoreOriginalProgress();
        for (const char* category : {"science", "history", "music", "general"}) {
            manager().setCategory(QString::fromLatin1(category), QuizMode::normal);
            manager().resetProgress(QString::fromLatin1(category));
        }
        for (const char* key : {"fiftyFiftyRemainingCount", "doubleDipRemainingCount",
                                "expertOpinionRemainingCount", "CompletedCategoriesCount"})
            UserDefaults::standard().removeObjectForKey(QString::fromLatin1(key));
        PlayerRecords::shared().reset();
    }

    void aCategoryIsCompletedWhenEveryQuestionItHasIsAnswered_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QList<qint64>>("stored"); // attempted ids left by earlier play
        QTest::addColumn<QStringList>("seen");     // the count on opening, then what each answer leads to
        QTest::newRow("plain") << "science" << QList<qint64>{} << QStringList({QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3"), categoryCompleted});
        // Three ids are stored for a category of three questions, but 900 and 901 are not in the
        // bank. Going by the number of ids alone, the category would look finished; questions 2
        // and 3 are still open, so the round starts at "2/3".
        QTest::newRow("stale ids fill the count")
            << "science" << QList<qint64>{1, 900, 901} << QStringList({QStringLiteral("2/3"), QStringLiteral("3/3"), categoryCompleted});
        // Answering one question with id 10 settles both, so the count jumps from "1/3" to "3/3"
        // and two answers complete three questions.
        QTest::newRow("two questions share an id")
            << "history" << QList<qint64>{} << QStringList({QStringLiteral("1/3"), QStringLiteral("3/3"), categoryCompleted});
        // Four ids are stored and the bank has four questions, but 22 and 23 are gone from it.
        // Just 20 and 21 count, so the round opens at "3/4" with 24 and 25 left to answer.
        QTest::newRow("shrunk by a new bank")
            << "music" << QList<qint64>{20, 21, 22, 23} << QStringList({QStringLiteral("3/4"), QStringLiteral("4/4"), categoryCompleted});
    }
    void aCategoryIsCompletedWhenEveryQuestionItHasIsAnswered()
    {
        QFETCH(QString, category);
        QFETCH(QList<qint64>, stored);
        QFETCH(QStringList, seen);
        storeAttempted(category, stored);
        // The fakes are declared before the harness, so they are destroyed after it and are still
        // there while the UI is torn down.
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        auto* play = openRound(ui, category, QuizMode::normal);
        QStringList shown{play->questionCountText()};
        // Stops at the expected length, at a '<' failure text or once a message is up. A round
        // that ends too early therefore yields a shorter list, and the comparison below prints
        // where it went off course.
        while (shown.size() < seen.size() && !shown.last().startsWith(u'<') && alertTitle(ui).isEmpty())
            shown.append(answerRightAndGoOn(ui, play));
        QCOMPARE(shown, seen);
        QVERIFY(audio.take().contains(QStringLiteral("play category_completed")));
        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton"))); // "Ok"
        // Polled, as the count may be written some time after the tap on "Ok".
        QTRY_COMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), 1);
    }

    void theMessagesCountWhatTheRoundReached_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("play"); // answers ("right", "wrong") and taps on "next", in order
        QTest::addColumn<bool>("timeUp");  // the Rapid Fire countdown then runs out
        QTest::addColumn<QString>("message");
        // A score of 0 gets no "New best" line, even though nothing has been recorded yet.
        QTest::newRow("rapid fire, time up before any answer")
            << QuizMode::rapidFire << "science" << "" << true << "Nice try!\nYou answered 0 questions\nFinal Score: 0";
        // The second question is on screen but unanswered, so it is not counted: one answer, ten
        // points.
        QTest::newRow("rapid fire, time up with the second question open")
            << QuizMode::rapidFire << "science" << "right next" << true
            << "Nice try!\nYou answered 1 question\nFinal Score: 10\nNew best: 10!";
        // Next was not tapped here, yet the answer counts: it is the answering that matters, not
        // moving on.
        QTest::newRow("rapid fire, time up with the first question answered")
            << QuizMode::rapidFire << "science" << "wrong" << true << "Nice try!\nYou answered 1 question\nFinal Score: 0";
        QTest::newRow("rapid fire, time up with the third question open")
            << QuizMode::rapidFire << "science" << "right next wrong next" << true
            << "Nice try!\nYou answered 2 questions\nFinal Score: 10\nNew best: 10!";
        // General has a single question, so Next ends the round with time still left, and the
        // message drops its "Nice try!" line.
        QTest::newRow("rapid fire, Next at the only question")
            << QuizMode::rapidFire << "general" << "right next" << false
            << "You answered 1 question\nFinal Score: 10\nNew best: 10!";
        // The fatal question does not count as survived, so a miss at the first gives 0 and a miss
        // at the second gives 1.
        QTest::newRow("survival, wrong at the first question")
            << QuizMode::survival << "science" << "wrong next" << false << "Nice try!\nYou survived 0 questions!\nFinal Score: 0";
        QTest::newRow("survival, wrong at the second question")
            << QuizMode::survival << "science" << "right next wrong next" << false
            << "Nice try!\nYou survived 1 question!\nFinal Score: 10\nNew best: 10!";
        QTest::newRow("survival, Next at the only question")
            << QuizMode::survival << "general" << "right next" << false
            << "You survived 1 question!\nFinal Score: 10\nNew best: 10!";
    }
    void theMessagesCountWhatTheRoundReached()
    {
        QFETCH(QuizMode, mode);
        QFETCH(QString, category);
        QFETCH(QString, play);
        QFETCH(bool, timeUp);
        QFETCH(QString, message);
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        auto* screen = openRound(ui, category, mode);
        // Skipping empty parts matters for the row with an empty script: otherwise the split would
        // give one empty step, which falls to the else branch and taps the wrong option.
        for (const QString& step : play.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"next") {
                // Next shows some time after the answer, so it has to be waited for before it can
                // be tapped.
                QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
                ui.tap(ui.findVisible(QStringLiteral("nextButton")));
            } else {
                QVERIFY(tapOption(ui, step == u"right" ? right : wrong));
            }
        }
        if (timeUp) {
            // Ticks are fed by hand until the clock reads 0, so the test need not sit through the
            // real countdown.
            while (screen->remainingTime() > 0)
                screen->countdownTick();
        }
        QTRY_VERIFY_WITH_TIMEOUT(ui.findVisible(QStringLiteral("alertMessage")), 4000);
        QCOMPARE(shownText(ui, QStringLiteral("alertMessage")), message);
    }

    // A round's score beats the category's stored best for its mode: the
    // message says so on a line of its own; a tie or less says nothing.
    void aNewBestHasALineOfItsOwn_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<QList<qint64>>("earlier"); // scores of earlier rounds in the mode
        QTest::addColumn<QString>("play");
        QTest::addColumn<bool>("timeUp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("best"); // stored afterwards
        // The best of 0 and 10 is 10; two right answers make 20, which beats it.
        QTest::newRow("survival beats its best")
            << QuizMode::survival << QList<qint64>{0, 10} << "right next right next wrong next" << false
            << "Nice try!\nYou survived 2 questions!\nFinal Score: 20\nNew best: 20!" << qint64(20);
        QTest::newRow("survival ties its best")
            << QuizMode::survival << QList<qint64>{20} << "right next right next wrong next" << false
            << "Nice try!\nYou survived 2 questions!\nFinal Score: 20" << qint64(20);
        // With no earlier rounds the stored best stays 0, and a round of 0 points does not count
        // as beating it.
        QTest::newRow("survival of no points is no best")
            << QuizMode::survival << QList<qint64>{} << "wrong next" << false
            << "Nice try!\nYou survived 0 questions!\nFinal Score: 0" << qint64(0);
        // Three right answers use up science, so the round ends without a miss: no "Nice try!",
        // and 30 replaces the earlier 20.
        QTest::newRow("survival through the whole category")
            << QuizMode::survival << QList<qint64>{20} << "right next right next right next" << false
            << "You survived 3 questions!\nFinal Score: 30\nNew best: 30!" << qint64(30);
        QTest::newRow("rapid fire beats its best")
            << QuizMode::rapidFire << QList<qint64>{10} << "right next right next" << true
            << "Nice try!\nYou answered 2 questions\nFinal Score: 20\nNew best: 20!" << qint64(20);
        // One right and one wrong answer make 10 points from 2 answered questions; the stored best
        // must remain 30, not follow the latest round.
        QTest::newRow("rapid fire below its best")
            << QuizMode::rapidFire << QList<qint64>{30} << "right next wrong next" << true
            << "Nice try!\nYou answered 2 questions\nFinal Score: 10" << qint64(30);
        QTest::newRow("first rapid fire round")
            << QuizMode::rapidFire << QList<qint64>{} << "right next" << true
            << "Nice try!\nYou answered 1 question\nFinal Score: 10\nNew best: 10!" << qint64(10);
    }
    void aNewBestHasALineOfItsOwn()
    {
        QFETCH(QuizMode, mode);
        QFETCH(QList<qint64>, earlier);
        QFETCH(QString, play);
        QFETCH(bool, timeUp);
        QFETCH(QString, message);
        QFETCH(qint64, best);
        const QString science = QStringLiteral("science");
        // Earlier rounds go straight into the records, after init() has emptied them and before
        // the round opens.
        for (const qint64 score : earlier)
            PlayerRecords::shared().recordRound(science, mode, score);
        // The other mode's best, higher than any of these, does not count.
        PlayerRecords::shared().recordRound(
            science, mode == QuizMode::survival ? QuizMode::rapidFire : QuizMode::survival, 90);
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        auto* screen = openRound(ui, science, mode);
        for (const QString& step : play.split(u' ', Qt::SkipEmptyParts)) {
            if (step == u"next") {
                QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
                ui.tap(ui.findVisible(QStringLiteral("nextButton")));
            } else {
                QVERIFY(tapOption(ui, step == u"right" ? right : wrong));
            }
        }
        if (timeUp) {
            while (screen->remainingTime() > 0)
                screen->countdownTick();
        }
        QTRY_VERIFY_WITH_TIMEOUT(ui.findVisible(QStringLiteral("alertMessage")), 4000);
        QCOMPARE(shownText(ui, QStringLiteral("alertMessage")), message);
        const ModeRecord record = PlayerRecords::shared().modeRecord(science, mode);
        QCOMPARE(record.best, best);
        // One more than the seeded rounds: the new round is counted once, and the 90 recorded for
        // the other mode is not counted here.
        QCOMPARE(record.roundsPlayed, earlier.size() + 1);
    }

    void classicKeepsItsMessagesAndCountsTheRound()
    {
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        // A QPointer turns null when the controller is deleted, so the checks after the dismissal
        // can test it without touching a dead object.
        const QPointer<QuestionsViewController> play = openRound(ui, QStringLiteral("science"), QuizMode::normal);
        QStringList shown{play->questionCountText()};
        // Four entries are the opening count and three answers: "1/3", "2/3", "3/3", then the
        // title.
        while (shown.size() < 4 && !shown.last().startsWith(u'<') && alertTitle(ui).isEmpty())
            shown.append(answerRightAndGoOn(ui, play));
        QCOMPARE(shown.last(), categoryCompleted);
        QCOMPARE(shownText(ui, QStringLiteral("alertMessage")),
                 QStringLiteral("Congratulations!\n\nYou've completed all questions in this category!"));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 30"));
        const ModeRecord record = PlayerRecords::shared().modeRecord(QStringLiteral("science"), QuizMode::normal);
        QCOMPARE(record.roundsPlayed, 1);
        QCOMPARE(record.recentScores, QList<qint64>{30});
        QCOMPARE(record.totalRight, 3);
        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton")));
        QTRY_VERIFY(!play || !play->presentingViewController()); // deleted once dismissed
        // Leaving through the message does not count the round twice.
        QCOMPARE(PlayerRecords::shared().modeRecord(QStringLiteral("science"), QuizMode::normal).roundsPlayed, 1);
    }

    void aClassicRoundEndsWhenThePlayerLeaves()
    {
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        const QPointer<QuestionsViewController> play = openRound(ui, QStringLiteral("science"), QuizMode::normal);
        // Reaching "2/3" means one right answer, hence the single recent score of 10 below.
        QCOMPARE(answerRightAndGoOn(ui, play), QStringLiteral("2/3"));
        ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        QTRY_VERIFY(!play || !play->presentingViewController()); // deleted once dismissed
        QCOMPARE(PlayerRecords::shared().modeRecord(QStringLiteral("science"), QuizMode::normal).recentScores,
                 QList<qint64>{10});
        // Opened and closed without an answer: no round.
        const QPointer<QuestionsViewController> again = openRound(ui, QStringLiteral("science"), QuizMode::normal);
        ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        QTRY_VERIFY(!again || !again->presentingViewController());
        // Still 1 from the first visit; the second one had no answer and adds nothing.
        QCOMPARE(PlayerRecords::shared().modeRecord(QStringLiteral("science"), QuizMode::normal).roundsPlayed, 1);
    }

    // A Survival or Rapid Fire round that has answers keeps nothing when
    // left early: the ✕ and Escape ask first, with Cancel preselected, and
    // Rapid Fire's countdown waits meanwhile.
    void leavingAFreshRunWithAnswersAsksFirst_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("survival, the close button") << QuizMode::survival << false;
        QTest::newRow("survival, Escape") << QuizMode::survival << true;
        QTest::newRow("rapid fire, the close button") << QuizMode::rapidFire << false;
        QTest::newRow("rapid fire, Escape") << QuizMode::rapidFire << true;
    }
    void leavingAFreshRunWithAnswersAsksFirst()
    {
        QFETCH(QuizMode, mode);
        QFETCH(bool, byEscape);
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        const QPointer<QuestionsViewController> play = openRound(ui, QStringLiteral("science"), mode);
        QCOMPARE(answerRightAndGoOn(ui, play), QStringLiteral("2/3"));
        const auto askToLeave = [&] {
            if (byEscape)
                ui.key(Qt::Key_Escape);
            else
                ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        };

        askToLeave();
        QTRY_COMPARE(alertTitle(ui), QStringLiteral("End this round?"));
        QVERIFY(ui.settle());
        QCOMPARE(shownText(ui, QStringLiteral("alertMessage")), QStringLiteral("This round's answers and score won't be kept."));
        QCOMPARE(shownText(ui, QStringLiteral("alertAction_0")), QStringLiteral("Cancel"));
        QCOMPARE(shownText(ui, QStringLiteral("alertAction_1")), QStringLiteral("End Round"));
        // The object name belongs to the label showing "Cancel"; the focus sits on its parent
        // item.
        QTRY_VERIFY(ui.findVisible(QStringLiteral("alertAction_0"))->parentItem()->hasActiveFocus()); // Cancel
        // The countdown holds while the question stands.
        const int timeLeft = play->remainingTime();
        // Waits over a second with the message up, so a clock still running would have time to
        // move. The same timeLeft is used again after Cancel, as the value Rapid Fire's clock must
        // fall below.
        QTest::qWait(1300);
        QCOMPARE(play->remainingTime(), timeLeft);

        // Enter presses Cancel: the round goes on where it was, its clock running again.
        ui.key(Qt::Key_Return);
        QVERIFY(ui.settle());
        QTRY_VERIFY(alertTitle(ui).isEmpty());
        // Cancel must bring back the same controller with its count and its 10 points, not a newly
        // opened round.
        QCOMPARE(ui.window().topViewController(), play.data());
        QCOMPARE(play->questionCountText(), QStringLiteral("2/3"));
        QCOMPARE(play->score(), 10);
        if (mode == QuizMode::rapidFire)
            QTRY_VERIFY_WITH_TIMEOUT(play->remainingTime() < timeLeft, 3000);

        // Asked again, "End Round" closes the round and keeps nothing of it.
        askToLeave();
        QTRY_COMPARE(alertTitle(ui), QStringLiteral("End this round?"));
        QVERIFY(ui.settle());
        ui.tap(ui.findVisible(QStringLiteral("alertAction_1")));
        QTRY_VERIFY(!play || !play->presentingViewController());
        // One question was answered, but the abandoned round must leave no trace in the mode's
        // record.
        QCOMPARE(PlayerRecords::shared().modeRecord(QStringLiteral("science"), mode).roundsPlayed, 0);
    }

    // Without answers, and in Classic (which keeps its progress), the round closes at once.
    void leavingWithNothingToLoseClosesAtOnce_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<int>("answers");
        QTest::newRow("classic after an answer") << QuizMode::normal << 1;
        QTest::newRow("survival before an answer") << QuizMode::survival << 0;
        QTest::newRow("rapid fire before an answer") << QuizMode::rapidFire << 0;
    }
    void leavingWithNothingToLoseClosesAtOnce()
    {
        QFETCH(QuizMode, mode);
        QFETCH(int, answers);
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        const QPointer<QuestionsViewController> play = openRound(ui, QStringLiteral("science"), mode);
        // The first answer, i = 0, leads to "2/3"; with zero answers the loop is skipped and the
        // round is left untouched.
        for (int i = 0; i < answers; ++i)
            QCOMPARE(answerRightAndGoOn(ui, play), QStringLiteral("%1/3").arg(i + 2));
        ui.key(Qt::Key_Escape);
        // Checked right after the key and again once the round has closed, so a message appearing
        // during the closing would be caught as well.
        QVERIFY(alertTitle(ui).isEmpty());
        QTRY_VERIFY(!play || !play->presentingViewController());
        QVERIFY(alertTitle(ui).isEmpty());
        if (mode == QuizMode::normal)
            QCOMPARE(manager().categoryProgress().value(QStringLiteral("science")).score, 10);
    }

    void survivalKeepsTheFatalAnswerInViewUntilThePlayerAsksForTheResult()
    {
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        auto* play = openRound(ui, QStringLiteral("science"), QuizMode::survival);
        QVERIFY(tapOption(ui, wrong));

        // The wrong choice red with its cross, the right one green with its
        // check, the explanation below, and in Next's place the way to the
        // result; no message over them, however long the player reads.
        QTRY_COMPARE(iconOf(ui, wrong), QStringLiteral("xmark.circle.fill"));
        QCOMPARE(iconOf(ui, right), QStringLiteral("checkmark.circle.fill"));
        QTRY_VERIFY(ui.findVisible(QStringLiteral("explanationLabel")));
        QTRY_COMPARE(shownText(ui, QStringLiteral("nextTitle")), QStringLiteral("Show Result"));
        // A negative check: the whole two seconds must pass without the message coming up by
        // itself.
        QVERIFY(!QTest::qWaitFor([&] { return ui.findVisible(QStringLiteral("infoAlert")) != nullptr; }, 2000));
        QVERIFY(play->isGameOverPending());

        // A tap on the card now changes nothing.
        audio.take();
        // The sounds recorded so far have just been taken, so the empty list expected below covers
        // this tap alone.
        QVERIFY(tapOption(ui, right));
        QCOMPARE(play->score(), 0);
        QCOMPARE(iconOf(ui, right), QStringLiteral("checkmark.circle.fill"));
        QVERIFY(audio.take().isEmpty());

        // Enter works as on Next.
        ui.key(Qt::Key_Return);
        QTRY_VERIFY(ui.findVisible(QStringLiteral("alertTitle")));
        QCOMPARE(shownText(ui, QStringLiteral("alertTitle")), QStringLiteral("🎮 Game Over!"));
        QVERIFY(!ui.findVisible(QStringLiteral("nextButton"))); // nothing stays behind the message
        QCOMPARE(shownText(ui, QStringLiteral("alertMessage")),
                 QStringLiteral("Nice try!\nYou survived 0 questions!\nFinal Score: 0"));
    }

    void escapeDuringThePauseClosesTheRoundWithoutGameOver()
    {
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        manager().setCategory(QStringLiteral("science"), QuizMode::normal);
        manager().updateScore(QStringLiteral("science"), 20, QuizMode::normal);
        // A snapshot of the Classic progress, taken after a score was put in; the Survival round
        // must leave it equal in all the fields that are compared.
        const CategoryProgress before = manager().categoryProgress().value(QStringLiteral("science"));
        UiHarness ui;
        const QPointer<QuestionsViewController> play =
            openRound(ui, QStringLiteral("science"), QuizMode::survival);
        QVERIFY(tapOption(ui, wrong));
        QTRY_COMPARE(iconOf(ui, wrong), QStringLiteral("xmark.circle.fill"));
        QVERIFY(play->isGameOverPending());

        ui.key(Qt::Key_Escape);
        // Tested straight after the key, with no polling: Escape itself has to cancel the pending
        // Game Over, not the later closing of the screen.
        QVERIFY(!play || !play->isGameOverPending());
        QVERIFY(ui.settle());
        QTRY_VERIFY(!play || !play->presentingViewController());
        QCOMPARE(manager().categoryProgress().value(QStringLiteral("science")), before);
        // The pause would be over by now: no message came, nothing was counted.
        QVERIFY(!QTest::qWaitFor([&] { return ui.findVisible(QStringLiteral("alertTitle")) != nullptr; },
                                 2000));
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
    }
};

// Supplies main(). The .moc include after it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestRoundEnds)
#include "tst_roundends.moc"
