/*
 * Answers the game's advertising calls locally. Banner loads, interstitial loads, video starts and
 * video caches all succeed from a zero-length timer, so the caller hears the result only after its
 * own call has returned. A loaded interstitial is presented as a screen over the caller's, and a
 * callback held by that screen tells the ad when it has gone. installDemoAds() puts both SDKs into
 * the shared AdServices in place of what it held.
 */
#include "DemoAds.h"

#include "AdServices.h"
#include "HouseInterstitialViewController.h"
#include "ViewController.h"

#include <QTimer>

namespace {

class DemoBannerView : public BannerView
{
public:
    using BannerView::BannerView;

    void loadRequest(const AdRequest&) override
    {
        // The banner is the timer's context, so a banner destroyed before the event loop runs is
        // not called back. A repeated load gives the same URL: the delegate hears again, but
        // contentSourceChanged is not emitted twice.
        QTimer::singleShot(0, this, [this] {
            didReceiveAd(QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/HouseBannerAd.qml")));
        });
    }
};

class DemoInterstitialAd : public InterstitialAd,
                           public std::enable_shared_from_this<DemoInterstitialAd>
{
public:
    void presentFromRootViewController(QObject* rootViewController) override
    {
        // The cast gives null for a null pointer or an object of another type; the second check
        // below turns both into a failure.
        auto* presenter = qobject_cast<ViewController*>(rootViewController);
        if (m_wasPresented)
            return fail(QStringLiteral("this advertisement has already been shown"));
        if (!presenter || !presenter->window() || presenter->isBeingDismissed())
            return fail(QStringLiteral("there is no screen on display to present from"));
        if (qobject_cast<HouseInterstitialViewController*>(presenter))
            return fail(QStringLiteral("another advertisement is on screen"));
        if (presenter->presentedViewController())
            return fail(QStringLiteral("the screen already presents another one"));

        // Set only after the checks have passed, so an ad that was refused can still be presented
        // later.
        m_wasPresented = true;
        // The screen keeps the ad until it has gone, even if its owner has
        // loaded another one meanwhile.
        auto* screen = new HouseInterstitialViewController(
            [ad = shared_from_this()] { ad->didDismissFullScreenContent(); });
        presenter->present(screen, true);
    }

private:
    void fail(const QString& description)
    {
        didFailToPresentFullScreenContent(AdError(description));
    }

    bool m_wasPresented = false;
};

class DemoDisplayAds : public QObject, public DisplayAdSdk
{
public:
    // Nothing to connect to; and every house advertisement is a test one.
    void start() override {}
    void setTestDeviceIdentifiers(const QStringList&) override {}

    std::unique_ptr<BannerView> makeBannerView(QSize adSize) override
    {
        return std::make_unique<DemoBannerView>(adSize);
    }

    void loadInterstitial(const QString&, const AdRequest&,
                          InterstitialCompletion completion) override
    {
        // If the SDK object goes before the timer fires, the completion is dropped without being
        // called.
        QTimer::singleShot(0, this, [completion = std::move(completion)] {
            // The ad calls shared_from_this() when it is presented, which works only while a
            // shared_ptr owns it. The empty error marks success.
            completion(std::make_shared<DemoInterstitialAd>(), std::nullopt);
        });
    }
};

class DemoVideoAd : public VideoAd
{
public:
    using VideoAd::VideoAd;

    void cache() override
    {
        // Bound to the ad's lifetime in the same way as a banner's load.
        QTimer::singleShot(0, this, [this] { didCache(std::nullopt); });
    }
};

class DemoVideoAds : public QObject, public VideoAdSdk
{
public:
    void start(const QString&, const QString&, StartCompletion completion) override
    {
        QTimer::singleShot(0, this,
                           [completion = std::move(completion)] { completion(std::nullopt); });
    }

    std::unique_ptr<VideoAd> makeRewardedAd(const QString& location,
                                            VideoAdDelegate* delegate) override
    {
        return std::make_unique<DemoVideoAd>(VideoAd::Kind::rewarded, location, delegate);
    }

    std::unique_ptr<VideoAd> makeInterstitialAd(const QString& location,
                                                VideoAdDelegate* delegate) override
    {
        return std::make_unique<DemoVideoAd>(VideoAd::Kind::interstitial, location, delegate);
    }
};

} // namespace

std::shared_ptr<DisplayAdSdk> makeDemoDisplayAds()
{
    return std::make_shared<DemoDisplayAds>();
}

std::shared_ptr<VideoAdSdk> makeDemoVideoAds()
{
    return std::make_shared<DemoVideoAds>();
}

void installDemoAds()
{
    AdServices::shared() = {makeDemoDisplayAds(), makeDemoVideoAds()};
}
