/*
 * Creates one banner view at construction, wires it to this object and requests its ad, then hands
 * the view to a screen on demand; a load failure comes back through the delegate callback.
 */
#include "BannerAdManager.h"

#include "AdConfiguration.h"
#include "AdServices.h"
#include "DebugLog.h"
#include "ViewControllerInterface.h"

BannerAdManager::BannerAdManager()
    : m_sdk(AdServices::shared().display)
{
    setupBanner();
}

BannerAdManager::~BannerAdManager() = default;

void BannerAdManager::setupBanner()
{
    m_bannerView = m_sdk->makeBannerView(adSizeBanner);
    // Set before loadRequest(), so this object is already listening when the load reports a
    // failure.
    m_bannerView->setDelegate(this);
    m_bannerView->setAdUnitID(AdConfiguration::bannerAdUnitID());
    m_bannerView->loadRequest(AdRequest());
}

void BannerAdManager::showBanner(QObject* viewController)
{
    if (auto* screen = qobject_cast<ViewControllerInterface*>(viewController);
        screen && m_bannerView)
        screen->addSubviewPinnedToSafeAreaBottom(m_bannerView.get());
}

void BannerAdManager::bannerViewDidFailToReceiveAd(BannerView*, const AdError& error)
{
    // No retry: the game goes on without a banner.
    debugLog(QStringLiteral("Failed to load banner ad: ") + error.localizedDescription());
}
