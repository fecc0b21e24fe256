#pragma once

#include "DisplayAds.h"

#include <memory>

// Owns one banner of the display-ad SDK: requests it as soon as it exists and
// places it at the bottom of a screen when asked. A failed load is one log
// line; the banner then stays where it is, empty, and is not asked again.
class BannerAdManager : public BannerViewDelegate
{
    Q_OBJECT

public:
    // Uses the display-ad SDK of AdServices::shared() and requests the banner at once.
    BannerAdManager();
    ~BannerAdManager() override;

    // The 320 x 50 banner; screens that lay it out themselves read it.
    BannerView* bannerView() const { return m_bannerView.get(); }

    // Places the banner in `viewController`'s root view (a screen, see
    // ViewControllerInterface): bottom edge on the safe-area bottom, centred.
    void showBanner(QObject* viewController);

    void bannerViewDidFailToReceiveAd(BannerView* bannerView, const AdError& error) override;

private:
    // Only construction calls it: a second call would make a second banner.
    void setupBanner();

    std::shared_ptr<DisplayAdSdk> m_sdk;
    std::unique_ptr<BannerView> m_bannerView;
};
