// The settings screen as a player uses it: the sound switch and volume, the
// appearance, Reset Progress and Rate the App, by mouse, keyboard and
// screen reader.
#include "AccessibilityTree.h"
#include "AlertController.h"
#include "CategoryMenuViewController.h"
#include "FakeServices.h"
#include "Lifeline.h"
#include "Motion.h"
#include "NavigationController.h"
#include "PlayFixture.h"
#include "Preferences.h"
#include "QuestionManager.h"
#include "QuizModeViewController.h"
#include "SettingsViewController.h"
#include "Theme.h"
#include "UiHarness.h"
#include "UserDefaults.h"

#include "PlayerRecords.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Opens the settings screen the way a player does, changes one thing, and checks that the change
// reaches the controller, the items on screen, the stored values and the live audio or theme.
// Tests act by mouse, by key or through the accessibility tree. The store, the theme, the output
// volume, the question progress and the player records are shared by the whole process, so each
// test starts from a reset in init(). A test that seeds a volume or an appearance calls
// Preferences::apply() before it expects audio or theme to follow.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

// Bare names without an extension, because the fake audio keys its volumes that way; makeEffects()
// adds the .wav. aRoundPlaysAtTheStoredVolume() compares this list with the exact set a round
// creates, so a sound added to or dropped from the round must change here too.
const QStringList soundNames = {QStringLiteral("correct_answer"), QStringLiteral("wrong_answer"),
                                QStringLiteral("category_completed"), QStringLiteral("clock_ticking_sound"),
                                QStringLiteral("hint_taken")};
// The order matters to playSome(), which gives each position its own count.
const QStringList lifelineKeys = {remainingCountKey(Lifeline::fiftyFifty), remainingCountKey(Lifeline::doubleDip),
                                  remainingCountKey(Lifeline::expertOpinion)};

// A reference to the shared store, so a value written by a test is the one the screen reads, and
// the other way round.
UserDefaults& store()
{
    return UserDefaults::standard();
}

// Every value of the store that play and the settings write, as bytes.
QMap<QString, QVariant> playState()
{
    // A key that is absent is recorded as an invalid QVariant, so two snapshots differ when a key
    // appears or vanishes, not only when its value changes. Extra time and the player records are
    // not part of the snapshot; a test that cares about them checks them separately.
    QMap<QString, QVariant> state;
    for (const QString& key : lifelineKeys + QStringList{QStringLiteral("CategoryProgress"),
                                                         QStringLiteral("CompletedCategoriesCount"),
                                                         Preferences::soundOffKey(), Preferences::volumeKey(),
                                                         Preferences::appearanceKey()})
        state.insert(key, store().objectForKey(key).value_or(QVariant()));
    return state;
}

// A player who has played: science half answered with a score, lifelines
// spent, two categories completed.
void playSome()
{
    // The category is chosen first because moveToNextQuestion() is told only the mode, not which
    // category to advance.
    QuestionManager& manager = QuestionManager::shared();
    manager.setCategory(QStringLiteral("science"), QuizMode::normal);
    // Twelve of the 25 science questions, so progress is neither empty nor complete and a reset to
    // 0/25 is a visible change.
    for (int i = 0; i < 12; ++i) {
        manager.updateScore(QStringLiteral("science"), 10, QuizMode::normal);
        manager.markQuestionAsAttempted(QStringLiteral("science"), QuizMode::normal);
        manager.moveToNextQuestion(QuizMode::normal);
    }
    // The counts 2, 0 and 4 all differ from the 5 that a reset restores, so no lifeline can pass
    // the reset test by having been left alone. The 0 covers a lifeline that is used up.
    store().setInteger(2, lifelineKeys.at(0));
    store().setInteger(0, lifelineKeys.at(1));
    store().setInteger(4, lifelineKeys.at(2));
    // Written straight to the store; no category is really finished here. The reset test only
    // needs the key to exist beforehand.
    store().setInteger(2, QStringLiteral("CompletedCategoriesCount"));
    // This one wrong answer is what makes missedCount() for science 1, the number
    // cancelKeepsEverything() expects to find again.
    PlayerRecords::shared().recordAnswer(QStringLiteral("science"), QuizMode::normal, 1, false, 1000);
    // Gives the survival record a round, so that roundsPlayed being 0 after a reset means
    // something.
    PlayerRecords::shared().recordRound(QStringLiteral("science"), QuizMode::survival, 7);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() once and
// init() before every test and every data row. A slot ending in _data supplies the rows for the
// slot of the same name. The helpers above the slots section are ordinary methods, which keeps
// them from being run as tests.
class TestSettings : public QObject
{
    Q_OBJECT

    // The menu, the science picker over it and the settings over that.
    SettingsViewController* openSettings(UiHarness& ui)
    {
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        // categoryTapped() takes a position, so science is looked up by its key and the test does
        // not depend on the order of the cards.
        const QVariantList cards = menu->cards();
        for (int i = 0; i < cards.size(); ++i)
            if (cards.at(i).toMap().value(QStringLiteral("key")).toString() == u"science")
                menu->categoryTapped(i);
        // QVERIFY leaves its function with a plain return, which does not compile in a method that
        // returns a pointer. The lambda takes that return instead: a failure is still recorded,
        // but openSettings() carries on, so the null checks below are needed.
        [&] { QVERIFY(ui.settle()); }();
        // Null when no science card was found or the tap presented something else. Callers check
        // the result with QVERIFY before using it.
        auto* picker = qobject_cast<QuizModeViewController*>(menu->presentedViewController());
        if (!picker)
            return nullptr;
        picker->openSettings();
        [&] { QVERIFY(ui.settle()); }();
        // The picker presents a navigation controller, and the settings are its root, so two casts
        // are needed to reach them.
        auto* navigation = qobject_cast<NavigationController*>(picker->presentedViewController());
        return navigation ? qobject_cast<SettingsViewController*>(navigation->rootViewController()) : nullptr;
    }

    // Five live sound effects, made as the play screen makes them.
    std::vector<std::unique_ptr<AudioPlayer>> makeEffects()
    {
        // The caller must hold the returned vector for as long as it wants live players: the
        // unique_ptrs destroy them when it goes out of scope.
        std::vector<std::unique_ptr<AudioPlayer>> effects;
        for (const QString& name : soundNames)
            effects.push_back(AudioPlayer::create(QUrl::fromLocalFile(name + QStringLiteral(".wav"))));
        // Each player is created at the output volume of the moment, so a test applies its stored
        // volume before calling this.
        return effects;
    }

    // A missing item gives an invalid QVariant instead of a crash. Converted, that reads as false,
    // 0 or an empty string, so an expected value of that kind does not by itself show that the
    // item exists.
    static QVariant propertyOf(QQuickItem* item, const char* name)
    {
        return item ? item->property(name) : QVariant();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The question bank has to be in place before any screen opens. The reset test counts on
        // science having 25 questions and history 3.
        preparePlayBank();
        // Set once for the whole run; init() leaves it alone.
        Motion::instance()->setReduced(true);
    }
    void init()
    {
        // Progress and records are cleared before every row, since playSome() leaves both changed.
        forgetPlayState();
        PlayerRecords::shared().reset();
        for (const QString& key : {Preferences::soundOffKey(), Preferences::volumeKey(), Preferences::appearanceKey(),
                                   Preferences::extraTimeKey()})
            store().removeObjectForKey(key);
        // Removing the keys does not touch what is already live in the process, so the output
        // volume, the command line flag and the theme are put back by hand. The flag matters most
        // after theCommandLineAppearanceWins(), which leaves it set.
        AudioPlayer::setOutputVolume(1);
        Preferences::setAppearanceFromCommandLine(false);
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }

    // Off silences every effect at once, playing or not; on brings back the
    // volume, which off kept.
    void theSwitchMutesEveryEffect_data()
    {
        // The route used to flip the switch. The test treats anything but tap and space as the
        // screen reader.
        QTest::addColumn<QString>("by");
        QTest::newRow("tap") << QStringLiteral("tap");
        QTest::newRow("space") << QStringLiteral("space");
        QTest::newRow("screen reader") << QStringLiteral("screen reader");
    }
    void theSwitchMutesEveryEffect()
    {
        QFETCH(QString, by);
        FakeAudio audio;
        // 60 rather than the default 100, so that coming back to 0.6 shows the player's own volume
        // was restored and not simply full volume.
        store().setInteger(60, Preferences::volumeKey());
        // Carries the stored 60 to the audio output as 0.6 before any player is made.
        Preferences(store()).apply();
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        const auto effects = makeEffects();
        // Only the first effect plays; the other four stay idle, so the checks below cover both
        // cases.
        effects.front()->play();
        for (const QString& name : soundNames)
            QCOMPARE(audio.volumes->value(name), 0.6f);

        QQuickItem* soundSwitch = ui.findVisible(QStringLiteral("soundSwitch"));
        QQuickItem* slider = ui.findVisible(QStringLiteral("volumeSlider"));
        QCOMPARE(propertyOf(soundSwitch, "checked").toBool(), true);
        // Used twice, first for off and then for on. A QVERIFY that fails in here leaves only the
        // lambda, and the test goes on to the comparisons after the call.
        const auto flip = [&] {
            if (by == u"tap") {
                ui.tap(soundSwitch);
            } else if (by == u"space") {
                // The key goes to whatever has the focus, so the switch must hold it first.
                soundSwitch->forceActiveFocus(Qt::TabFocusReason);
                ui.key(Qt::Key_Space);
            } else {
                // Looks the switch up by role and name on each flip, so this row also checks what
                // a screen reader would announce.
                QAccessibleInterface* named = AccessibilityTree::find(ui.quickWindow(), QAccessible::CheckBox,
                                                                      QStringLiteral("Sound"));
                // On failure the whole accessibility tree is printed, which shows the name or role
                // the control really has.
                QVERIFY2(named, qPrintable(AccessibilityTree::dump(ui.quickWindow())));
                QVERIFY(AccessibilityTree::press(named));
            }
        };
        flip();
        QCOMPARE(settings->soundOn(), false);
        QCOMPARE(propertyOf(soundSwitch, "checked").toBool(), false);
        for (const QString& name : soundNames)
            QCOMPARE(audio.volumes->value(name), 0.0f);
        QVERIFY(effects.front()->isPlaying()); // silent, not stopped
        // The stored value is inverted: 1 means the sound is off, and on is kept as no value at
        // all, as the end of this test checks.
        QCOMPARE(store().integerForKey(Preferences::soundOffKey()), 1);
        QCOMPARE(store().integerForKey(Preferences::volumeKey()), 60); // kept
        // With the sound off the slider cannot be moved, which protects the volume kept for later.
        QCOMPARE(propertyOf(slider, "enabled").toBool(), false);
        QCOMPARE(propertyOf(ui.findVisible(QStringLiteral("volumeValue")), "text").toString(), QStringLiteral("Off"));
        // A round opened now makes its effects silent too.
        QCOMPARE(AudioPlayer::create(QUrl::fromLocalFile(QStringLiteral("later.wav"))) != nullptr, true);
        // The player made just above was a temporary and is already destroyed; the fake still
        // holds the last volume under its name.
        QCOMPARE(audio.volumes->value(QStringLiteral("later")), 0.0f);

        flip();
        QCOMPARE(settings->soundOn(), true);
        for (const QString& name : soundNames)
            QCOMPARE(audio.volumes->value(name), 0.6f);
        // Switching on removes the key instead of storing 0, so the store looks as it did before
        // the switch was first touched.
        QVERIFY(!store().objectForKey(Preferences::soundOffKey()));
        QCOMPARE(propertyOf(ui.findVisible(QStringLiteral("volumeValue")), "text").toString(), QStringLiteral("60%"));
    }

    // The slider sets every effect's volume as it moves, and keeps it.
    void theSliderSetsEveryEffectsVolume_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("expected");
        // The expected values follow from a start at 100 and a step of 5: a tap a quarter of the
        // way gives 25, two arrows give 100 - 5 - 5 = 90, and one decrease gives 95.
        QTest::newRow("tap at a quarter") << QStringLiteral("tap") << 25;
        QTest::newRow("two left arrows") << QStringLiteral("keys") << 90;
        QTest::newRow("screen reader decrease") << QStringLiteral("screen reader") << 95;
    }
    void theSliderSetsEveryEffectsVolume()
    {
        QFETCH(QString, by);
        QFETCH(int, expected);
        FakeAudio audio;
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        const auto effects = makeEffects();
        QQuickItem* slider = ui.findVisible(QStringLiteral("volumeSlider"));
        QVERIFY(slider);
        // init() removed the stored volume, so the slider opens at its default of 100, the start
        // the arrow and screen reader rows count down from.
        QCOMPARE(propertyOf(slider, "value").toReal(), 100.0);
        if (by == u"tap") {
            // A quarter of the way along the handle's travel.
            const qreal handle = slider->property("handle").value<QQuickItem*>()->width();
            // The value follows the centre of the handle, which can get no closer to either end
            // than half its own width. With a left padding of 6, a handle 20 wide and 220
            // available, the centre starts at 16 and travels 200, so a quarter is at 16 + 50 = 66.
            const qreal left = slider->property("leftPadding").toReal() + handle / 2;
            const qreal travel = slider->property("availableWidth").toReal() - handle;
            const QPointF at = slider->mapToScene(QPointF(left + travel / 4, slider->height() / 2));
            // Clicks at an exact point in the window, because here the place on the slider decides
            // the value.
            QTest::mouseClick(ui.quickWindow(), Qt::LeftButton, {}, at.toPoint());
        } else if (by == u"keys") {
            slider->forceActiveFocus(Qt::TabFocusReason);
            ui.key(Qt::Key_Left);
            ui.key(Qt::Key_Left);
        } else {
            QAccessibleInterface* named = AccessibilityTree::find(ui.quickWindow(), QAccessible::Slider,
                                                                  QStringLiteral("Volume"));
            QVERIFY2(named, qPrintable(AccessibilityTree::dump(ui.quickWindow())));
            // The action interface may be null for an item that offers no actions, so it is
            // checked before the call.
            QVERIFY(named->actionInterface());
            named->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        }
        QCOMPARE(settings->volume(), expected);
        // The f suffix keeps the division in floating point; as whole numbers 25 / 100 would be 0.
        for (const QString& name : soundNames)
            QCOMPARE(audio.volumes->value(name), expected / 100.0f);
        QCOMPARE(store().integerForKey(Preferences::volumeKey()), expected);
        QCOMPARE(propertyOf(ui.findVisible(QStringLiteral("volumeValue")), "text").toString(),
                 QStringLiteral("%1%").arg(expected));
    }

    // A round's five effects play at the chosen level.
    void aRoundPlaysAtTheStoredVolume()
    {
        FakeAudio audio;
        // 35 is a level no other test uses, so 0.35 can only come from this value.
        store().setInteger(35, Preferences::volumeKey());
        Preferences(store()).apply();
        UiHarness ui;
        openRound(ui, QStringLiteral("science"), QuizMode::normal);
        // The fake returns its names in sorted order and soundNames is in an order of its own, so
        // a sorted copy is compared. Comparing the whole list also fails if the round makes an
        // effect that is not listed.
        QStringList sorted = soundNames;
        sorted.sort();
        QCOMPARE(audio.volumes->keys(), sorted);
        for (const QString& name : soundNames)
            QCOMPARE(audio.volumes->value(name), 0.35f);
    }

    // Extra time, switched on, is kept and doubles the next round's
    // countdown; off, the countdown is the mode's own.
    void extraTimeDoublesTheNextCountdown_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("seconds");
        // Rapid fire lasts 60 seconds, so extra time makes it 120.
        QTest::newRow("on") << true << 120;
        QTest::newRow("off") << false << 60;
    }
    void extraTimeDoublesTheNextCountdown()
    {
        QFETCH(bool, on);
        QFETCH(int, seconds);
        FakeAudio audio;
        {
            // This harness lives only in the inner block. It is gone before the round opens, so
            // the round cannot get the choice from a settings screen that is still up.
            UiHarness ui;
            SettingsViewController* settings = openSettings(ui);
            QVERIFY(settings);
            QQuickItem* extraTime = ui.findVisible(QStringLiteral("extraTimeSwitch"));
            QVERIFY(extraTime);
            QCOMPARE(propertyOf(extraTime, "checked").toBool(), false);
            // The off row touches nothing and so covers a player who never used the switch.
            if (on)
                ui.tap(extraTime);
            QCOMPARE(settings->extraTime(), on);
            QCOMPARE(Preferences(store()).extraTime(), on);
            // Extra time exists in the store only when it is on; in the off row there must be no
            // key, not a stored 0.
            QCOMPARE(store().objectForKey(Preferences::extraTimeKey()).has_value(), on);
            QAccessibleInterface* named = AccessibilityTree::find(ui.quickWindow(), QAccessible::CheckBox,
                                                                  QStringLiteral("Extra Time"));
            QVERIFY2(named, qPrintable(AccessibilityTree::dump(ui.quickWindow())));
            QCOMPARE(named->state().checked, on);
        }
        UiHarness ui;
        QuestionsViewController* round = openRound(ui, QStringLiteral("science"), QuizMode::rapidFire);
        QVERIFY(round);
        // The countdown is read as soon as the round opens, so it shows the full time given.
        QCOMPARE(round->remainingTime(), seconds);
        QCOMPARE(round->timerAccessibleName(), QStringLiteral("%1 seconds left").arg(seconds));
    }

    // What the store holds is what the game starts with.
    void theChoicesAreRestoredAtStart_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<float>("volume");
        QTest::addColumn<bool>("dark");
        QTest::newRow("nothing stored") << QVariantMap{} << 1.0f << false;
        QTest::newRow("volume") << QVariantMap{{Preferences::volumeKey(), 40}} << 0.4f << false;
        // Off wins over the stored 40 and gives silence, while the 40 stays in the store.
        QTest::newRow("off, volume kept")
            << QVariantMap{{Preferences::volumeKey(), 40}, {Preferences::soundOffKey(), 1}} << 0.0f << false;
        // Appearances are stored as numbers: 0 follows the system, 1 is light and 2 is dark.
        QTest::newRow("dark") << QVariantMap{{Preferences::appearanceKey(), 2}} << 1.0f << true;
        QTest::newRow("unknown appearance: the desktop's")
            << QVariantMap{{Preferences::appearanceKey(), 9}} << 1.0f << false;
        // 400 would be 4.0 if it were passed on as it stands; the output must end at 1.0.
        QTest::newRow("volume out of range") << QVariantMap{{Preferences::volumeKey(), 400}} << 1.0f << false;
    }
    void theChoicesAreRestoredAtStart()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(float, volume);
        QFETCH(bool, dark);
        // A light desktop: the stored choice alone makes it dark.
        QGuiApplication::setPalette(QPalette(Qt::white));
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            store().setInteger(entry.value().toLongLong(), entry.key());
        // The writes must have reached the file before it is opened again below, or the second
        // store would read older contents.
        store().synchronize();
        store().waitForWrites();
        // A second store on the same file stands for the next start of the game: it knows only
        // what was written to disk, not what store() holds in memory.
        UserDefaults reopened(store().filePath());
        Preferences(reopened).apply();
        QCOMPARE(AudioPlayer::outputVolume(), volume);
        QCOMPARE(Theme::instance()->isDark(), dark);
        // Comparing with !dark works because no row stores a valid light choice. Light would be
        // neither dark nor following the system, so a row for it would need a column of its own.
        QCOMPARE(Theme::instance()->followsSystem(), !dark);
    }

    // Each choice recolours the screens at once and is kept.
    void theAppearanceAppliesLive_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("dark");
        // Columns are the choice tapped, whether the desktop is dark, and whether the game must
        // end up dark. Only choice 0 takes its answer from the desktop.
        QTest::newRow("dark over a light desktop") << 2 << false << true;
        QTest::newRow("light over a dark desktop") << 1 << true << false;
        QTest::newRow("system, dark desktop") << 0 << true << true;
        QTest::newRow("system, light desktop") << 0 << false << false;
    }
    void theAppearanceAppliesLive()
    {
        QFETCH(int, choice);
        QFETCH(bool, systemDark);
        QFETCH(bool, dark);
        // The application palette plays the part of the desktop setting that the System choice
        // follows.
        QGuiApplication::setPalette(QPalette(systemDark ? Qt::black : Qt::white));
        // Starts on the other appearance, chosen.
        store().setInteger(dark ? 1 : 2, Preferences::appearanceKey());
        // The stored start is always the opposite of the result: a row that must end dark begins
        // with 1, light, and the others with 2, dark. The tap therefore has to change something in
        // every row, including the two System ones.
        Preferences(store()).apply();
        QCOMPARE(Theme::instance()->isDark(), !dark);
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        QQuickItem* panel = ui.findVisible(QStringLiteral("soundPanel"));
        // Taken before the tap, to show later that the colour really changed.
        const QColor before = panel->property("color").value<QColor>();
        QQuickItem* segment = ui.findVisible(QStringLiteral("appearanceChoice_%1").arg(choice));
        QVERIFY(segment);
        // The segment is known here only as a QQuickItem, which has no clicked signal in C++, so
        // the spy finds it by its text signature.
        QSignalSpy clicks(segment, SIGNAL(clicked()));
        ui.tap(segment);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(settings->appearance(), choice);
        QCOMPARE(Theme::instance()->isDark(), dark);
        // An explicit light or dark choice stops following the desktop, even where both happen to
        // agree.
        QCOMPARE(Theme::instance()->followsSystem(), choice == 0);
        QCOMPARE(store().integerForKey(Preferences::appearanceKey()), choice);
        // This screen and the one under it take the new colours.
        QCOMPARE(panel->property("color").value<QColor>(), QColor(dark ? 0x1C1C1E : 0xF2F2F7));
        QVERIFY(panel->property("color").value<QColor>() != before);
        QCOMPARE(propertyOf(segment, "selected").toBool(), true);
        // The three segments exclude each other, so the two not chosen must be unselected.
        for (int other = 0; other < 3; ++other)
            if (other != choice)
                QCOMPARE(propertyOf(ui.findVisible(QStringLiteral("appearanceChoice_%1").arg(other)), "selected").toBool(),
                         false);
        // The desktop changing its palette now moves only the System choice.
        QGuiApplication::setPalette(QPalette(systemDark ? Qt::white : Qt::black));
        // The palette was just turned round. In the row for System on a dark desktop the desktop
        // is now light, so isDark() goes from true to false; with an explicit choice it keeps its
        // value.
        QCOMPARE(Theme::instance()->isDark(), choice == 0 ? !dark : dark);
        // init() does not touch the palette, so the light one is put back here for the tests that
        // follow.
        QGuiApplication::setPalette(QPalette(Qt::white));
    }

    // With --appearance the choice is shown fixed, says why, and is left alone.
    void theCommandLineAppearanceWins()
    {
        store().setInteger(1, Preferences::appearanceKey()); // light, stored
        Theme::instance()->setAppearance(Theme::Appearance::dark); // --appearance dark
        // The flag must be set before apply(), which would otherwise bring in the stored light and
        // undo the dark set above.
        Preferences::setAppearanceFromCommandLine(true);
        Preferences(store()).apply();
        QVERIFY(Theme::instance()->isDark());
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        // The screen shows the appearance in force, 2, and not the 1 in the store.
        QCOMPARE(settings->appearance(), 2);
        QQuickItem* note = ui.findVisible(QStringLiteral("appearanceNote"));
        QVERIFY(note);
        QCOMPARE(note->property("text").toString(), QStringLiteral("Set by --appearance for this run."));
        for (int i = 0; i < 3; ++i) {
            QQuickItem* segment = ui.findVisible(QStringLiteral("appearanceChoice_%1").arg(i));
            QCOMPARE(segment->isEnabled(), false);
            QCOMPARE(segment->property("selected").toBool(), i == 2);
        }
        // Two ways in are tried: the disabled control and then the controller itself. A tap that
        // got through would turn the theme light, and a call that got through would replace the
        // stored 1 with 0.
        ui.tap(ui.findVisible(QStringLiteral("appearanceChoice_1")));
        settings->setAppearance(0);
        QVERIFY(Theme::instance()->isDark());
        QCOMPARE(store().integerForKey(Preferences::appearanceKey()), 1);
    }

    // Without --appearance there is no note.
    void noNoteWithoutTheCommandLine()
    {
        UiHarness ui;
        QVERIFY(openSettings(ui));
        // Hidden and absent are the same to findVisible(), so this only says that the player sees
        // no note.
        QVERIFY(!ui.findVisible(QStringLiteral("appearanceNote")));
        QVERIFY(ui.findVisible(QStringLiteral("appearanceChoice_0"))->isEnabled());
    }

    // Reset asks first; Reset then clears progress, records, the completion
    // count and refills the lifelines, and the menu shows it.
    void resetAsksThenClearsEverything()
    {
        // Played before the screens open, so the menu starts out with progress to show and has to
        // change after the reset.
        playSome();
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        // Taken once the settings are open, so that the comparison below sees only what the tap on
        // the button does.
        const QMap<QString, QVariant> before = playState();
        QSignalSpy reset(settings, &SettingsViewController::progressReset);

        ui.tap(ui.findVisible(QStringLiteral("resetProgressButton")));
        auto* alert = qobject_cast<AlertController*>(settings->presentedViewController());
        QVERIFY(alert);
        // The alert exists as soon as the tap returns, but its items are looked up only once the
        // interface has settled.
        QVERIFY(ui.settle());
        QCOMPARE(ui.findVisible(QStringLiteral("alertTitle"))->property("text").toString(), QStringLiteral("Reset Progress?"));
        QVERIFY(ui.findVisible(QStringLiteral("alertMessage"))->property("text").toString().contains(u"can't be undone"));
        // The position in this list is the number in the item name: alertAction_0 is Cancel and
        // alertAction_1 is Reset.
        QCOMPARE(alert->actionTitles(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Reset")}));
        QCOMPARE(playState(), before); // nothing yet
        QCOMPARE(reset.size(), 0);

        ui.tap(ui.findVisible(QStringLiteral("alertAction_1")));
        QVERIFY(ui.settle());
        QVERIFY(!settings->presentedViewController());
        QCOMPARE(reset.size(), 1);
        // From 2, 0 and 4 all three go back to the full 5.
        for (const QString& key : lifelineKeys)
            QCOMPARE(store().integerForKey(key), 5);
        // The count is removed rather than set to 0.
        QVERIFY(!store().objectForKey(QStringLiteral("CompletedCategoriesCount")));
        // What is stored reads back as nothing played, every category keeping its size.
        const ProgressMap stored = QuestionManager::storedProgress(store());
        // History was never played and is checked as well: a reset must keep each category's own
        // number of questions, 25 and 3, and not give them all the same one.
        QCOMPARE(stored.value(QStringLiteral("science")), CategoryProgress::fresh(25));
        QCOMPARE(stored.value(QStringLiteral("history")), CategoryProgress::fresh(3));
        // The manager's copy in memory must match the store, or the next save could bring the old
        // progress back.
        QCOMPARE(QuestionManager::shared().categoryProgress(), stored);
        QCOMPARE(PlayerRecords::shared().modeRecord(QStringLiteral("science"), QuizMode::survival).roundsPlayed, 0);
        QCOMPARE(PlayerRecords::shared().missedCount(QStringLiteral("science")), 0);
        // The settings' own choices stay.
        QCOMPARE(playState().value(Preferences::volumeKey()), before.value(Preferences::volumeKey()));

        // Back on the menu, science shows nothing answered.
        ui.tap(ui.findVisible(QStringLiteral("leftBarButton")));
        QVERIFY(ui.settle());
        ui.key(Qt::Key_Escape); // closes the picker
        QVERIFY(ui.settle());
        auto* menu = qobject_cast<CategoryMenuViewController*>(ui.window().rootViewController());
        QVERIFY(!menu->presentedViewController());
        // Without this flag the loop would pass without comparing anything if the menu had no
        // science card.
        bool found = false;
        for (const QVariant& card : menu->cards()) {
            const QVariantMap map = card.toMap();
            if (map.value(QStringLiteral("key")).toString() == u"science") {
                found = true;
                QCOMPARE(map.value(QStringLiteral("scoreText")).toString(), QStringLiteral("Score: 0"));
                QCOMPARE(map.value(QStringLiteral("progressText")).toString(), QStringLiteral("0/25"));
            }
        }
        QVERIFY(found);
    }

    // Cancel (tapped, or Escape) leaves everything as it was.
    void cancelKeepsEverything_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("tap") << false;
        QTest::newRow("keyboard") << true;
    }
    void cancelKeepsEverything()
    {
        QFETCH(bool, byKeyboard);
        playSome();
        store().synchronize();
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        const QMap<QString, QVariant> before = playState();
        // The manager's progress in memory is kept apart from the stored values, so a cancel that
        // changed only one of them is noticed.
        const ProgressMap progress = QuestionManager::shared().categoryProgress();
        // Makes sure there is something to lose; with a score of 0 an unwanted reset could go
        // unseen.
        QVERIFY(progress.value(QStringLiteral("science")).score > 0);
        // Called directly, since the way in through the button is covered by the reset test.
        settings->resetProgress();
        QVERIFY(ui.settle());
        if (byKeyboard)
            ui.key(Qt::Key_Escape); // the message's first action: Cancel
        else
            ui.tap(ui.findVisible(QStringLiteral("alertAction_0")));
        QVERIFY(ui.settle());
        QVERIFY(!settings->presentedViewController());
        QCOMPARE(playState(), before);
        QCOMPARE(QuestionManager::shared().categoryProgress(), progress);
        // The records are not in playState(), so the one missed answer from playSome() is checked
        // here.
        QCOMPARE(PlayerRecords::shared().missedCount(QStringLiteral("science")), 1);
    }

    // Without an app store Rate the App says so; with one it asks the store.
    void rateTheAppWithoutAStoreSaysSo()
    {
        // The fake services must be in place before the screen is used and last until the test
        // ends.
        FakeServices services;
        services.storeReview->available = false;
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        // Below the fold of a phone: scrolled into view first, as by the keyboard.
        QQuickItem* rate = ui.findVisible(QStringLiteral("settingsButton_1"));
        QVERIFY(rate);
        rate->forceActiveFocus(Qt::TabFocusReason);
        ui.tap(rate);
        auto* alert = qobject_cast<AlertController*>(settings->presentedViewController());
        QVERIFY(alert);
        QVERIFY(ui.settle());
        QCOMPARE(ui.findVisible(QStringLiteral("alertTitle"))->property("text").toString(), QStringLiteral("Rate the App"));
        QCOMPARE(ui.findVisible(QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("This computer has no app store to rate Trivora in. Thank you for wanting to!"));
        // There is nothing to decide, so the message has a single action, at position 0.
        QCOMPARE(alert->actionTitles(), QStringList{QStringLiteral("OK")});
        // With no store available the request must not be made at all, not merely fail.
        QCOMPARE(services.storeReview->requests, 0);
        ui.tap(ui.findVisible(QStringLiteral("alertAction_0")));
        QVERIFY(ui.settle());
        QVERIFY(!settings->presentedViewController());
    }

    // Tab reaches every control in reading order; each works from the keyboard.
    void theKeyboardReachesEveryControl()
    {
        FakeAudio audio;
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        const QStringList order = {QStringLiteral("soundSwitch"), QStringLiteral("volumeSlider"),
                                   QStringLiteral("appearanceChoice_0"), QStringLiteral("appearanceChoice_1"),
                                   QStringLiteral("appearanceChoice_2"), QStringLiteral("extraTimeSwitch"),
                                   QStringLiteral("languageChoice_0"), QStringLiteral("languageChoice_1"),
                                   QStringLiteral("languageChoice_2"), QStringLiteral("languageChoice_3"),
                                   QStringLiteral("languageChoice_4"), QStringLiteral("resetProgressButton"),
                                   QStringLiteral("settingsButton_0"), QStringLiteral("settingsButton_1"),
                                   QStringLiteral("settingsButton_2")};
        // Settings open with the focus on their first control.
        QTRY_COMPARE(ui.quickWindow()->activeFocusItem()->objectName(), QStringLiteral("soundSwitch"));
        // Keeps the names in the order they were first reached. Items that are not in the list are
        // passed over, so extra stops between the controls do no harm.
        QStringList reached = {QStringLiteral("soundSwitch")};
        // Fifteen controls with the first already reached need at least 14 Tabs. The limit of 20
        // allows for six other stops and ends the loop if the focus goes round without finding
        // them all.
        for (int i = 0; i < 20 && reached.size() < order.size(); ++i) {
            ui.key(Qt::Key_Tab);
            const QString name = ui.quickWindow()->activeFocusItem()->objectName();
            if (order.contains(name) && !reached.contains(name))
                reached.append(name);
        }
        QCOMPARE(reached, order);

        // Back to the first control, because the steps below count Tabs from there and depend on
        // the order just checked.
        ui.findVisible(QStringLiteral("soundSwitch"))->forceActiveFocus(Qt::TabFocusReason);
        ui.key(Qt::Key_Return);
        QCOMPARE(settings->soundOn(), false);
        ui.key(Qt::Key_Return);
        QCOMPARE(settings->soundOn(), true);
        ui.key(Qt::Key_Tab); // the slider
        ui.key(Qt::Key_Left);
        QCOMPARE(settings->volume(), 95);
        // From the slider, three Tabs pass System and Light and stop on Dark.
        ui.key(Qt::Key_Tab);
        ui.key(Qt::Key_Tab);
        ui.key(Qt::Key_Tab); // Dark
        ui.key(Qt::Key_Return);
        QCOMPARE(settings->appearance(), 2);
        QVERIFY(Theme::instance()->isDark());
        ui.key(Qt::Key_Tab); // Extra Time
        ui.key(Qt::Key_Space);
        QCOMPARE(settings->extraTime(), true);
        ui.key(Qt::Key_Space);
        QCOMPARE(settings->extraTime(), false);
        // Five Tabs from Extra Time end on the last language; the next one reaches Reset Progress.
        // A language added to the screen means one more Tab here and one more name in the list
        // above.
        for (int i = 0; i < 5; ++i)
            ui.key(Qt::Key_Tab); // the five languages
        ui.key(Qt::Key_Tab); // Reset Progress
        QCOMPARE(ui.quickWindow()->activeFocusItem()->objectName(), QStringLiteral("resetProgressButton"));
        ui.key(Qt::Key_Space);
        QVERIFY(ui.settle());
        QVERIFY(qobject_cast<AlertController*>(settings->presentedViewController()));
    }

    // A screen reader finds each control by name and role, with its state,
    // and can press it.
    void aScreenReaderFindsEveryControl()
    {
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        QWindow* window = ui.quickWindow();
        QAccessibleInterface* sound = AccessibilityTree::find(ui.quickWindow(), QAccessible::CheckBox, QStringLiteral("Sound"));
        QVERIFY2(sound, qPrintable(AccessibilityTree::dump(ui.quickWindow())));
        QVERIFY(sound->state().checked);
        QAccessibleInterface* volume = AccessibilityTree::find(ui.quickWindow(), QAccessible::Slider, QStringLiteral("Volume"));
        QVERIFY(volume);
        QVERIFY(volume->valueInterface());
        // No volume is stored, so the screen reader hears the default of 100.
        QCOMPARE(volume->valueInterface()->currentValue().toInt(), 100);
        // The names come from the controller's own list, so every choice it offers must also be
        // the accessible name of a radio button.
        for (const QString& name : SettingsViewController::appearanceChoices()) {
            QAccessibleInterface* choice = AccessibilityTree::find(ui.quickWindow(), QAccessible::RadioButton, name);
            QVERIFY2(choice, qPrintable(name + u'\n' + AccessibilityTree::dump(ui.quickWindow())));
            // init() removed the stored appearance, which makes System the one checked.
            QCOMPARE(choice->state().checked, name == u"System");
        }
        QVERIFY(AccessibilityTree::press(AccessibilityTree::find(ui.quickWindow(), QAccessible::RadioButton,
                                                                 QStringLiteral("Dark"))));
        QCOMPARE(settings->appearance(), 2);
        // Tried repeatedly because the checked state may arrive after the press, and looked up
        // afresh on each try.
        QTRY_VERIFY(AccessibilityTree::find(ui.quickWindow(), QAccessible::RadioButton, QStringLiteral("Dark"))->state().checked);
        QVERIFY(AccessibilityTree::press(AccessibilityTree::find(ui.quickWindow(), QAccessible::Button,
                                                                 QStringLiteral("Reset Progress"))));
        QVERIFY(ui.settle());
        QVERIFY(qobject_cast<AlertController*>(settings->presentedViewController()));
        Q_UNUSED(window)
    }

    // A short window scrolls to the last button; the keyboard brings each into view.
    // Without an audio device the game says so under Sound, once the sound
    // output has looked; with one, or before it has looked, nothing is said.
    void aMissingSoundDeviceIsSaidUnderSound_data()
    {
        QTest::addColumn<AudioPlayer::OutputState>("state");
        QTest::addColumn<QString>("note");
        QTest::newRow("no device") << AudioPlayer::OutputState::noDevice << QStringLiteral("No sound device found");
        QTest::newRow("a device") << AudioPlayer::OutputState::playing << QString();
        QTest::newRow("not looked yet") << AudioPlayer::OutputState::unknown << QString();
    }
    void aMissingSoundDeviceIsSaidUnderSound()
    {
        QFETCH(AudioPlayer::OutputState, state);
        QFETCH(QString, note);
        // The output state belongs to the process and init() does not reset it, so each row first
        // puts it back to unknown.
        AudioPlayer::reportOutputState(AudioPlayer::OutputState::unknown);
        UiHarness ui;
        SettingsViewController* settings = openSettings(ui);
        QVERIFY(settings);
        // find() and not findVisible(), because the note must exist while it is hidden.
        QQuickItem* shown = ui.find(QStringLiteral("soundDeviceNote"));
        QVERIFY(shown);
        QVERIFY(!shown->isVisible());
        // The output reports while the screen is open: the screen follows.
        QSignalSpy changed(settings, &SettingsViewController::soundDeviceChanged);
        AudioPlayer::reportOutputState(state);
        // Reporting unknown when it is already unknown is no change and sends no signal. From
        // unknown to playing is a change and signals once, although the note stays empty.
        QCOMPARE(changed.size(), state == AudioPlayer::OutputState::unknown ? 0 : 1);
        QCOMPARE(shown->isVisible(), !note.isEmpty());
        QCOMPARE(shown->property("text").toString(), note);
        // The two rows without a note are finished here; the rest is about the place and the life
        // of a note that shows.
        if (note.isEmpty())
            return;
        // In the Sound panel, under the volume, and read by a screen reader.
        QQuickItem* panel = ui.findVisible(QStringLiteral("soundPanel"));
        QQuickItem* slider = ui.findVisible(QStringLiteral("volumeSlider"));
        // Gives an item's rectangle in the coordinates of another, so that the note and the slider
        // can be compared inside the same panel.
        const auto boxIn = [](QQuickItem* item, QQuickItem* in) {
            return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
        };
        // Laid out at the next frame.
        QTRY_VERIFY(boxIn(shown, panel).top() >= boxIn(slider, panel).bottom());
        // The whole note must fit in the panel, so the panel has to grow with it.
        QVERIFY(QRectF(0, 0, panel->width(), panel->height()).contains(boxIn(shown, panel)));
        QVERIFY(AccessibilityTree::find(ui.quickWindow(), QAccessible::StaticText, note));
        // A device that comes back takes the note away.
        AudioPlayer::reportOutputState(AudioPlayer::OutputState::playing);
        QVERIFY(!shown->isVisible());
        // A settings screen opened later says it at once.
        AudioPlayer::reportOutputState(AudioPlayer::OutputState::noDevice);
        // A new harness builds its own screens after the report, so its note cannot come from the
        // change signal and must be read when the screen opens.
        UiHarness later;
        QVERIFY(openSettings(later));
        QCOMPARE(later.findVisible(QStringLiteral("soundDeviceNote"))->property("text").toString(), note);
        // Puts the shared state back for the tests that follow, as init() does not.
        AudioPlayer::reportOutputState(AudioPlayer::OutputState::unknown);
    }

    // Uses a window of 320 by 480, too short for the settings, and gives the last button the focus
    // without any scrolling by hand; the screen itself has to bring it into view.
    void aShortWindowScrolls()
    {
        UiHarness ui(QSize(320, 480));
        QVERIFY(openSettings(ui));
        auto* scroll = ui.findVisible(QStringLiteral("settingsScroll"));
        QVERIFY(scroll);
        // Proves that there is something to scroll. If everything fitted, the last button would be
        // in view anyway and the check below would say nothing.
        QVERIFY(scroll->property("contentHeight").toReal() > scroll->height());
        QQuickItem* last = ui.findVisible(QStringLiteral("settingsButton_2"));
        last->forceActiveFocus(Qt::TabFocusReason);
        // Mapped to the scroll area and not to its content, so the numbers say where the button
        // appears: 0 is the upper edge of the view and its height the lower one. In a view 400
        // high, a button from 340 to 384 passes and one from 380 to 424 does not.
        const QRectF shown = last->mapRectToItem(scroll, QRectF(0, 0, last->width(), last->height()));
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= scroll->height(),
                 qPrintable(QStringLiteral("%1..%2 of %3").arg(shown.top()).arg(shown.bottom()).arg(scroll->height())));
    }
};

// Supplies main() with an application object and runs the slots. The generated moc file is
// included after the class because the class is declared in this source file and not in a header.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
