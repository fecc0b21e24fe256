/*
 * Plays rounds on the whole play screen in its classic, survival and rapid fire modes and checks
 * texts, messages, sounds, ads, layout and stored progress. A test first sets up its fakes and any
 * earlier progress, then opens a round, because the screen reads that state as it starts. From
 * there it alternates between answering and moving on, each step waiting until the screen shows
 * its result, and finally reads labels, the journals of the fakes or the stored record. Progress,
 * settings, theme and device are shared by the whole process, so they are reset before each test.
 * A right answer is worth 10 points and a wrong one nothing, which explains the expected scores.
 */
#include "Device.h"
#include "HostileSounds.h"
#include "PlayFixture.h"
#include "Theme.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// This category has 25 questions, enough to pass the tenth and the twentieth. The one below has 3,
// so a test can play it to its end.
const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");

// The instance the screen works with too: a test can prepare progress here before a round and read
// the outcome afterwards.
QuestionManager& manager()
{
    return QuestionManager::shared();
}

// Returns a copy, so a record taken before a round keeps its old values while the round changes
// the stored one.
CategoryProgress record(const QString& category)
{
    return manager().categoryProgress().value(category);
}

// In the fixture bank option 0 is always the right answer.
constexpr int right = 0;
// Counted from zero, so this is the option that key 3 chooses in the keyboard test.
constexpr int wrong = 2;
} // namespace

// The helpers return false on failure instead of verifying inside, because a failed QVERIFY leaves
// only the function it stands in. Wrapped in QVERIFY by the caller, a failed step ends the whole
// test.
class TestQuestionsScreen : public QObject
{
    Q_OBJECT

    // Answers the open question and waits until Next is shown.
    bool answer(UiHarness& ui, int option)
    {
        if (!tapOption(ui, option))
            return false;
        return QTest::qWaitFor([&] { return ui.findVisible(QStringLiteral("nextButton")) != nullptr; }, 3000);
    }
    // Needs Next on screen, so a successful answer() comes first. The change of the count, for
    // example from "1/25" to "2/25", is the sign that the next question has arrived.
    bool next(UiHarness& ui, QuestionsViewController* play, const QString& expectedCount)
    {
        ui.tap(ui.findVisible(QStringLiteral("nextButton")));
        return QTest::qWaitFor([&] { return play->questionCountText() == expectedCount; }, 3000);
    }
    // The message on screen: title, then message.
    QStringList shownAlert(UiHarness& ui)
    {
        // When no message comes in time the list is empty and cannot equal the two expected texts,
        // so the comparison in the test fails.
        if (!QTest::qWaitFor([&] { return ui.findVisible(QStringLiteral("alertTitle")) != nullptr; }, 3000))
            return {};
        return {shownText(ui, QStringLiteral("alertTitle")), shownText(ui, QStringLiteral("alertMessage"))};
    }
    // The screen may be deleted once it is dismissed. The QPointer then turns null, which counts
    // as closed, where a plain pointer would be left dangling.
    bool closed(UiHarness& ui, QuestionsViewController* play)
    {
        const QPointer<QuestionsViewController> screen(play);
        return ui.settle() && QTest::qWaitFor([&] { return !screen || !screen->presentingViewController(); }, 3000);
    }

private Q_SLOTS:
    // Runs once, before the first test, and adds a third category to the prepared bank with
    // questions of different heights for the test of the lifeline bar.
    void initTestCase()
    {
        BankFixture& bank = preparePlayBank();
        // Music: questions of one, two and four lines, and options of one
        // and of two lines, each answered card still within a phone's window.
        const QStringList texts = {QStringLiteral("Who?"),
                                   QStringLiteral("Which composer wrote the opera that opens with a storm at sea?"),
                                   QStringLiteral("Which of these instruments, first built in Italy around the year 1700, "
                                                  "lets its player play both softly and loudly by touch alone?")};
        QJsonArray music;
        for (int i = 0; i < texts.size(); ++i) {
            QJsonObject q = BankFixture::question(300 + i, QStringLiteral("music"));
            q.insert(QStringLiteral("questionText"), texts.at(i));
            // Only the second question gets options of its own, two of them long; the other two
            // keep those of the fixture.
            if (i == 1)
                q.insert(QStringLiteral("options"), QJsonArray{QStringLiteral("Richard Wagner, in Dresden"),
                                                                QStringLiteral("Giuseppe Verdi, for the opera house in Cairo"),
                                                                QStringLiteral("Benjamin Britten"), QStringLiteral("Henry Purcell")});
            music.append(q);
        }
        bank.writeFile(QStringLiteral("music"), music);
    }
    // Runs before each test. Some tests switch to the tablet or to the dark appearance and do not
    // switch back, and this keeps them from affecting the next one.
    void init()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
        forgetPlayState();
    }

    // An answer moves the stored position on even when Next was never pressed. An open question is
    // asked again, so closing the screen cannot be used to skip it.
    void classicResumesWhereTheRoundWasClosed_data()
    {
        QTest::addColumn<bool>("answerFirst");
        QTest::addColumn<QString>("questionShownAgain");
        QTest::addColumn<QString>("count");
        QTest::newRow("answered: the next question") << true << "Question 2?" << "2/25";
        QTest::newRow("open: the same question") << false << "Question 1?" << "1/25";
    }
    void classicResumesWhereTheRoundWasClosed()
    {
        QFETCH(bool, answerFirst);
        QFETCH(QString, questionShownAgain);
        QFETCH(QString, count);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::normal);
        QCOMPARE(shownText(ui, QStringLiteral("questionLabel")), QStringLiteral("Question 1?"));
        // The wrong option is chosen on purpose: in the classic mode a wrong answer also uses up
        // the question.
        if (answerFirst)
            QVERIFY(answer(ui, wrong));
        ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        QVERIFY(closed(ui, play));

        play = openRound(ui, science, QuizMode::normal);
        QCOMPARE(shownText(ui, QStringLiteral("questionLabel")), questionShownAgain);
        QCOMPARE(shownText(ui, QStringLiteral("questionCountText")), count);
    }

    // The 40 points are stored before the screen opens, and it has to start from them. One right
    // answer makes 50, both on the label and in the record, with no need to close the round for
    // that.
    void classicStartsFromTheStoredScoreAndStoresEachGain()
    {
        FakeAds ads;
        FakeAudio audio;
        manager().setCategory(science, QuizMode::normal);
        manager().updateScore(science, 40, QuizMode::normal);
        UiHarness ui;
        openRound(ui, science, QuizMode::normal);
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 40"));
        QVERIFY(answer(ui, right));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 50"));
        QCOMPARE(record(science).score, 50);
        QCOMPARE(record(science).attemptedQuestions.size(), 1);
        // take() hands out the journal and empties it, so a later call sees only what came after
        // this one.
        QVERIFY(audio.take().contains(QStringLiteral("play correct_answer")));
        QVERIFY(ads.take().contains(QStringLiteral("log: Current Quiz Mode: normal")));
    }

    // Prepares classic progress with 30 points and one attempted question, plays survival in the
    // same category and expects that progress back unchanged, in memory as well as in the store.
    void survivalEndsAtTheFirstWrongAnswerAndLeavesNoTrace()
    {
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        manager().setCategory(science, QuizMode::normal);
        manager().updateScore(science, 30, QuizMode::normal);
        manager().markQuestionAsAttempted(science, QuizMode::normal);
        manager().moveToNextQuestion(QuizMode::normal);
        manager().saveProgress();
        const CategoryProgress before = record(science);
        // The raw bytes are kept as well, since the record in memory could be restored while the
        // store still held survival's values. They are read after saveProgress, so they include
        // the steps above.
        const QByteArray storedBefore = UserDefaults::standard().dataForKey(QStringLiteral("CategoryProgress")).value();

        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::survival);
        QVERIFY(ads.take().contains(QStringLiteral("log: Current Quiz Mode: survival")));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 0"));
        QVERIFY(!ui.findVisible(QStringLiteral("lifelinesStackView")));
        QVERIFY(!ui.findVisible(QStringLiteral("timerContainerView")));
        // Four right answers bring the count to "5/25" and the score to 4 x 10 = 40. The wrong
        // answer then falls on the fifth question, so four are survived.
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(answer(ui, right));
            QVERIFY(next(ui, play, QStringLiteral("%1/25").arg(n + 1)));
        }
        // Throws away the sounds of the right answers, so the exact comparison below sees only the
        // sound of the wrong one.
        audio.take();
        QVERIFY(tapOption(ui, wrong));
        QCOMPARE(audio.take(), QStringList{QStringLiteral("play wrong_answer")});
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        ui.tap(ui.findVisible(QStringLiteral("nextButton"))); // "Show Result"
        QCOMPARE(shownAlert(ui), QStringList({QStringLiteral("🎮 Game Over!"),
                                              QStringLiteral("Nice try!\nYou survived 4 questions!\nFinal Score: 40\nNew best: 40!")}));
        // The end of a survival round brings no sound of its own, unlike a completed category in
        // the classic mode.
        QVERIFY(audio.take().isEmpty());
        QVERIFY(!ui.findVisible(QStringLiteral("nextButton")));

        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton"))); // "OK"
        QVERIFY(closed(ui, play));
        QCOMPARE(record(science), before);
        QCOMPARE(UserDefaults::standard().dataForKey(QStringLiteral("CategoryProgress")).value(), storedBefore);
        // Confirming the result counts the round although the category was not finished. A
        // survival round ended from the close button is not counted.
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), 1);
    }

    // In a wide window the card keeps a readable width, centred; phone and
    // tablet windows keep theirs.
    void theCardKeepsAReadableWidthCentred_data()
    {
        // Up to a limit the card is the window less 40 points: 393 - 40 = 353, 820 - 40 = 780 and
        // 1180 - 40 = 1140. At 1920 that would be 1880, so the limits apply: 860 in the phone
        // layout and 1140 in the tablet layout.
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<qreal>("cardWidth");
        QTest::newRow("phone") << QSize(393, 852) << false << 353.0;
        QTest::newRow("tablet") << QSize(820, 1180) << true << 780.0;
        QTest::newRow("tablet landscape") << QSize(1180, 820) << true << 1140.0;
        QTest::newRow("maximized at 1920 x 1080") << QSize(1920, 1080) << false << 860.0;
        QTest::newRow("tablet layout maximized") << QSize(1920, 1080) << true << 1140.0;
    }
    void theCardKeepsAReadableWidthCentred()
    {
        QFETCH(QSize, windowSize);
        QFETCH(bool, tablet);
        QFETCH(qreal, cardWidth);
        FakeAds ads;
        FakeAudio audio;
        // The idiom has to be set before the screen is opened; a wide window alone does not make
        // it a tablet, as the row with 1920 and the phone layout shows.
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(windowSize);
        openRound(ui, science, QuizMode::normal);
        QQuickItem* card = ui.findVisible(QStringLiteral("questionView"));
        QVERIFY(card);
        const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QCOMPARE(box.width(), cardWidth);
        QCOMPARE(box.center().x(), windowSize.width() / 2.0);
        // The options stay inside the card, the lifelines and Next under it, centred too.
        for (int i = 0; optionButton(ui, i); ++i) {
            // The loop ends at the first index without a button, so it fits any number of options.
            QQuickItem* option = optionButton(ui, i);
            const QRectF optionBox = option->mapRectToScene(QRectF(0, 0, option->width(), option->height()));
            QVERIFY(box.contains(optionBox));
        }
        QQuickItem* lifelines = ui.findVisible(QStringLiteral("lifelinesStackView"));
        const QRectF lifelineBox = lifelines->mapRectToScene(QRectF(0, 0, lifelines->width(), lifelines->height()));
        QVERIFY(qAbs(lifelineBox.center().x() - windowSize.width() / 2.0) < 1);
    }

    // A 100 MB store (a key the game does not know planted in it): every
    // answer is still saved, and the screen's thread never stops for a write:
    // a 2 ms timer ticking through the answers never waits long.
    void answersWithAHugeStoreHoldNoFrame()
    {
        FakeAds ads;
        FakeAudio audio;
        UserDefaults& store = UserDefaults::standard();
        const QString planted = QStringLiteral("SomethingElse");
        store.setObject(QByteArray(100 * 1024 * 1024, 'x'), planted);
        // The planted value has to be on disk before the round begins, or its own write would be
        // counted and timed along with those of the answers.
        store.waitForWrites();
        // Runs however the test ends, so the 100 MB do not stay in the store for the tests that
        // follow.
        auto forget = qScopeGuard([&] {
            store.removeObjectForKey(planted);
            store.waitForWrites();
        });
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::normal);
        QElapsedTimer clock;
        qint64 longestWait = 0;
        qint64 lastTick = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        // A tick can only arrive when the event loop is free, so a long gap between two ticks
        // means something held the thread. Ticks at 2, 4 and 54 ms give a longest wait of 50 ms.
        connect(&ticks, &QTimer::timeout, this, [&] {
            const qint64 now = clock.nsecsElapsed();
            longestWait = std::max(longestWait, now - lastTick);
            lastTick = now;
        });
        const qint64 writesBefore = store.writeCount();
        // The clock starts before the timer, because each tick reads it and the first gap is
        // measured from its zero.
        clock.start();
        ticks.start(2);
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(answer(ui, right));
            QVERIFY(next(ui, play, QStringLiteral("%1/25").arg(n + 1)));
        }
        // Stopped before waiting for the writes: that wait may block this thread and is not part
        // of what is measured.
        ticks.stop();
        store.waitForWrites();
        // Read only after the wait, when writes made in the background have been finished.
        QVERIFY(store.writeCount() > writesBefore);
        QCOMPARE(record(science).score, 50);
        // The limit is 150 ms in nanoseconds; dividing by 1e6 gives the milliseconds of the
        // message.
        QVERIFY2(longestWait < 150'000'000, qPrintable(QStringLiteral("the event loop waited %1 ms").arg(longestWait / 1e6)));
    }

    // Leaves survival in the middle of a round, where no result is shown. The classic record must
    // come back here too, and the round must not count as completed.
    void closingASurvivalRoundRestoresTheProgress()
    {
        FakeAds ads;
        FakeAudio audio;
        manager().setCategory(science, QuizMode::normal);
        manager().updateScore(science, 20, QuizMode::normal);
        const CategoryProgress before = record(science);
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::survival);
        QVERIFY(answer(ui, right));
        QVERIFY(next(ui, play, QStringLiteral("2/25")));
        ui.key(Qt::Key_Escape);
        // The round has an answer: it asks first, and "End Round" closes it.
        QTRY_VERIFY(ui.findVisible(QStringLiteral("alertAction_1")));
        // Lets the message come to rest before its button is tapped, since the tap is aimed at
        // where the button is.
        QVERIFY(ui.settle());
        ui.tap(ui.findVisible(QStringLiteral("alertAction_1")));
        QVERIFY(closed(ui, play));
        QCOMPARE(record(science), before);
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
    }

    // Follows one round through the stages of the clock: at 11 seconds nothing warns yet, at 10
    // the pulses begin, at 8 the ticking sound starts, and at 0 the round ends by itself.
    void rapidFireCountsDownToTheEndOfTheRound()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::rapidFire);
        QSignalSpy pulses(play, &QuestionsViewController::timerPulsed);
        QQuickItem* box = ui.findVisible(QStringLiteral("timerContainerView"));
        QVERIFY(box);
        QQuickItem* label = ui.findVisible(QStringLiteral("timerLabel"));
        QCOMPARE(label->property("text").toString(), QStringLiteral("60"));
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 24);
        QVERIFY(play->isTimerRunning());

        // A wrong answer gives nothing and the round goes on.
        QVERIFY(answer(ui, wrong));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 0"));
        QVERIFY(next(ui, play, QStringLiteral("2/25")));
        QVERIFY(answer(ui, right));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        audio.take();

        // Drives the countdown by hand, so the test does not wait a minute. It goes by the
        // remaining time and not by a number of ticks, so a second already taken by the running
        // timer is not taken again.
        const auto tickTo = [&](int seconds) {
            while (play->remainingTime() > seconds)
                play->countdownTick();
        };
        tickTo(11);
        QCOMPARE(label->property("text").toString(), QStringLiteral("11"));
        QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(label->parentItem()->property("border").value<QObject*>()->property("color").value<QColor>(),
                 Theme::instance()->separator());
        QCOMPARE(pulses.size(), 0);
        QVERIFY(!audio.take().contains(QStringLiteral("play clock_ticking_sound")));
        // Passes 10 and 9, one pulse each, which makes the two pulses expected below. The ticking
        // sound is still absent at this point.
        tickTo(9);
        // The last ten seconds: white digits (readable on the red pulse) in a red ring.
        QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(label->parentItem()->property("border").value<QObject*>()->property("color").value<QColor>(),
                 Theme::instance()->systemRed());
        QCOMPARE(pulses.size(), 2);
        QVERIFY(!audio.take().contains(QStringLiteral("play clock_ticking_sound")));
        QTRY_VERIFY(box->scale() > 1.05); // the pulse swells the box
        tickTo(8);
        QCOMPARE(audio.take(), QStringList{QStringLiteral("play clock_ticking_sound")});
        tickTo(0);
        QVERIFY(!play->isTimerRunning());
        // Both answers count as answered, the wrong one too, but only the right one scored.
        QCOMPARE(shownAlert(ui), QStringList({QStringLiteral("🎮 Game Over!"),
                                              QStringLiteral("Nice try!\nYou answered 2 questions\nFinal Score: 10\nNew best: 10!")}));
        QCOMPARE(audio.take().last(), QStringLiteral("stop clock_ticking_sound"));
    }

    void leavingRapidFireStopsTheTicking()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::rapidFire);
        // At 5 seconds the ticking, which began at 8, is playing, so there is something to stop.
        while (play->remainingTime() > 5)
            play->countdownTick();
        audio.take();
        // No question has been answered, so the round closes without asking first. The sound has
        // to stop on the tap itself, not when the screen is finally gone.
        ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        QVERIFY(audio.take().contains(QStringLiteral("stop clock_ticking_sound")));
        QVERIFY(closed(ui, play));
    }

    // Three right answers make 30 points. Running out of questions leaves out the "Nice try!" line
    // that a wrong answer in survival or the end of the clock puts first.
    void theLastQuestionEndsSurvivalAndRapidFire_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("survival") << QuizMode::survival << "You survived 3 questions!\nFinal Score: 30\nNew best: 30!";
        QTest::newRow("rapid fire") << QuizMode::rapidFire << "You answered 3 questions\nFinal Score: 30\nNew best: 30!";
    }
    void theLastQuestionEndsSurvivalAndRapidFire()
    {
        QFETCH(QuizMode, mode);
        QFETCH(QString, message);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, history, mode);
        for (int n = 1; n <= 2; ++n) {
            QVERIFY(answer(ui, right));
            QVERIFY(next(ui, play, QStringLiteral("%1/3").arg(n + 1)));
        }
        // The last answer is not followed by next(): there is no further question, so Next opens
        // the message and the count stays at "3/3".
        QVERIFY(answer(ui, right));
        ui.tap(ui.findVisible(QStringLiteral("nextButton")));
        QCOMPARE(shownAlert(ui), QStringList({QStringLiteral("🎮 Game Over!"), message}));
        QCOMPARE(shownText(ui, QStringLiteral("questionCountText")), QStringLiteral("3/3"));
        QVERIFY(!play->isTimerRunning()); // no second message over this one
        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton")));
        QVERIFY(closed(ui, play));
    }

    void classicShowsTheSeventhOfTwentyFive()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::normal);
        QCOMPARE(shownText(ui, QStringLiteral("questionCountText")), QStringLiteral("1/25"));
        // n is the question reached after the answer. For odd n, that is 3, 5 and 7, the answer is
        // right, which gives 3 x 10 = 30; the three wrong ones cost nothing and do not end the
        // round.
        for (int n = 2; n <= 7; ++n) {
            QVERIFY(answer(ui, n % 2 ? right : wrong));
            QVERIFY(next(ui, play, QStringLiteral("%1/25").arg(n)));
        }
        QCOMPARE(shownText(ui, QStringLiteral("questionLabel")), QStringLiteral("Question 7?"));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 30"));
    }

    // Plays from question 1 to 21 and checks the total of shown interstitials on both sides of the
    // tenth and the twentieth.
    void classicAsksForAnInterstitialAtEveryTenthQuestion()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::normal);
        // An interstitial can only be shown once it is loaded, and the fake network finishes a
        // load only when told to.
        QVERIFY(ads.display->finishLoad()); // the screen's own interstitial, loaded at start
        const auto presents = [&] {
            return ads.journal->filter(QStringLiteral("interstitial.present QuestionsViewController")).size();
        };
        // The expected values are running totals, not shows per question: 0 at 9, 1 at 10, still 1
        // at 11 and 19, then 2 at 20 and 21. The neighbours prove that an ad comes neither early
        // nor twice.
        const QList<int> watched = {9, 10, 11, 19, 20, 21};
        const QList<int> expected = {0, 1, 1, 1, 2, 2};
        for (int n = 2; n <= 21; ++n) {
            QVERIFY(answer(ui, right));
            QVERIFY(next(ui, play, QStringLiteral("%1/25").arg(n)));
            // Only the watched questions pay for the wait, which would otherwise be added to all
            // twenty steps.
            if (const qsizetype at = watched.indexOf(n); at >= 0) {
                QTest::qWait(AppConstants::presentationDelay + 200); // a request shows after half a second
                QCOMPARE(presents(), expected.at(at));
                // A shown interstitial is used up: the network serves the loads asked for since.
                while (ads.display->finishLoad()) {
                }
            }
        }
    }

    // Finishes the category, opens it again and starts over. The first end is celebrated and
    // counted; the second opening finds nothing left and offers the choice at once, with the 30
    // points still stored.
    void aFinishedCategoryCanBePlayedAgain()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, history, QuizMode::normal);
        for (int n = 2; n <= 3; ++n) {
            QVERIFY(answer(ui, right));
            QVERIFY(next(ui, play, QStringLiteral("%1/3").arg(n)));
        }
        QVERIFY(answer(ui, right));
        // Drops the sounds of the answers, so that the completion sound can be compared as the
        // only entry.
        audio.take();
        ui.tap(ui.findVisible(QStringLiteral("nextButton")));
        QCOMPARE(shownAlert(ui), QStringList({QStringLiteral("Category Completed"),
                                              QStringLiteral("Congratulations!\n\nYou've completed all questions in this category!")}));
        QCOMPARE(audio.take(), QStringList{QStringLiteral("play category_completed")});
        QCOMPARE(ui.findVisible(QStringLiteral("primaryButton"))->property("title").toString(), QStringLiteral("Ok"));
        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton")));
        QVERIFY(closed(ui, play));
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), 1);

        // Opened again, nothing is left: play again from the start, or leave.
        play = openRound(ui, history, QuizMode::normal);
        QCOMPARE(shownAlert(ui), QStringList({QStringLiteral("🎮 No More Questions Left!"),
                                              QStringLiteral("Final Score: 30\n\nWould you like to play again?")}));
        QCOMPARE(ui.findVisible(QStringLiteral("secondaryButton"))->property("title").toString(), QStringLiteral("Cancel"));
        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton"))); // "Play Again"
        QTRY_VERIFY(!ui.findVisible(QStringLiteral("alertTitle")));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 0"));
        QCOMPARE(shownText(ui, QStringLiteral("questionCountText")), QStringLiteral("1/3"));
        QCOMPARE(shownText(ui, QStringLiteral("questionLabel")), QStringLiteral("Question 100?"));
        // Playing again resets the whole record to that of an untouched category with three
        // questions, not just the score on screen.
        QCOMPARE(record(history), CategoryProgress::fresh(3));
    }

    // Each round ends at its first wrong answer, the shortest way to a confirmed result. The
    // request comes in the third round and is not repeated in the fourth, so the total stays at 1
    // while the count of rounds goes on to 4.
    void theThirdConfirmedRoundAsksForAReview()
    {
        FakeAds ads;
        FakeAudio audio;
        FakeServices services;
        UiHarness ui;
        for (int round = 1; round <= 4; ++round) {
            auto* play = openRound(ui, history, QuizMode::survival);
            // Empties the log after opening, so the check below looks only at what the end of this
            // round wrote.
            ads.take();
            QVERIFY(tapOption(ui, wrong));
            QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
            ui.tap(ui.findVisible(QStringLiteral("nextButton"))); // "Show Result"
            QVERIFY(!shownAlert(ui).isEmpty());
            QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton")));
            QVERIFY(closed(ui, play));
            const bool third = round == 3;
            QCOMPARE(ads.take().contains(QStringLiteral("log: Would show rating prompt here - Completed count: 3")), third);
            QCOMPARE(services.storeReview->requests, round >= 3 ? 1 : 0);
            QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), round);
        }
    }

    void aMissingSoundOnlySilencesIt()
    {
        FakeAds ads;
        FakeAudio audio;
        const QString path = Bundle::main().resourceDirectory() + QStringLiteral("/wrong_answer.wav");
        // Moved away before the screen opens, so the file is missing for the whole round.
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
        UiHarness ui;
        openRound(ui, science, QuizMode::normal);
        QVERIFY(answer(ui, wrong));
        // Put back before the checks below, so that a failure in one of them does not leave the
        // sound missing for later tests.
        QVERIFY(QFile::rename(path + QStringLiteral(".away"), path));
        // With the file missing, not even a play request reaches the output, while both marks
        // below still appear.
        QVERIFY(audio.take().isEmpty());
        QCOMPARE(ui.find(QStringLiteral("optionIcon"), optionButton(ui, right))->isVisible(), true);
        QCOMPARE(ui.find(QStringLiteral("optionIcon"), optionButton(ui, wrong))->isVisible(), true);
    }

    // A bank's sounds that would cost gigabytes (a 200 MB sparse WAV, a
    // free-format MP3 of hours of sound) stay silent through the game's own
    // sound output, each with one warning, and the round goes on.
    void aHostileSoundOnlySilencesIt()
    {
        FakeAds ads;
        const QString folder = Bundle::main().resourceDirectory();
        const QString wrongSound = folder + QStringLiteral("/wrong_answer.wav");
        const QString rightSound = folder + QStringLiteral("/correct_answer.mp3");
        // Puts small files back in place of the large ones, also when a check ends the test early.
        const auto restore = qScopeGuard([&] {
            HostileSounds::writeFile(wrongSound, "sound");
            HostileSounds::writeFile(rightSound, "sound");
        });
        QVERIFY(HostileSounds::writeSparseWave(wrongSound));
        QVERIFY(HostileSounds::writeFile(rightSound, HostileSounds::freeFormatMp3()));
        // Set up before the round starts, so that the first warning is caught.
        WarningCounter warnings(QStringLiteral("stays silent"));
        // A peak never goes down, so memory that was taken only briefly while a sound was being
        // opened still shows in the difference at the end.
        const long memoryBefore = HostileSounds::peakMemoryMb();
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::normal);

        QVERIFY(answer(ui, wrong));
        // The refusal may come some time after the answer, so the warning is waited for. It has to
        // name both the file and the reason.
        QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 1, 10000);
        QVERIFY2(warnings.last().contains(wrongSound) && warnings.last().contains(u"larger than 32 MB"),
                 qPrintable(warnings.last()));
        QVERIFY(next(ui, play, QStringLiteral("2/25")));
        QVERIFY(answer(ui, right));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 2, 10000);
        QVERIFY2(warnings.last().contains(rightSound) && warnings.last().contains(u"free-format MP3"),
                 qPrintable(warnings.last()));
        QVERIFY(next(ui, play, QStringLiteral("3/25")));
        QVERIFY(answer(ui, wrong)); // the sound refused already: silent, and said once
        QCOMPARE(warnings.count(), 2);
        QVERIFY(next(ui, play, QStringLiteral("4/25")));
        // Less than 64 MB may be added, far below the 200 MB that loading the WAV whole would
        // take.
        const long grown = HostileSounds::peakMemoryMb() - memoryBefore;
        QVERIFY2(grown < 64, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
    }

    // Key 1 chooses option 0 and key 3 option 2. Return goes on to the next question, and Escape
    // leaves a classic round without asking, even with answers given.
    void theKeyboardPlaysARound()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, science, QuizMode::normal);
        QTRY_VERIFY(optionButton(ui, 0) && optionButton(ui, 0)->height() > 0);
        ui.key(Qt::Key_Space); // Next is not shown: nothing happens
        QCOMPARE(play->questionCountText(), QStringLiteral("1/25"));
        ui.key(Qt::Key_1);
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        ui.key(Qt::Key_3); // answered: later keys choose nothing
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        ui.key(Qt::Key_Return);
        QTRY_COMPARE(play->questionCountText(), QStringLiteral("2/25"));
        ui.key(Qt::Key_3);
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        ui.key(Qt::Key_Escape);
        QVERIFY(closed(ui, play));
        // The index counts from zero: questions 0 and 1 are answered, so 2 is the next to ask
        // although Next was not pressed for it.
        QCOMPARE(record(science).currentQuestionIndex, 2); // the answered question counts
    }

    void layoutOnPhoneAndTablet_data()
    {
        // A lifeline and the close button are square, so one number gives both their sides. Next
        // has a width and a height of its own.
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("lifeline");
        QTest::addColumn<QSizeF>("next");
        QTest::addColumn<int>("close");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("categoryHeight");
        QTest::newRow("phone") << false << 100 << QSizeF(200, 50) << 30 << 16 << 36;
        QTest::newRow("tablet") << true << 150 << QSizeF(300, 80) << 70 << 32 << 50;
    }
    void layoutOnPhoneAndTablet()
    {
        QFETCH(bool, tablet);
        QFETCH(int, lifeline);
        // This variable hides the helper of the same name, so next() cannot be called inside this
        // test.
        QFETCH(QSizeF, next);
        QFETCH(int, close);
        QFETCH(int, spacing);
        QFETCH(int, categoryHeight);
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        FakeAds ads;
        FakeAudio audio;
        // The window takes the screen size of the idiom set above, so the order of these lines
        // matters.
        UiHarness ui(Device::screenSize());
        openRound(ui, science, QuizMode::normal);
        QQuickItem* fifty = ui.findVisible(QStringLiteral("fiftyFiftyButton"));
        QQuickItem* dip = ui.findVisible(QStringLiteral("doubleDipButton"));
        QCOMPARE(QSizeF(fifty->width(), fifty->height()), QSizeF(lifeline, lifeline));
        // The gap runs from the right edge of one button to the left edge of the other: on a
        // phone, a button from 0 to 100 puts the second at 116.
        QCOMPARE(dip->x() - (fifty->x() + fifty->width()), spacing);
        QQuickItem* closeButton = ui.findVisible(QStringLiteral("closeButton"));
        QCOMPARE(QSizeF(closeButton->width(), closeButton->height()), QSizeF(close, close));
        QCOMPARE(ui.findVisible(QStringLiteral("categoryLabel"))->height(), categoryHeight);
        QCOMPARE(shownText(ui, QStringLiteral("categoryText")), QStringLiteral("Science   "));
        QCOMPARE(ui.findVisible(QStringLiteral("scoreLabel"))->y(), 20);

        QVERIFY(answer(ui, right));
        QQuickItem* nextButton = ui.findVisible(QStringLiteral("nextButton"));
        QCOMPARE(QSizeF(nextButton->width(), nextButton->height()), next);
        // Next takes the lifeline bar's place, 20 points higher; the bar fades out.
        QQuickItem* bar = ui.find(QStringLiteral("lifelinesStackView"));
        // Centres are compared because the two need not be equally tall. With the bar centred at
        // 700, Next is centred at 680.
        QCOMPARE(nextButton->y() + nextButton->height() / 2, bar->y() + bar->height() / 2 - 20);
        QTRY_VERIFY(!bar->isVisible());
    }

    // Questions short and long leave the lifeline bar where it was: the
    // player finds it in one place every time the content fits the window.
    void theLifelineBarStaysInPlace()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        QuestionManager::shared().setCategory(QStringLiteral("music"), QuizMode::normal);
        // Starts the category from its first question, so the loop below meets all three in order.
        QuestionManager::shared().resetProgress(QStringLiteral("music"));
        auto* play = openRound(ui, QStringLiteral("music"), QuizMode::normal);
        QList<qreal> barTops;
        for (int question = 1; question <= 3; ++question) {
            QTRY_COMPARE(play->questionCountText(), QStringLiteral("%1/3").arg(question));
            QTRY_VERIFY(ui.findVisible(QStringLiteral("lifelinesStackView")));
            QQuickItem* bar = ui.findVisible(QStringLiteral("lifelinesStackView"));
            // The bar faded out when the previous question was answered, so it has to be fully
            // back before it is measured.
            QTRY_COMPARE(bar->opacity(), 1.0);
            QVERIFY(waitUntilSteady(ui, [&] { return bar; }));
            // The last button shows whether the card has finished its layout. Read any earlier,
            // the position of the bar could still be on its way.
            QVERIFY(waitUntilSteady(ui, [&] { return optionButton(ui, 3); }));
            barTops.append(bar->mapToScene({0, 0}).y());
            QVERIFY(answer(ui, right));
            // After the third question there is no further count to wait for.
            if (question < 3)
                QVERIFY(next(ui, play, QStringLiteral("%1/3").arg(question + 1)));
        }
        QCOMPARE(barTops.at(1), barTops.at(0));
        QCOMPARE(barTops.at(2), barTops.at(0));
    }

    // The colours are names of theme properties. The second row spells the category with a capital
    // letter and must still get its gradient.
    void theBackgroundAndLabelsFollowTheCategoryAndAppearance_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("science") << science << lines({"systemBlue", "systemCyan"});
        QTest::newRow("history, any case") << QStringLiteral("History") << lines({"systemBrown", "systemOrange"});
        QTest::newRow("literature") << QStringLiteral("literature") << lines({"systemGray", "systemGray2"});
    }
    void theBackgroundAndLabelsFollowTheCategoryAndAppearance()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, colours);
        QCOMPARE(QuestionsViewController::gradientColors(category), colours);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        openRound(ui, category, QuizMode::normal);
        QQuickItem* gradient = ui.findVisible(QStringLiteral("categoryGradient"));
        Theme* theme = Theme::instance();
        // Turns the name into the theme's present colour, so the test follows the theme instead of
        // repeating its values.
        QCOMPARE(gradient->property("startColor").value<QColor>(), theme->property(qPrintable(colours.at(0))).value<QColor>());
        QCOMPARE(gradient->property("endColor").value<QColor>(), theme->property(qPrintable(colours.at(1))).value<QColor>());

        QQuickItem* label = ui.findVisible(QStringLiteral("categoryLabel"));
        QColor light = theme->systemBackground();
        light.setAlphaF(0.8f);
        // Compared as 8 bit channels, where an opacity of 0.8 is 204. QColor itself keeps finer
        // steps, in which two equal looking colours can differ.
        QCOMPARE(label->property("color").value<QColor>().rgba(), light.rgba());
        // Switched while the screen is open: the label has to follow without a new round.
        theme->setAppearance(Theme::Appearance::dark);
        QColor dark = theme->systemGray();
        dark.setAlphaF(0.3f);
        QCOMPARE(label->property("color").value<QColor>().rgba(), dark.rgba());
    }

    // The category's gradient runs from the top left corner to the bottom
    // right one, under the dark appearance's scrim, as the player sees it.
    void theGradientFillsTheScreenCornerToCorner_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theGradientFillsTheScreenCornerToCorner()
    {
        QFETCH(bool, dark);
        Theme* theme = Theme::instance();
        theme->setAppearance(dark ? Theme::Appearance::dark : Theme::Appearance::light);
        const auto lightAgain = qScopeGuard([theme] { theme->setAppearance(Theme::Appearance::light); });
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        openRound(ui, science, QuizMode::normal);
        const QImage shown = ui.quickWindow()->grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal w = ui.quickWindow()->width();
        const qreal h = ui.quickWindow()->height();
        // One pixel per point is assumed below. On a display with a scale of 2 the picture would
        // be twice as large, and the test stops here instead of reading the wrong places.
        QCOMPARE(shown.size(), QSize(qRound(w), qRound(h)));
        // The colour at a point of the window: its share of the way along
        // the diagonal, the scrim over it.
        const auto expected = [&](qreal x, qreal y) {
            // Projects the point onto the diagonal: 0 at the top left, 1 at the bottom right and
            // 0.5 in the middle. In a window of 300 by 400 the top right corner gives 300 x 300 /
            // (300 x 300 + 400 x 400) = 0.36.
            const qreal t = std::clamp((x * w + y * h) / (w * w + h * h), 0.0, 1.0);
            const QColor from = theme->systemBlue();
            const QColor to = theme->systemCyan();
            const QColor scrim = theme->playScrim();
            // Mixes the two gradient colours first and lays the scrim over the result. From 0 to 1
            // at t = 0.5 under a black scrim of opacity 0.2 this gives 0.5 x 0.8 x 255 = 102.
            const auto mix = [&](qreal a, qreal b, qreal s) {
                const qreal under = a + (b - a) * t;
                return (s * scrim.alphaF() + under * (1 - scrim.alphaF())) * 255;
            };
            return std::array<qreal, 3>{mix(from.redF(), to.redF(), scrim.redF()),
                                        mix(from.greenF(), to.greenF(), scrim.greenF()),
                                        mix(from.blueF(), to.blueF(), scrim.blueF())};
        };
        // Beside the card and clear of the banner: the left edge down its
        // height, and the bottom right corner.
        for (const QPointF point : {QPointF(2, h * 0.3), QPointF(2, h * 0.6), QPointF(w - 3, h - 3)}) {
            const QRgb pixel = shown.pixel(point.toPoint());
            // A pixel is coloured for its centre, half a point in from its corner.
            const auto want = expected(point.x() + 0.5, point.y() + 0.5);
            const int got[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            // Each channel may be off by 3 of 255, which leaves room for rounding in the drawing.
            for (int c = 0; c < 3; ++c)
                QVERIFY2(std::abs(got[c] - want[c]) <= 3,
                         qPrintable(QStringLiteral("at %1,%2 channel %3: %4, not %5")
                                        .arg(point.x()).arg(point.y()).arg(c).arg(got[c]).arg(want[c])));
        }
    }

    void survivalPlacesTheScoreBelowTheHiddenCountdown()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        openRound(ui, science, QuizMode::survival);
        // The sum is 76, against 20 in the classic mode: the countdown is not visible in survival,
        // but the room for it is still kept above the score.
        QCOMPARE(ui.findVisible(QStringLiteral("scoreLabel"))->y(), 20 + 40 + 16);
    }
};

QTEST_MAIN(TestQuestionsScreen)
#include "tst_questionsscreen.moc"
