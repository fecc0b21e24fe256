#pragma once

#include "VideoAds.h"

#include <memory>

// The connection to the video-ad service: starts its SDK once with the
// game's credentials and keeps two video advertisements cached, a rewarded
// one for "continue_game" and an interstitial one for "interstitial_ad".
// Nothing presents them. Delegate of both, it handles none of their callbacks.
class ChartboostManager : public VideoAdDelegate
{
    Q_OBJECT

public:
    // The game's one instance, made on first use (which starts the SDK) and
    // kept for the life of the process.
    static ChartboostManager& shared();

    // Starts the video-ad SDK of AdServices::shared(). The game makes only
    // the shared instance; tests make their own.
    ChartboostManager();
    ~ChartboostManager() override;

    QString appID() const { return m_appID; }
    QString appSignature() const { return m_appSignature; }
    QString continueGameLocationID() const { return m_continueGameLocationID; }
    QString interstitialAdLocationID() const { return m_interstitialAdLocationID; }
    VideoAd* continueGameAd() const { return m_continueGameAd.get(); }
    VideoAd* interstitialAd() const { return m_interstitialAd.get(); }

    // What the play screen asks each time its view has loaded: the video
    // interstitial is fetched and cached again. The first call of shared()
    // for it is what starts the SDK.
    void cacheInterstitialAd();

private:
    // Only construction calls it: the SDK is started once.
    void setupSDK();

    std::shared_ptr<VideoAdSdk> m_sdk;
    QString m_appID;
    QString m_appSignature;
    QString m_continueGameLocationID;
    QString m_interstitialAdLocationID;
    std::unique_ptr<VideoAd> m_continueGameAd;
    std::unique_ptr<VideoAd> m_interstitialAd;
};
