/*
 * Runs the banner manager, the interstitial manager and AppConstants against FakeAds, which writes
 * SDK calls and log lines into one journal, so their order can be compared too. Each test makes
 * its FakeAds before any manager, because a banner manager already calls the SDK when it is made.
 * take() hands over the entries gathered so far and leaves the journal empty for the next step.
 * Loads end when the test says so; only the delayed presentation of AppConstants has to be waited
 * for.
 */
#include "AdConfiguration.h"
#include "AppConstants.h"
#include "FakeAds.h"
#include "ViewControllerInterface.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// A screen as the advertising owners see it: what it presents, and the
// banners placed in it.
class FakeScreen : public QObject, public ViewControllerInterface
{
    Q_OBJECT
    Q_INTERFACES(ViewControllerInterface)

public:
    explicit FakeScreen(const QString& name) { setObjectName(name); }

    // A QPointer, so a presented screen that is destroyed reads as null and the chain ends before
    // it.
    QPointer<FakeScreen> presented;
    QList<BannerView*> banners;

    QObject* presentedViewController() const override { return presented; }
    void addSubviewPinnedToSafeAreaBottom(BannerView* bannerView) override
    {
        // Every placement is appended, even of the same banner, so that a repeated one shows in
        // the count.
        banners.append(bannerView);
    }
};

} // namespace

// The banner and interstitial owners and AppConstants, on a scripted SDK.
class TestDisplayAds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Making the manager is enough to get a banner view and start its load; no further call is
    // needed.
    void aBannerIsRequestedAsSoonAsItsManagerExists()
    {
        FakeAds ads;
        BannerAdManager manager;
        QCOMPARE(ads.take(), lines({"display.makeBannerView 320x50", "banner.load"}));
        FakeBannerView* banner = ads.display->banners.at(0);
        QCOMPARE(manager.bannerView(), banner);
        QCOMPARE(banner->adSize(), QSize(320, 50));
        // The delegate and the ad unit are compared as they were when the load began: setting
        // either of them after load() would fail here.
        QCOMPARE(banner->delegateAtLoad.data(), &manager);
        QCOMPARE(banner->adUnitIDAtLoad, AdConfiguration::bannerAdUnitID());
    }

    void aBannerLoadEndsInOneLineAtMost_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QUrl>("content");
        QTest::newRow("failed") << true
                                << lines({"log: Failed to load banner ad: The request timed out."})
                                << QUrl();
        QTest::newRow("loaded") << false << QStringList()
                                << QUrl(QStringLiteral("qrc:/banner.qml"));
    }
    void aBannerLoadEndsInOneLineAtMost()
    {
        QFETCH(bool, fails);
        QFETCH(QStringList, journal);
        QFETCH(QUrl, content);
        FakeAds ads;
        BannerAdManager manager;
        // Drops the entries from construction, so that the comparison below sees the end of the
        // load alone.
        ads.take();
        FakeBannerView* banner = ads.display->banners.at(0);
        if (fails)
            banner->failToReceiveAd(QStringLiteral("The request timed out."));
        else
            banner->receiveAd(QUrl(QStringLiteral("qrc:/banner.qml")));
        QCOMPARE(ads.take(), journal);

        // Nothing follows: no retry, and the banner stays, empty after a failure.
        QTest::qWait(100);
        QCOMPARE(ads.take(), QStringList());
        QCOMPARE(banner->loads, 1);
        QCOMPARE(manager.bannerView(), banner);
        QCOMPARE(banner->adSize(), QSize(320, 50));
        QCOMPARE(banner->contentSource(), content);
    }

    void showBannerPlacesTheBannerInTheGivenScreen()
    {
        FakeAds ads;
        BannerAdManager manager;
        FakeScreen screen(QStringLiteral("picker"));
        manager.showBanner(&screen);
        QCOMPARE(screen.banners, QList<BannerView*>{manager.bannerView()});
        // An object without the ViewControllerInterface and a null pointer are both passed over:
        // the first screen still has its one banner.
        QObject notAScreen;
        manager.showBanner(&notAScreen);
        manager.showBanner(nullptr);
        QCOMPARE(screen.banners.size(), 1);
    }

    // The journal depends on how the load ends, the held ad also on what was there before. "first"
    // is an ad loaded before the load under test, "second" the one that load brings.
    void aLoadEndsAsTheSdkSays_data()
    {
        QTest::addColumn<bool>("hadAd");
        QTest::addColumn<bool>("managerGone");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QString>("held"); // "none", "first" or "second"
        const QStringList failed = lines({"log: Failed to load interstitial ad: No fill."});
        const QStringList loaded = lines({"log: Interstitial ad loaded successfully."});
        QTest::newRow("error before any ad") << false << false << false << failed << "none";
        QTest::newRow("error keeps the held ad") << true << false << false << failed << "first";
        QTest::newRow("first ad") << false << false << true << loaded << "second";
        QTest::newRow("new ad replaces the held one")
            << true << false << true << loaded << "second";
        QTest::newRow("ad after the manager has gone") << false << true << true << loaded << "none";
        QTest::newRow("error after the manager has gone")
            << false << true << false << failed << "none";
    }
    void aLoadEndsAsTheSdkSays()
    {
        QFETCH(bool, hadAd);
        QFETCH(bool, managerGone);
        QFETCH(bool, succeeds);
        QFETCH(QStringList, journal);
        QFETCH(QString, held);
        FakeAds ads;
        auto manager = std::make_unique<InterstitialAdManager>();
        QCOMPARE(ads.take(), QStringList()); // nothing loads until asked
        QVERIFY(!manager->interstitial());

        std::shared_ptr<FakeInterstitialAd> first;
        // The earlier load is finished completely and its entries are dropped, so the load under
        // test is the one at index 0 of pendingLoads.
        if (hadAd) {
            manager->loadAd();
            first = ads.display->finishLoad();
            ads.take();
        }
        manager->loadAd();
        QCOMPARE(ads.take(), lines({"display.loadInterstitial"}));
        QCOMPARE(ads.display->pendingLoads.at(0).adUnitID, AdConfiguration::interstitialAdUnitID());
        // The manager goes while its load is still pending. The completion then has to log its
        // line without reaching the destroyed manager.
        if (managerGone)
            manager.reset();
        // Stays null when the load fails, and no row with a failing load expects "second".
        std::shared_ptr<FakeInterstitialAd> second;
        if (succeeds)
            second = ads.display->finishLoad();
        else
            QVERIFY(ads.display->failLoad(QStringLiteral("No fill.")));
        QCOMPARE(ads.take(), journal);

        // Without a manager there is no held ad to ask about; the journal was the whole check.
        if (!manager)
            return;
        const std::shared_ptr<FakeInterstitialAd> expected = held == u"first"    ? first
                                                             : held == u"second" ? second
                                                                                 : nullptr;
        QCOMPARE(manager->interstitial(), expected.get());
        // Whichever ad is held must report to the manager, including an earlier one that survived
        // a failed load.
        if (expected)
            QCOMPARE(expected->fullScreenContentDelegate(), manager.get());
    }

    // A chain of n stands for n + 1 screens, screen0 to screen<n>, each presenting the next. The
    // ad has to come from the last one, although showAd is given the first.
    void showAdPresentsFromTheEndOfTheChain_data()
    {
        QTest::addColumn<int>("chain"); // screens presented over the first; -1: no screen
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("the screen presents nothing")
            << 0 << true << lines({"interstitial.present screen0"});
        QTest::newRow("one screen over it") << 1 << true << lines({"interstitial.present screen1"});
        QTest::newRow("three screens over it")
            << 3 << true << lines({"interstitial.present screen3"});
        QTest::newRow("no screen") << -1 << true << lines({"interstitial.present none"});
        QTest::newRow("nothing loaded")
            << 2 << false << lines({"log: Interstitial ad wasn't ready."});
    }
    void showAdPresentsFromTheEndOfTheChain()
    {
        QFETCH(int, chain);
        QFETCH(bool, loaded);
        QFETCH(QStringList, journal);
        FakeAds ads;
        InterstitialAdManager manager;
        std::shared_ptr<FakeInterstitialAd> ad;
        if (loaded) {
            manager.loadAd();
            ad = ads.display->finishLoad();
        }
        std::vector<std::unique_ptr<FakeScreen>> screens;
        // A chain of 3 makes four screens, i = 0 to 3, and links them 0 to 1, 1 to 2 and 2 to 3. A
        // chain of -1 skips the loop and leaves the list empty.
        for (int i = 0; i <= chain; ++i) {
            screens.push_back(std::make_unique<FakeScreen>(QStringLiteral("screen%1").arg(i)));
            if (i > 0)
                screens.at(i - 1)->presented = screens.at(i).get();
        }
        // Drops the entries of the load, if there was one, so the journal starts at showAd.
        ads.take();

        // front() must not be called on an empty list, so the row without a screen passes null.
        // The ad is then still presented, with "none" as its screen.
        manager.showAd(screens.empty() ? nullptr : screens.front().get());
        QCOMPARE(ads.take(), journal);
        // A shown ad is forgotten; showing loads no other by itself.
        QVERIFY(!manager.interstitial());
        QVERIFY(ads.display->pendingLoads.isEmpty());
    }

    // Both endings are logged, but the manager asks for a new ad only after a dismissal.
    void theHeldAdReportsItsEnd_data()
    {
        QTest::addColumn<bool>("dismissed");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("dismissed: reload")
            << true << lines({"log: Interstitial ad dismissed.", "display.loadInterstitial"});
        QTest::newRow("not presented: no reload")
            << false << lines({"log: Failed to present interstitial ad: The ad has expired."});
    }
    void theHeldAdReportsItsEnd()
    {
        QFETCH(bool, dismissed);
        QFETCH(QStringList, journal);
        FakeAds ads;
        InterstitialAdManager manager;
        manager.loadAd();
        // Kept by the test as well, because the manager forgets the ad on presenting it and the
        // end is reported after that.
        const auto ad = ads.display->finishLoad();
        FakeScreen screen(QStringLiteral("screen"));
        manager.showAd(&screen);
        ads.take();
        // The manager remains the ad's delegate after forgetting it, which is how either ending
        // still reaches the log.
        if (dismissed)
            ad->dismiss();
        else
            ad->failToPresent(QStringLiteral("The ad has expired."));
        QCOMPARE(ads.take(), journal);
        QVERIFY(!manager.interstitial()); // forgotten when it was presented
    }

    // Follows two ads through one manager: the first is shown, a request that comes too early
    // finds none, the second is shown, and only then does the first report its dismissal.
    void aShownInterstitialIsNotPresentedAgain()
    {
        FakeAds ads;
        const AppConstants constants;
        InterstitialAdManager& manager = *constants.interstitialAdManager;
        manager.loadAd();
        const auto first = ads.display->finishLoad();
        FakeScreen screen(QStringLiteral("screen"));
        ads.take();

        constants.presentInterstitial(&screen);
        // Presenting and loading happen in the same delayed step. Once the journal has an entry it
        // has both, and take() cannot split them.
        QTRY_VERIFY(!ads.journal->isEmpty());
        QCOMPARE(ads.take(), lines({"interstitial.present screen", "display.loadInterstitial"}));
        // Until the new one has loaded, a request finds none, says so and loads.
        constants.presentInterstitial(&screen);
        QTRY_VERIFY(!ads.journal->isEmpty());
        QCOMPARE(ads.take(), lines({"log: Interstitial ad wasn't ready.", "display.loadInterstitial"}));
        // The request that found no ad must not have fallen back on the one already shown.
        QCOMPARE(first->presentedFrom.size(), 1);

        // Both delayed steps have asked for a load by now. Finishing one of them is enough for the
        // manager to hold an ad again.
        const auto second = ads.display->finishLoad();
        ads.take();
        manager.showAd(&screen);
        QCOMPARE(ads.take(), lines({"interstitial.present screen"}));
        QCOMPARE(second->presentedFrom.size(), 1);
        QCOMPARE(first->presentedFrom.size(), 1);

        // The first still tells the manager how it ended.
        first->dismiss();
        QCOMPARE(ads.take(), lines({"log: Interstitial ad dismissed.", "display.loadInterstitial"}));
    }

    // The load follows in both rows: a request that had nothing to show still fetches an ad for
    // the next time.
    void presentInterstitialShowsHalfASecondLaterThenLoads_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("before any load")
            << false << lines({"log: Interstitial ad wasn't ready.", "display.loadInterstitial"});
        QTest::newRow("with an ad held")
            << true << lines({"interstitial.present screen1", "display.loadInterstitial"});
    }
    void presentInterstitialShowsHalfASecondLaterThenLoads()
    {
        QFETCH(bool, loaded);
        QFETCH(QStringList, journal);
        FakeAds ads;
        const AppConstants constants;
        if (loaded) {
            constants.interstitialAdManager->loadAd();
            ads.display->finishLoad();
        }
        FakeScreen screen(QStringLiteral("screen0"));
        FakeScreen over(QStringLiteral("screen1"));
        // The request names screen0, but the journal expects screen1: the chain is followed on
        // this path as well.
        screen.presented = &over;
        ads.take();

        QElapsedTimer clock;
        clock.start();
        constants.presentInterstitial(&screen);
        // Still nothing directly after the call; the work waits for the event loop, which
        // QTRY_VERIFY runs.
        QCOMPARE(ads.take(), QStringList());
        QTRY_VERIFY(!ads.journal->isEmpty());
        // 5 ms below the half second, so that a timer firing slightly early passes. On failure the
        // measured time is printed.
        QVERIFY2(clock.elapsed() >= 495, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ads.take(), journal);
    }

    // The first load comes right after presenting, the second when the shown ad is dismissed, even
    // though the first has already brought a new ad.
    void onePresentationLeadsToTwoLoads()
    {
        FakeAds ads;
        const AppConstants constants;
        constants.interstitialAdManager->loadAd();
        const auto ad = ads.display->finishLoad();
        FakeScreen screen(QStringLiteral("screen"));
        ads.take();

        constants.presentInterstitial(&screen);
        QTRY_VERIFY(!ads.journal->isEmpty());
        QCOMPARE(ads.take(), lines({"interstitial.present screen", "display.loadInterstitial"}));
        const auto next = ads.display->finishLoad();
        ad->dismiss();
        // The "loaded" line belongs to the finishLoad above, whose entry was not taken on its own.
        QCOMPARE(ads.take(),
                 lines({"log: Interstitial ad loaded successfully.",
                        "log: Interstitial ad dismissed.", "display.loadInterstitial"}));
        // Dismissing the old ad must not throw away the new one, which stays held while the second
        // load is pending.
        QCOMPARE(constants.interstitialAdManager->interstitial(), next.get());
    }

    void theDelayedWorkKeepsTheManagersUntilItHasRun()
    {
        FakeAds ads;
        FakeScreen screen(QStringLiteral("screen"));
        // QPointers watch the managers without owning them, so they show when the last owner lets
        // go.
        QPointer<InterstitialAdManager> interstitials;
        QPointer<BannerAdManager> banners;
        {
            // The holder ends with this block, before the event loop has had a chance to run the
            // delayed work. From there on that work alone can be keeping the managers alive.
            const AppConstants constants;
            interstitials = constants.interstitialAdManager.get();
            banners = constants.bannerAdManager.get();
            constants.presentInterstitial(&screen);
        }
        // Takes the entries from construction, or the wait below would end at once on them.
        ads.take();
        QVERIFY(interstitials && banners);
        QTRY_VERIFY(!ads.journal->isEmpty());
        QCOMPARE(ads.take(),
                 lines({"log: Interstitial ad wasn't ready.", "display.loadInterstitial"}));
        // Waited for rather than checked at once: the managers may go a little after the journal
        // entry appears.
        QTRY_VERIFY(!interstitials && !banners);
    }

    void aScreenGoneBeforeTheDelayEndsIsNotShownOver()
    {
        FakeAds ads;
        const AppConstants constants;
        constants.interstitialAdManager->loadAd();
        const auto ad = ads.display->finishLoad();
        auto screen = std::make_unique<FakeScreen>(QStringLiteral("screen"));
        constants.presentInterstitial(screen.get());
        // Destroyed between the request and the end of the delay. The delayed step must notice
        // this and not use the old pointer: the ad is presented with no screen, and the load
        // follows as usual.
        screen.reset();
        ads.take();
        QTRY_VERIFY(!ads.journal->isEmpty());
        QCOMPARE(ads.take(), lines({"interstitial.present none", "display.loadInterstitial"}));
    }

    void eachHolderHasManagersOfItsOwn()
    {
        FakeAds ads;
        const AppConstants first;
        const AppConstants second;
        const AppConstants copy = first;
        // Three holders but two banners: a copy shares the managers of its source and makes none,
        // while each holder made afresh has its own pair.
        QCOMPARE(ads.display->banners.size(), 2);
        QVERIFY(first.interstitialAdManager != second.interstitialAdManager);
        QVERIFY(first.bannerAdManager != second.bannerAdManager);
        QCOMPARE(copy.interstitialAdManager, first.interstitialAdManager);
        QCOMPARE(copy.bannerAdManager, first.bannerAdManager);
    }

    // Brings about each kind of log line the two managers write in these tests, then searches them
    // for the ad unit and test device identifiers.
    void theConfigurationNeverReachesTheLog()
    {
        FakeAds ads;
        {
            const AppConstants constants;
            ads.display->banners.at(0)->failToReceiveAd(QStringLiteral("No fill."));
            FakeScreen screen(QStringLiteral("screen"));
            constants.interstitialAdManager->showAd(&screen);
            constants.interstitialAdManager->loadAd();
            ads.display->failLoad(QStringLiteral("No fill."));
            constants.interstitialAdManager->loadAd();
            const auto ad = ads.display->finishLoad();
            constants.interstitialAdManager->showAd(&screen);
            ad->failToPresent(QStringLiteral("Expired."));
            ad->dismiss();
        }
        // The journal was never taken in this test, so it still has every entry; the filter leaves
        // out the SDK calls, which are not log output.
        const QStringList logged = ads.journal->filter(QStringLiteral("log: "));
        // The six are the banner failure, "wasn't ready", the failed load, the successful load,
        // the failed presentation and the dismissal. The count also keeps the searches below from
        // passing on an empty list.
        QCOMPARE(logged.size(), 6);
        for (const QString& value :
             {AdConfiguration::bannerAdUnitID(), AdConfiguration::interstitialAdUnitID()})
            QVERIFY(logged.filter(value).isEmpty());
        for (const QString& device : AdConfiguration::testDeviceIdentifiers())
            QVERIFY(logged.filter(device).isEmpty());
    }
};

// No test needs a window: a core application is enough for the event loop that the waits and the
// delayed work run on.
QTEST_GUILESS_MAIN(TestDisplayAds)
#include "tst_displayads.moc"
