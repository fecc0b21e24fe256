#pragma once

#include "BannerAdManager.h"
#include "InterstitialAdManager.h"

#include <memory>

// The advertising owners of one holder (the scene delegate, the mode picker,
// the play screen): one interstitial and one banner manager. A value: copies
// share the two managers, which live as long as the last copy.
struct AppConstants
{
    // Two new managers of the holder's own (the banner starts loading at once).
    AppConstants();
    AppConstants(std::shared_ptr<InterstitialAdManager> interstitialAdManager,
                 std::shared_ptr<BannerAdManager> bannerAdManager);

    std::shared_ptr<InterstitialAdManager> interstitialAdManager;
    std::shared_ptr<BannerAdManager> bannerAdManager;

    // Half a second from now, shows the held interstitial over `viewController`
    // (see InterstitialAdManager::showAd), then loads the next one.
    void presentInterstitial(QObject* viewController) const;

    // The wait before an interstitial is shown, in milliseconds.
    static constexpr int presentationDelay = 500;
};
