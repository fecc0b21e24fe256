#include "InterstitialAdManager.h"

#include "AdConfiguration.h"
#include "AdServices.h"
#include "DebugLog.h"
#include "ViewControllerInterface.h"

#include <QPointer>

InterstitialAdManager::InterstitialAdManager()
    : m_sdk(AdServices::shared().display)
{
}

InterstitialAdManager::~InterstitialAdManager() = default;

void InterstitialAdManager::loadAd()
{
    // The load may outlive the manager: the completion holds it weakly.
    auto completion = [self = QPointer<InterstitialAdManager>(this)](
                          std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        if (error) {
            // The ad held so far, if any, stays; there is no retry.
            debugLog(QStringLiteral("Failed to load interstitial ad: ")
                     + error->localizedDescription());
            return;
        }
        if (self && ad) {
            self->m_interstitial = std::move(ad);
            self->m_interstitial->setFullScreenContentDelegate(self);
        }
        debugLog(QStringLiteral("Interstitial ad loaded successfully."));
    };
    m_sdk->loadInterstitial(AdConfiguration::interstitialAdUnitID(), AdRequest(),
                            std::move(completion));
}

void InterstitialAdManager::showAd(QObject* viewController)
{
    QObject* top = viewController;
    while (auto* screen = qobject_cast<ViewControllerInterface*>(top)) {
        QObject* presented = screen->presentedViewController();
        if (!presented)
            break;
        top = presented;
    }
    if (!m_interstitial) {
        debugLog(QStringLiteral("Interstitial ad wasn't ready."));
        return;
    }
    // Held here too, in case what the SDK reports meanwhile replaces it.
    const std::shared_ptr<InterstitialAd> ad = m_interstitial;
    ad->presentFromRootViewController(top);
}

void InterstitialAdManager::adDidDismissFullScreenContent(InterstitialAd*)
{
    debugLog(QStringLiteral("Interstitial ad dismissed."));
    loadAd();
}

void InterstitialAdManager::adDidFailToPresentFullScreenContent(InterstitialAd*,
                                                                const AdError& error)
{
    // No reload here: the held ad stays until the next load replaces it.
    debugLog(QStringLiteral("Failed to present interstitial ad: ") + error.localizedDescription());
}
