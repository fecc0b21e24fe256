/*
 * Drives the application and scene delegates through launch, activation, foreground and
 * background, and checks which advertising calls follow. The earlier tests put a FakeAds in place,
 * whose journal keeps SDK calls and log lines in one sequence; take() hands it over and empties
 * it. One later test plays on the services found by default, and the last two use the demo SDK.
 * openPicker() builds the same screen stack for the scene tests, and cleanup() waits out the
 * delayed work that a connected scene leaves behind.
 */
#include "AdConfiguration.h"
#include "AdServices.h"
#include "AppDelegate.h"
#include "CategoryMenuViewController.h"
#include "DemoAds.h"
#include "FakeAds.h"
#include "HouseInterstitialViewController.h"
#include "LogCapture.h"
#include "QuestionManager.h"
#include "QuizModeViewController.h"
#include "SceneDelegate.h"
#include "SharedGame.h"
#include "UiHarness.h"
#include "Window.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The modules are linked statically, so nothing else refers to their plugin classes. Without these
// imports the linker may drop them, and the engine would not find the QML types of the screens.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

// The scene delegate call a data row makes; sceneMoments() turns the value into that call.
enum class Moment { becameActive, willEnterForeground, didEnterBackground };

// The demo SDKs in place for one test.
struct DemoAdsInstalled
{
    // Initialised before the constructor body runs, so it holds the services as they were before
    // installDemoAds() replaced them.
    AdServices saved = AdServices::shared();
    DemoAdsInstalled() { installDemoAds(); }
    // Assigns through the reference that shared() returns. Declare this object before the scene in
    // a test: locals are destroyed in reverse order, so the demo services then outlast the scene
    // that uses them.
    ~DemoAdsInstalled() { AdServices::shared() = saved; }
};

// Hears what became of a full-screen advertisement.
class RecordingDelegate : public FullScreenContentDelegate
{
public:
    // A count and not a flag, so that a dismissal reported twice is noticed.
    int dismissals = 0;
    QStringList failures;
    void adDidDismissFullScreenContent(InterstitialAd*) override { ++dismissals; }
    // Keeps the text alone, which is what the data rows compare with. The advertisement is
    // ignored, since a recorder serves a single one.
    void adDidFailToPresentFullScreenContent(InterstitialAd*, const AdError& error) override
    {
        failures.append(error.localizedDescription());
    }
};

// Runs the event loop until the running transition is over and returns true at once if there is
// none. After five seconds it gives up and returns false, so the result has to be checked.
bool settle(Window& window)
{
    return QTest::qWaitFor([&window] { return !window.isTransitioning(); }, 5000);
}

// Searches depth first through the visual children, not the QObject children. The starting item
// itself is not compared, hidden items count as found, and the result is null when nothing has the
// name.
QQuickItem* findItem(QQuickItem* under, const QString& name)
{
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name)
            return child;
        // The whole branch is searched before the next sibling, so with duplicate names the first
        // in tree order wins.
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

void tap(QQuickWindow* window, QQuickItem* item)
{
    // A failed check returns from this helper only; the calling test runs on to its next line.
    QVERIFY2(item, "nothing to tap");
    // mouseClick() takes window coordinates, so the centre is mapped out of the item's own system
    // first.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

Q_DECLARE_METATYPE(Moment)

// The advertising moments of the application and scene delegates, on a
// scripted SDK; then the whole game on this system's stand-in and on the demo.
class TestSceneAds : public QObject
{
    Q_OBJECT

    // The scene's window with the mode picker presented over the menu.
    QuizModeViewController* openPicker(SceneDelegate& scene, QQmlEngine& engine)
    {
        // Set before connecting, so that cleanup() waits even if a later step gives up and returns
        // null.
        m_sceneConnected = true;
        scene.sceneWillConnect(engine);
        auto* menu =
            qobject_cast<CategoryMenuViewController*>(scene.window()->rootViewController());
        // The cards are there once the bank has joined the menu.
        if (!QTest::qWaitFor([] { return !QuestionManager::isSharedLoading(); }, 5000))
            return nullptr;
        menu->categoryTapped(0);
        // Callers start from a picker at rest; a transition still running would blur what they
        // check next.
        if (!settle(*scene.window()))
            return nullptr;
        return qobject_cast<QuizModeViewController*>(menu->presentedViewController());
    }

    // True from the moment a test connects a scene until cleanup() has taken note of it.
    bool m_sceneConnected = false;

private Q_SLOTS:
    void initTestCase() { prepareSharedGame(); }

    // A scene going away passes through the background, which asks for an
    // interstitial half a second later: that request ends here, not in the
    // next test.
    void cleanup()
    {
        // The exchange also resets the flag, so a following test that connects no scene is not
        // slowed down. The 100 ms are a margin on top of the delay.
        if (std::exchange(m_sceneConnected, false))
            QTest::qWait(AppConstants::presentationDelay + 100);
    }

    void launchingStartsTheDisplaySdkThenSetsTheTestDevices()
    {
        FakeAds ads;
        QVERIFY(AppDelegate().didFinishLaunching());
        // The whole journal is compared, so an extra call or the opposite order fails as well.
        QCOMPARE(ads.take(), lines({"display.start", "display.setTestDevices"}));
        QCOMPARE(ads.display->testDevices, AdConfiguration::testDeviceIdentifiers());
    }

    void theSceneRequestsABannerOfItsOwnWhenMade()
    {
        // Has to come before the scene, which requests its banner while it is being constructed.
        FakeAds ads;
        SceneDelegate scene;
        QCOMPARE(ads.take(), lines({"display.makeBannerView 320x50", "banner.load"}));
        QCOMPARE(scene.appConstant().bannerAdManager->bannerView(), ads.display->banners.at(0));
        // Construction asks for no interstitial; that waits for one of the moments tested below.
        QVERIFY(!scene.appConstant().interstitialAdManager->interstitial());
    }

    // The journal column lists everything expected after the moment, in order. Its first entry
    // must be there at once, the rest only after the presentation delay.
    void sceneMoments_data()
    {
        QTest::addColumn<Moment>("moment");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("journal");
        const QStringList load = lines({"display.loadInterstitial"});
        QTest::newRow("became active") << Moment::becameActive << true << false << load;
        QTest::newRow("will enter the foreground")
            << Moment::willEnterForeground << true << false << load;
        // The load comes at once. After the delay there is still nothing to present, which is
        // logged, and a further load is requested.
        QTest::newRow("entered the background, nothing loaded")
            << Moment::didEnterBackground << true << false
            << lines({"display.loadInterstitial", "log: Interstitial ad wasn't ready.",
                      "display.loadInterstitial"});
        // Here the delayed step finds an advertisement, presents it from the picker and asks for
        // the next one.
        QTest::newRow("entered the background, an ad loaded")
            << Moment::didEnterBackground << true << true
            << lines({"display.loadInterstitial", "interstitial.present QuizModeViewController",
                      "display.loadInterstitial"});
        // Without a window there is no screen to present from, so even a loaded advertisement
        // leaves the journal at the single load.
        QTest::newRow("entered the background with no window")
            << Moment::didEnterBackground << false << true << load;
    }
    void sceneMoments()
    {
        QFETCH(Moment, moment);
        QFETCH(bool, connected);
        QFETCH(bool, loaded);
        QFETCH(QStringList, journal);
        FakeAds ads;
        QQmlEngine engine;
        SceneDelegate scene;
        QuizModeViewController* picker = connected ? openPicker(scene, engine) : nullptr;
        QCOMPARE(picker != nullptr, connected);
        // Without a connection both sides are null: no window means no top screen.
        QCOMPARE(scene.topViewController(), picker);
        std::shared_ptr<FakeInterstitialAd> ad;
        if (loaded) {
            scene.appConstant().interstitialAdManager->loadAd();
            // Finishes loads until none is pending, so that no earlier one completes during the
            // test. The last one finished is the advertisement expected on screen.
            while (auto next = ads.display->finishLoad())
                ad = next;
        }
        // Throws away the banner requests and loads of the set-up; the journal then begins with
        // the moment itself.
        ads.take();

        switch (moment) {
        case Moment::becameActive:
            scene.sceneDidBecomeActive();
            break;
        case Moment::willEnterForeground:
            scene.sceneWillEnterForeground();
            break;
        case Moment::didEnterBackground:
            scene.sceneDidEnterBackground();
            break;
        }
        // Looks at the journal without taking it, so the later comparison still sees the first
        // entry. For a background row with three entries, mid(0, 1) is just the load.
        QCOMPARE(*ads.journal, journal.mid(0, 1)); // the load is asked for at once
        // Rows that expect a single load need the wait too: it shows that nothing follows.
        QTest::qWait(AppConstants::presentationDelay + 150);
        QCOMPARE(ads.take(), journal);
        // A list of exactly one entry: presented once, and from the picker.
        if (ad && connected)
            QCOMPARE(ad->presentedFrom, QList<QPointer<QObject>>{picker});
    }

    void theGamePlaysOnWithoutAnAdvertisingNetwork()
    {
        const QString reason = QStringLiteral("no advertising network is available on this system");
        const QString bannerFailed = QStringLiteral("Failed to load banner ad: ") + reason;
        const QString notReady = QStringLiteral("Interstitial ad wasn't ready.");
        // The only advertising messages allowed in this test; the loop at the end holds each
        // logged line against them.
        const QSet<QString> adLines = {bannerFailed, notReady,
                                       QStringLiteral("Failed to load interstitial ad: ") + reason};
        LogCapture log;
        QQmlEngine engine;
        QVERIFY(AppDelegate().didFinishLaunching());
        SceneDelegate scene;
        QuizModeViewController* picker = openPicker(scene, engine);
        QVERIFY(picker);
        QQuickWindow* window = scene.window()->quickWindow();
        QTRY_COMPARE(log.lines().count(bannerFailed), 2); // the scene's and the picker's

        // The picker's banner area stays, empty.
        QQuickItem* banner = findItem(picker->view(), QStringLiteral("bannerView"));
        QVERIFY(banner);
        QCOMPARE(QSizeF(banner->width(), banner->height()), QSizeF(320, 50));
        QVERIFY(
            !findItem(banner, QStringLiteral("bannerContent"))->property("item").value<QObject*>());

        // Hiding the window sends the scene to the background, and the delayed presentation then
        // finds no interstitial.
        window->hide();
        QTRY_COMPARE(log.lines().count(notReady), 1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Gives a late presentation time to appear before the checks that there is none.
        QTest::qWait(100);
        QCOMPARE(scene.topViewController(), picker);
        QVERIFY(!picker->presentedViewController());
        for (const QString& line : log.lines()) {
            // Lines that begin otherwise are let through. "Interstitial ad loaded successfully."
            // would fail here: it starts like an advertising message but is not in the set.
            const bool aboutAds = line.startsWith(QStringLiteral("Failed to"))
                                  || line.startsWith(QStringLiteral("Interstitial"))
                                  || line.startsWith(QStringLiteral("Chartboost"));
            QVERIFY2(!aboutAds || adLines.contains(line), qPrintable(line));
        }
        QCOMPARE(log.lines().count(bannerFailed), 2); // never asked again
    }

    void theDemoShowsItsHouseAdvertisements()
    {
        DemoAdsInstalled demo;
        LogCapture log;
        QQmlEngine engine;
        SceneDelegate scene;
        QuizModeViewController* picker = openPicker(scene, engine);
        QVERIFY(picker);
        Window& window = *scene.window();

        QQuickItem* banner = findItem(picker->view(), QStringLiteral("bannerView"));
        QVERIFY(banner);
        // The banner arrives some time after the request, so its card is looked up again until it
        // is there.
        QTRY_VERIFY(findItem(banner, QStringLiteral("houseBanner")));
        QQuickItem* card = findItem(banner, QStringLiteral("houseBanner"));
        QVERIFY(card->isVisible());
        QCOMPARE(QSizeF(card->width(), card->height()), QSizeF(320, 50));

        // Away and back: the interstitial shows over the picker.
        window.quickWindow()->hide();
        // The presentation comes after the delay, while the window is still hidden, so this waits
        // for the controller before showing the window again.
        QTRY_VERIFY(qobject_cast<HouseInterstitialViewController*>(window.topViewController()));
        window.quickWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.quickWindow()));
        QVERIFY(settle(window));
        auto* advertisement = window.topViewController();
        QCOMPARE(advertisement->presentingViewController(), picker);
        QVERIFY(findItem(advertisement->view(), QStringLiteral("adHeadline"))->isVisible());

        // Cleared so that the first two lines checked below can only come from the close and what
        // follows it.
        log.clear();
        tap(window.quickWindow(), findItem(advertisement->view(), QStringLiteral("adCloseButton")));
        QVERIFY(settle(window));
        QCOMPARE(window.topViewController(), picker);
        QTRY_VERIFY(log.lines().contains(QStringLiteral("Interstitial ad loaded successfully.")));
        // The order matters: the dismissal is reported before the next advertisement is loaded.
        QCOMPARE(log.lines().mid(0, 2),
                 QStringList({QStringLiteral("Interstitial ad dismissed."),
                              QStringLiteral("Interstitial ad loaded successfully.")}));
    }

    // The first column names a situation that the test sets up and turns into a screen; the second
    // is the exact error text expected.
    void aHouseInterstitialShowsOnceOverAScreenOnDisplay_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("failure"); // empty: shown
        QTest::newRow("the top screen") << "picker" << QString();
        QTest::newRow("shown before") << "picker, twice"
                                      << "this advertisement has already been shown";
        QTest::newRow("no screen") << "none"
                                   << "there is no screen on display to present from";
        QTest::newRow("a screen off the window") << "detached"
                                                 << "there is no screen on display to present from";
        QTest::newRow("a screen that presents another")
            << "menu"
            << "the screen already presents another one";
        QTest::newRow("another advertisement") << "advertisement"
                                               << "another advertisement is on screen";
    }
    void aHouseInterstitialShowsOnceOverAScreenOnDisplay()
    {
        QFETCH(QString, from);
        QFETCH(QString, failure);
        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        auto* picker = new QuizModeViewController(QStringLiteral("science"));
        // This makes the picker the top screen and also leaves the menu presenting another one,
        // which the "menu" row relies on.
        menu->present(picker, false);

        const std::shared_ptr<DisplayAdSdk> sdk = makeDemoDisplayAds();
        // Turns the callback into a plain result: runs the event loop for up to a second and
        // returns null if no advertisement came.
        auto load = [&sdk] {
            std::shared_ptr<InterstitialAd> loaded;
            sdk->loadInterstitial(QStringLiteral("unit"), AdRequest(),
                                  [&loaded](std::shared_ptr<InterstitialAd> ad,
                                            std::optional<AdError>) { loaded = std::move(ad); });
            return QTest::qWaitFor([&loaded] { return loaded != nullptr; }, 1000) ? loaded
                                                                                  : nullptr;
        };
        const std::shared_ptr<InterstitialAd> ad = load();
        QVERIFY(ad);
        RecordingDelegate delegate;
        // Set before the first presentation, so that no report is missed.
        ad->setFullScreenContentDelegate(&delegate);
        // Never handed to a window, so the test owns it itself.
        const std::unique_ptr<QuizModeViewController> detached(
            new QuizModeViewController(QStringLiteral("x")));

        // The advertisement is still up when it is presented again below. The failure expected is
        // nevertheless that it was shown before, not that another one is on screen.
        if (from == u"picker, twice") {
            ad->presentFromRootViewController(picker);
            QVERIFY(ui.settle());
        }
        // Puts a different advertisement up first; the one under test has not been shown at this
        // point.
        if (from == u"advertisement") {
            const std::shared_ptr<InterstitialAd> first = load();
            first->presentFromRootViewController(picker);
            QVERIFY(ui.settle());
        }
        // "picker" and "picker, twice" both give the picker, and "none" falls through to null.
        ViewController* screen = from.startsWith(u"picker") ? picker
                                 : from == u"menu"          ? menu
                                 : from == u"detached"      ? detached.get()
                                 : from == u"advertisement" ? ui.window().topViewController()
                                                            : nullptr;
        // Taken after the set-up, so it is the picker in some rows and an advertisement in others.
        // A refused presentation must leave it on top.
        ViewController* topBefore = ui.window().topViewController();
        ad->presentFromRootViewController(screen);
        QVERIFY(ui.settle());
        if (!failure.isEmpty()) {
            // Exactly one failure is expected, with this text.
            QCOMPARE(delegate.failures, QStringList{failure});
            QCOMPARE(ui.window().topViewController(), topBefore);
            return;
        }
        QVERIFY(delegate.failures.isEmpty());
        auto* shown =
            qobject_cast<HouseInterstitialViewController*>(ui.window().topViewController());
        QVERIFY(shown);
        QCOMPARE(shown->presentingViewController(), picker);

        // The ad reports its end once it has gone, not when the close is tapped.
        ui.tap(ui.findVisible(QStringLiteral("adCloseButton")));
        QCOMPARE(delegate.dismissals, 0);
        QVERIFY(ui.settle());
        QCOMPARE(delegate.dismissals, 1);
        QCOMPARE(ui.window().topViewController(), picker);
    }
};

// The tests open real windows, so they need a GUI application object.
QTEST_MAIN(TestSceneAds)
#include "tst_sceneads.moc"
