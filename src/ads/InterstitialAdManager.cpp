#include "InterstitialAdManager.h"

#include "AdConfiguration.h"
#include "AdServices.h"
#include "DebugLog.h"
#include "ViewControllerInterface.h"

#include <QPointer>

#include <utility>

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
    // An interstitial is shown once: it is forgotten as it goes up, so that
    // until the next load has finished a request finds none. The ad keeps
    // this manager as its delegate and still reports how it ended.
    const std::shared_ptr<InterstitialAd> ad = std::exchange(m_interstitial, nullptr);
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
    // No reload here: the ad was forgotten when it was presented, and the
    // request that presented it loads the next one.
    debugLog(QStringLiteral("Failed to present interstitial ad: ") + error.localizedDescription());
}
