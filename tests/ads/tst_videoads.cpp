/*
 * Drives ChartboostManager against the fake video SDK, from construction through the start
 * completion to caching. The test decides when and how a start ends by calling finishStart with
 * the index of that start, and the shared journal shows the order of SDK calls and log lines.
 * Managers are made directly, except in the one test of the shared instance.
 */
#include "AdConfiguration.h"
#include "ChartboostManager.h"
#include "FakeAds.h"

#include <QTest>

// The video-ad owner on a scripted SDK.
class TestVideoAds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionStartsTheSdkThenMakesBothAds()
    {
        FakeAds ads;
        ChartboostManager manager;
        // The order counts: the start is requested first, and both ads are made without waiting
        // for it to complete.
        QCOMPARE(ads.take(), lines({"video.start", "video.makeRewardedAd continue_game",
                                    "video.makeInterstitialAd interstitial_ad"}));
        QCOMPARE(ads.video->starts.size(), 1);
        QCOMPARE(ads.video->starts.at(0).appID, AdConfiguration::videoAppID());
        QCOMPARE(ads.video->starts.at(0).appSignature, AdConfiguration::videoAppSignature());
        QCOMPARE(manager.appID(), AdConfiguration::videoAppID());
        QCOMPARE(manager.appSignature(), AdConfiguration::videoAppSignature());
        QCOMPARE(manager.continueGameLocationID(), QStringLiteral("continue_game"));
        QCOMPARE(manager.interstitialAdLocationID(), QStringLiteral("interstitial_ad"));

        QVERIFY(manager.continueGameAd() && manager.interstitialAd());
        QCOMPARE(manager.continueGameAd()->kind(), VideoAd::Kind::rewarded);
        QCOMPARE(manager.continueGameAd()->location(), QStringLiteral("continue_game"));
        // Both ads report to the same manager; kind and location are what tell them apart.
        QCOMPARE(manager.continueGameAd()->delegate(), &manager);
        QCOMPARE(manager.interstitialAd()->kind(), VideoAd::Kind::interstitial);
        QCOMPARE(manager.interstitialAd()->location(), QStringLiteral("interstitial_ad"));
        QCOMPARE(manager.interstitialAd()->delegate(), &manager);
    }

    // Success caches both ads, failure none. Once the manager has gone the outcome is still
    // logged, but there is no ad left to cache.
    void theStartCompletionLogsAndCaches_data()
    {
        QTest::addColumn<QString>("error"); // empty: started
        QTest::addColumn<bool>("managerGone");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("started") << QString() << false
                                 << lines({"log: Chartboost SDK initialized successfully",
                                           "video.cache continue_game",
                                           "video.cache interstitial_ad"});
        QTest::newRow("failed")
            << QStringLiteral("Session not started.") << false
            << lines({"log: Chartboost SDK initialization failed: Session not started."});
        QTest::newRow("started after the manager has gone")
            << QString() << true << lines({"log: Chartboost SDK initialized successfully"});
        QTest::newRow("failed after the manager has gone")
            << QStringLiteral("Offline.") << true
            << lines({"log: Chartboost SDK initialization failed: Offline."});
    }
    void theStartCompletionLogsAndCaches()
    {
        QFETCH(QString, error);
        QFETCH(bool, managerGone);
        QFETCH(QStringList, journal);
        FakeAds ads;
        auto manager = std::make_unique<ChartboostManager>();
        ads.take();
        // Leaves the start pending with no manager behind it, so its completion has to cope with
        // that.
        if (managerGone)
            manager.reset();
        // Index 0 is the one start made here. An absent error, not an empty one, is what reports
        // success.
        ads.video->finishStart(0, error.isEmpty() ? std::nullopt : std::optional(error));
        QCOMPARE(ads.take(), journal);
    }

    // A failed start does not block later requests: cacheInterstitialAd still reaches the SDK. The
    // ad stays uncached because the fake is never told to finish.
    void aFailedStartStillLetsThePlayScreenAskForCaching()
    {
        FakeAds ads;
        ChartboostManager manager;
        ads.video->finishStart(0, QStringLiteral("Offline."));
        ads.take();
        manager.cacheInterstitialAd();
        QCOMPARE(ads.take(), lines({"video.cache interstitial_ad"}));
        QVERIFY(!manager.interstitialAd()->isCached());
    }

    // No other test here may use shared(): an instance made earlier would have started already,
    // and the "video.start" expected first would be missing.
    void theSharedInstanceStartsOnceThenOnlyCaches()
    {
        FakeAds ads;
        // The first play screen: the shared instance is made and starts the SDK.
        ChartboostManager::shared().cacheInterstitialAd();
        QCOMPARE(ads.take(), lines({"video.start", "video.makeRewardedAd continue_game",
                                    "video.makeInterstitialAd interstitial_ad",
                                    "video.cache interstitial_ad"}));
        // Every later one only asks for the interstitial again.
        ChartboostManager::shared().cacheInterstitialAd();
        QCOMPARE(&ChartboostManager::shared(), &ChartboostManager::shared());
        QCOMPARE(ads.take(), lines({"video.cache interstitial_ad"}));
        QCOMPARE(ads.video->starts.size(), 1);

        // The start completes after two requests for the interstitial, and both ads are cached all
        // the same: earlier requests are not taken into account.
        ads.video->finishStart(0, std::nullopt);
        QCOMPARE(ads.take(), lines({"log: Chartboost SDK initialized successfully",
                                    "video.cache continue_game", "video.cache interstitial_ad"}));
        // The ad was made by the fake SDK, so the cast is to its real type; it gives the test
        // access to finishCaching.
        auto* interstitial =
            static_cast<FakeVideoAd*>(ChartboostManager::shared().interstitialAd());
        interstitial->finishCaching(std::nullopt);
        QVERIFY(interstitial->isCached());
        QCOMPARE(ads.take(), QStringList()); // the manager handles no callback
    }

    void theCredentialsNeverReachTheLog()
    {
        FakeAds ads;
        ChartboostManager failing;
        ChartboostManager starting;
        // Starts are numbered in the order the managers were made: 0 is `failing`, 1 is
        // `starting`. Together they produce both outcomes of a start in one journal.
        ads.video->finishStart(0, QStringLiteral("Bad credentials."));
        ads.video->finishStart(1, std::nullopt);
        const QStringList logged = ads.journal->filter(QStringLiteral("log: "));
        // One failure and one success line. Without this count the searches below would also pass
        // on an empty list.
        QCOMPARE(logged.size(), 2);
        QVERIFY(logged.filter(AdConfiguration::videoAppID()).isEmpty());
        QVERIFY(logged.filter(AdConfiguration::videoAppSignature()).isEmpty());
    }
};

// As no window is needed, the tests run in a core application without a GUI.
QTEST_GUILESS_MAIN(TestVideoAds)
#include "tst_videoads.moc"
