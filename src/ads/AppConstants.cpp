#include "AppConstants.h"

#include <QPointer>
#include <QTimer>

AppConstants::AppConstants()
    : AppConstants(std::make_shared<InterstitialAdManager>(), std::make_shared<BannerAdManager>())
{
}

AppConstants::AppConstants(std::shared_ptr<InterstitialAdManager> interstitialAdManager,
                           std::shared_ptr<BannerAdManager> bannerAdManager)
    : interstitialAdManager(std::move(interstitialAdManager))
    , bannerAdManager(std::move(bannerAdManager))
{
}

void AppConstants::presentInterstitial(QObject* viewController) const
{
    // The delayed work keeps the managers until it has run, even when their
    // holder has gone meanwhile. A screen cannot be kept alive that way; if it
    // has been destroyed by then, showAd runs with no screen, and a held
    // interstitial is reported by the SDK as one it could not present.
    QTimer::singleShot(presentationDelay, Qt::PreciseTimer, interstitialAdManager.get(),
                       [managers = *this, screen = QPointer<QObject>(viewController)] {
                           managers.interstitialAdManager->showAd(screen);
                           managers.interstitialAdManager->loadAd();
                       });
}
