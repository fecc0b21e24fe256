/*
 * Implements the display and video ad interfaces for a system without an advertising network. A
 * banner load, an interstitial load, a video cache or a video start ends in an error carrying the
 * one shared description. That error is posted through a zero-length timer, so callers hear of it
 * from the event loop after their call has returned, not from inside it. AdServices::shared()
 * holds one pair of these SDKs until something else is assigned to it.
 */
#include "AdServices.h"

#include <QTimer>

namespace {

// Every banner load fails, a moment later, as it would without a network.
class OfflineBannerView : public BannerView
{
public:
    using BannerView::BannerView;

    void loadRequest(const AdRequest&) override
    {
        // The view is the timer's context object, so a view destroyed before the event loop runs
        // gets no callback.
        QTimer::singleShot(0, this,
                           [this] { didFailToReceiveAd(AdError(offlineAdErrorDescription())); });
    }
};

class OfflineDisplayAds : public QObject, public DisplayAdSdk
{
public:
    // Takes no completion, so there is no failure to report here; it shows up with the first load.
    void start() override {}
    void setTestDeviceIdentifiers(const QStringList&) override {}

    std::unique_ptr<BannerView> makeBannerView(QSize adSize) override
    {
        return std::make_unique<OfflineBannerView>(adSize);
    }

    void loadInterstitial(const QString&, const AdRequest&,
                          InterstitialCompletion completion) override
    {
        // The context is this SDK, not the caller: destroying the SDK first drops the completion,
        // while a caller that goes away must make sure its completion can still run.
        QTimer::singleShot(0, this, [completion = std::move(completion)] {
            completion(nullptr, AdError(offlineAdErrorDescription()));
        });
    }
};

class OfflineVideoAd : public VideoAd
{
public:
    using VideoAd::VideoAd;

    void cache() override
    {
        QTimer::singleShot(0, this,
                           [this] { didCache(VideoAdError(offlineAdErrorDescription())); });
    }
};

class OfflineVideoAds : public QObject, public VideoAdSdk
{
public:
    void start(const QString&, const QString&, StartCompletion completion) override
    {
        QTimer::singleShot(0, this, [completion = std::move(completion)] {
            completion(VideoAdError(offlineAdErrorDescription()));
        });
    }

    std::unique_ptr<VideoAd> makeRewardedAd(const QString& location,
                                            VideoAdDelegate* delegate) override
    {
        return std::make_unique<OfflineVideoAd>(VideoAd::Kind::rewarded, location, delegate);
    }

    std::unique_ptr<VideoAd> makeInterstitialAd(const QString& location,
                                                VideoAdDelegate* delegate) override
    {
        return std::make_unique<OfflineVideoAd>(VideoAd::Kind::interstitial, location, delegate);
    }
};

} // namespace

QString offlineAdErrorDescription()
{
    return QStringLiteral("no advertising network is available on this system");
}

std::shared_ptr<DisplayAdSdk> makeOfflineDisplayAds()
{
    return std::make_shared<OfflineDisplayAds>();
}

std::shared_ptr<VideoAdSdk> makeOfflineVideoAds()
{
    return std::make_shared<OfflineVideoAds>();
}

// Built on the first call. The reference is mutable, so assigning to its members changes what
// later callers get.
AdServices& AdServices::shared()
{
    // Kept for the whole process: owners may still use their SDK while the
    // program exits.
    static auto* services = new AdServices{makeOfflineDisplayAds(), makeOfflineVideoAds()};
    return *services;
}
