/*
 * Drives the quiz through its real screens to check review rounds and the answer records they are
 * built from. Tests seed PlayerRecords directly, open a round with openRound, then tap through the
 * UI harness and compare both the labels on screen and the records left behind. The question bank
 * is prepared once, while play state is reset before each test because the records, the question
 * manager and the user defaults are shared by the whole process. One data-driven test also plays
 * the ordinary modes, since their answers must reach the same records.
 */
#include "Device.h"
#include "PlayFixture.h"
#include "PlayerRecords.h"
#include "QuizModeViewController.h"
#include "Theme.h"

#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML plugins need an explicit reference; without these imports the linker can
// drop them and their QML modules would not load.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");

// In the play bank option 0 is always the right answer.
constexpr int right = 0;
// Any option but 0 counts as wrong, as long as each question used here has an option 2.
constexpr int wrong = 2;

QuestionManager& manager()
{
    return QuestionManager::shared();
}

PlayerRecords& records()
{
    return PlayerRecords::shared();
}

// Leaves `ids` of science answered wrong last, as earlier rounds would have.
void missScience(const QList<qint64>& ids)
{
    // The last argument is the answer time, made distinct per id: 9 is stamped 1009 and 4 is
    // stamped 1004.
    for (const qint64 id : ids)
        records().recordAnswer(science, QuizMode::survival, id, false, 1000 + id);
}

// Stored progress for science as a Classic player would have left it.
QByteArray storeScienceProgress()
{
    // Selects the category before its progress map is read, changed and stored.
    manager().setCategory(science, QuizMode::normal);
    ProgressMap map = manager().categoryProgress();
    map[science] = {3, 30, 25, {1, 2, 3}};
    const QByteArray bytes = encodeProgressMap(map);
    // The same bytes go to the defaults and, through loadProgress, into the manager, so a test can
    // later check the stored copy and the one in memory against a single starting point.
    UserDefaults::standard().setObject(bytes, QStringLiteral("CategoryProgress"));
    manager().loadProgress();
    return bytes;
}

QString alertTitle(UiHarness& ui)
{
    return shownText(ui, QStringLiteral("alertTitle"));
}
} // namespace

// A review round: only the category's mistakes, until each is answered right.
class TestReview : public QObject
{
    Q_OBJECT

    // Answers the open question and taps Next once it shows.
    bool answerAndGoOn(UiHarness& ui, int option)
    {
        // Failure is returned rather than asserted here, because QVERIFY would leave only this
        // helper; the calling test wraps the result and stops itself.
        if (!tapOption(ui, option))
            return false;
        if (!QTest::qWaitFor([&] { return ui.findVisible(QStringLiteral("nextButton")) != nullptr; }, 3000))
            return false;
        ui.tap(ui.findVisible(QStringLiteral("nextButton")));
        return true;
    }

    // Waits until the card shows `question` with `count` in the count label.
    bool shows(UiHarness& ui, QuestionsViewController* play, const QString& question, const QString& count)
    {
        // Question and count must match in the same poll. The count alone can't show that the card
        // moved on: after a wrong answer to question 4 the label reads "1/2" for question 9 too.
        const bool shown = QTest::qWaitFor([&] {
            return shownText(ui, QStringLiteral("questionLabel")) == question && play->questionCountText() == count;
        }, 3000);
        if (!shown)
            qWarning("the card shows \"%s\" at %s", qPrintable(shownText(ui, QStringLiteral("questionLabel"))),
                     qPrintable(play->questionCountText()));
        return shown;
    }

private Q_SLOTS:
    void initTestCase() { preparePlayBank(); }
    // Qt Test runs this before each test function and each data row. The exact counts below rely
    // on it, as a mistake left by one test would lengthen the next review round.
    void init()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
        forgetPlayState();
    }

    void playsOnlyTheMistakesUntilEachIsAnsweredRight()
    {
        missScience({9, 4});
        records().recordAnswer(science, QuizMode::normal, 5, true, 2000); // answered right: not a mistake
        const QByteArray progress = storeScienceProgress();
        // Locals are destroyed in reverse order, so declaring the fakes before the harness keeps
        // them alive until the harness is gone.
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        // The controller is deleted after dismissal, so a QPointer is needed: it turns null where
        // a raw pointer would dangle.
        const QPointer<QuestionsViewController> play = openRound(ui, science, QuizMode::review);

        // Bank order; no lifelines, no countdown.
        QVERIFY(shows(ui, play, QStringLiteral("Question 4?"), QStringLiteral("1/2")));
        QVERIFY(play->areLifelinesHidden());
        QVERIFY(!play->isTimerVisible());
        QVERIFY(!play->isTimerRunning());

        // Wrong again: it stays a mistake and comes back after the others.
        QVERIFY(answerAndGoOn(ui, wrong));
        // The first number moves on only with a right answer: still 1 after the miss on question
        // 4, then 2 once question 9 is answered right.
        QVERIFY(shows(ui, play, QStringLiteral("Question 9?"), QStringLiteral("1/2")));
        QCOMPARE(records().missedQuestionIds(science), (QList<qint64>{4, 9}));
        // Right: cleared from the list at once.
        QVERIFY(answerAndGoOn(ui, right));
        QCOMPARE(records().missedQuestionIds(science), QList<qint64>{4});
        QVERIFY(shows(ui, play, QStringLiteral("Question 4?"), QStringLiteral("2/2")));
        QVERIFY(answerAndGoOn(ui, right));
        QTRY_COMPARE(alertTitle(ui), QStringLiteral("✅ All Mistakes Cleared!"));
        QCOMPARE(shownText(ui, QStringLiteral("alertMessage")),
                 QStringLiteral("Every question you missed in this category has been answered right."));
        QCOMPARE(records().missedCount(science), 0);
        // Three answers: the seeded miss, the wrong one and the right one in this round. Only the
        // last counts as right.
        QCOMPARE(records().questionRecord(science, 4)->timesAnswered, 3);
        QCOMPARE(records().questionRecord(science, 4)->timesRight, 1);

        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton")));
        QTRY_VERIFY(!play || !play->presentingViewController()); // deleted once dismissed
        QVERIFY(ui.settle());

        // The category's stored progress and score, and the completion
        // counter, are as they were; no interstitial was asked for or shown.
        UserDefaults::standard().waitForWrites();
        QCOMPARE(UserDefaults::standard().dataForKey(QStringLiteral("CategoryProgress")), std::optional(progress));
        QCOMPARE(manager().categoryProgress().value(science).score, 30);
        QCOMPARE(UserDefaults::standard().integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
        QVERIFY2(ads.journal->filter(QStringLiteral("interstitial")).isEmpty(),
                 qPrintable(ads.journal->join(u'\n')));
    }

    void closingKeepsWhatIsLeft()
    {
        missScience({2, 3});
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        const QPointer<QuestionsViewController> play = openRound(ui, science, QuizMode::review);
        QVERIFY(shows(ui, play, QStringLiteral("Question 2?"), QStringLiteral("1/2")));
        QVERIFY(tapOption(ui, right));
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        // Closes with the answer given but Next not tapped, so question 2 must already have been
        // cleared when its option was tapped.
        ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        QTRY_VERIFY(!play || !play->presentingViewController()); // deleted once dismissed
        QCOMPARE(records().missedQuestionIds(science), QList<qint64>{3});
        QVERIFY(ads.journal->filter(QStringLiteral("interstitial")).isEmpty());
    }

    void mistakesTheBankNoLongerHasAreLeftOut()
    {
        missScience({7, 900});
        // The record count still includes id 900, which the bank lacks. The round and the picker
        // drop it, so they show 1 where the records say 2.
        QCOMPARE(records().missedCount(science), 2);
        const QList<Question> questions = QuestionsViewController::reviewQuestions(science);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions.first().id, 7);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* picker = new QuizModeViewController(science);
        ui.show(new CategoryMenuViewController);
        // The menu has to be shown first, since the picker is presented from the window's root
        // controller.
        ui.window().rootViewController()->present(picker, false);
        QVERIFY(ui.settle());
        QQuickItem* row = ui.findVisible(QStringLiteral("mode_3"));
        QVERIFY(row);
        QCOMPARE(ui.find(QStringLiteral("modeDescription"), row)->property("text").toString(),
                 QStringLiteral("1 question waiting to be answered right"));
        QCOMPARE(picker->reviewCount(), 1);
    }

    void answersInEveryModeAreRecorded_data()
    {
        QTest::addColumn<QuizMode>("mode");
        QTest::newRow("classic") << QuizMode::normal;
        QTest::newRow("survival") << QuizMode::survival;
        QTest::newRow("rapid fire") << QuizMode::rapidFire;
    }
    void answersInEveryModeAreRecorded()
    {
        QFETCH(QuizMode, mode);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        auto* play = openRound(ui, history, mode);
        QVERIFY(shows(ui, play, QStringLiteral("Question 100?"), QStringLiteral("1/3")));
        QVERIFY(answerAndGoOn(ui, right));
        QVERIFY(shows(ui, play, QStringLiteral("Question 101?"), QStringLiteral("2/3")));
        // Taken just before the tap, so the recorded time can be checked against the clock without
        // knowing its exact value.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(tapOption(ui, wrong));
        // Recorded with the answer, before anything else is tapped.
        const auto missed = records().questionRecord(history, 101);
        // Guards the dereferences below: an answer that was never recorded fails here.
        QVERIFY(missed);
        QCOMPARE(missed->timesAnswered, 1);
        QVERIFY(!missed->lastRight);
        QVERIFY(missed->lastAnsweredAt >= before);
        QCOMPARE(records().questionRecord(history, 100)->lastRight, true);
        QCOMPARE(records().missedQuestionIds(history), QList<qint64>{101});
        // Totals are kept per category and mode; one right and one wrong answer in this round give
        // 1 and 1.
        const ModeRecord totals = records().modeRecord(history, mode);
        QCOMPARE(totals.totalRight, 1);
        QCOMPARE(totals.totalWrong, 1);
    }
};

// The test class is declared in a .cpp file, so its moc output is included below to supply the
// Q_OBJECT definitions.
QTEST_MAIN(TestReview)
#include "tst_review.moc"
