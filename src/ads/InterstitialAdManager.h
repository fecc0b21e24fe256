#pragma once

#include "DisplayAds.h"

#include <memory>

// Loads full-screen interstitials of the display-ad SDK and shows the last
// one loaded, once. Every outcome is one log line; nothing is retried, and a
// dismissed interstitial is replaced by a new load.
class InterstitialAdManager : public FullScreenContentDelegate
{
    Q_OBJECT

public:
    // Uses the display-ad SDK of AdServices::shared(); loads nothing yet.
    InterstitialAdManager();
    ~InterstitialAdManager() override;

    // The last interstitial that finished loading and has not been presented
    // yet; none before the first load and from its presentation until the
    // next load has finished.
    InterstitialAd* interstitial() const { return m_interstitial.get(); }

    void loadAd();
    // Shows the held interstitial over the topmost screen presented from
    // `viewController` (or over that screen itself when it presents nothing).
    void showAd(QObject* viewController);

    void adDidDismissFullScreenContent(InterstitialAd* ad) override;
    void adDidFailToPresentFullScreenContent(InterstitialAd* ad, const AdError& error) override;

private:
    std::shared_ptr<DisplayAdSdk> m_sdk;
    std::shared_ptr<InterstitialAd> m_interstitial;
};
