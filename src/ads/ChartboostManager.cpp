/*
 * Starts the video-ad SDK during construction and creates one rewarded and one interstitial ad
 * against it. The start completion, once it reports success, asks both ads to cache themselves.
 * After that cacheInterstitialAd() can ask for the interstitial again at any moment. The
 * credentials and location names are set in the initializer list because setupSDK() already uses
 * them.
 */
#include "ChartboostManager.h"

#include "AdConfiguration.h"
#include "AdServices.h"
#include "DebugLog.h"

#include <QPointer>

ChartboostManager& ChartboostManager::shared()
{
    // Never destroyed: it lives as long as the process.
    static auto* instance = new ChartboostManager;
    return *instance;
}

ChartboostManager::ChartboostManager()
    : m_sdk(AdServices::shared().video)
    , m_appID(AdConfiguration::videoAppID())
    , m_appSignature(AdConfiguration::videoAppSignature())
    , m_continueGameLocationID(QStringLiteral("continue_game"))
    , m_interstitialAdLocationID(QStringLiteral("interstitial_ad"))
{
    setupSDK();
}

ChartboostManager::~ChartboostManager() = default;

void ChartboostManager::setupSDK()
{
    m_sdk->start(m_appID, m_appSignature,
                 [self = QPointer<ChartboostManager>(this)](std::optional<VideoAdError> error) {
                     if (error) {
                         // Nothing is cached and nothing is retried.
                         debugLog(QStringLiteral("Chartboost SDK initialization failed: ")
                                  + error->description());
                         return;
                     }
                     debugLog(QStringLiteral("Chartboost SDK initialized successfully"));
                     if (self && self->m_continueGameAd)
                         self->m_continueGameAd->cache();
                     if (self && self->m_interstitialAd)
                         self->m_interstitialAd->cache();
                 });
    // Made right after the start request, without waiting for it to finish.
    m_continueGameAd = m_sdk->makeRewardedAd(m_continueGameLocationID, this);
    m_interstitialAd = m_sdk->makeInterstitialAd(m_interstitialAdLocationID, this);
}

void ChartboostManager::cacheInterstitialAd()
{
    if (m_interstitialAd)
        m_interstitialAd->cache();
}
