/*
 * Runs the same advertising owners without a scripted SDK and compares the captured log. One
 * data-driven test makes the owner named by the row, lets the event loop deliver the failure, and
 * then checks that no further line follows and no ad has appeared.
 */
#include "AdServices.h"
#include "AppConstants.h"
#include "ChartboostManager.h"
#include "LogCapture.h"

#include <QTest>

namespace {
enum class Owner { banner, interstitial, presentation, video };
}
Q_DECLARE_METATYPE(Owner)

// The advertising owners on this system's stand-in SDKs: every request ends
// in its failure line and nothing else happens.
class TestOfflineAds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachRequestFailsWithOneLine_data()
    {
        const QString reason = QStringLiteral("no advertising network is available on this system");
        const QString banner = QStringLiteral("Failed to load banner ad: ") + reason;
        const QString interstitial = QStringLiteral("Failed to load interstitial ad: ") + reason;
        QTest::addColumn<Owner>("owner");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("banner") << Owner::banner << QStringList{banner};
        QTest::newRow("interstitial load") << Owner::interstitial << QStringList{interstitial};
        // Three lines for one request: making AppConstants starts the banner load, and the delayed
        // presentation first finds no ad and then asks for one, which fails too.
        QTest::newRow("interstitial presentation")
            << Owner::presentation
            << QStringList{banner, QStringLiteral("Interstitial ad wasn't ready."), interstitial};
        QTest::newRow("video ads")
            << Owner::video
            << QStringList{QStringLiteral("Chartboost SDK initialization failed: ") + reason};
    }
    void eachRequestFailsWithOneLine()
    {
        QFETCH(Owner, owner);
        QFETCH(QStringList, lines);
        LogCapture log;
        // The owner made in the switch has to outlive it, since its failure arrives later.
        // AppConstants is no QObject pointer, so it has a place of its own.
        std::unique_ptr<QObject> held;
        std::optional<AppConstants> constants;
        switch (owner) {
        case Owner::banner:
            held = std::make_unique<BannerAdManager>();
            break;
        case Owner::interstitial: {
            auto manager = std::make_unique<InterstitialAdManager>();
            manager->loadAd();
            held = std::move(manager);
            break;
        }
        case Owner::presentation:
            constants.emplace();
            constants->presentInterstitial(nullptr);
            break;
        case Owner::video:
            held = std::make_unique<ChartboostManager>();
            break;
        }
        QVERIFY(log.lines().isEmpty()); // the SDK answers later, like a network
        QTRY_COMPARE(log.lines(), lines);
        // Leaves time for a retry or a repeated line to show up before the log is compared again.
        QTest::qWait(100);
        QCOMPARE(log.lines(), lines);

        // The casts choose the checks that fit the owner. In the presentation row `held` is null,
        // each cast gives null and all three blocks are skipped.
        if (auto* video = qobject_cast<ChartboostManager*>(held.get())) {
            // Asking for an ad after the failed start adds no log line and caches nothing.
            video->cacheInterstitialAd();
            QTest::qWait(50);
            QVERIFY(!video->continueGameAd()->isCached());
            QVERIFY(!video->interstitialAd()->isCached());
            QCOMPARE(log.lines(), lines);
        }
        if (auto* banner = qobject_cast<BannerAdManager*>(held.get()))
            QVERIFY(banner->bannerView()->contentSource().isEmpty());
        if (auto* interstitial = qobject_cast<InterstitialAdManager*>(held.get()))
            QVERIFY(!interstitial->interstitial());
    }
};

QTEST_GUILESS_MAIN(TestOfflineAds)
#include "tst_offlineads.moc"
