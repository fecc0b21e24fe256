/*
 * Passes an ad's outcome from the SDK's subclass to the delegate, which may be destroyed at any
 * time: the QPointer then reads as null.
 */
#include "DisplayAds.h"

BannerView::BannerView(QSize adSize, QObject* parent)
    : QObject(parent)
    , m_adSize(adSize)
{
}

void BannerView::didReceiveAd(const QUrl& contentSource)
{
    // The source is stored and announced first, so the delegate already finds it in
    // contentSource().
    if (contentSource != m_contentSource) {
        m_contentSource = contentSource;
        Q_EMIT contentSourceChanged();
    }
    if (m_delegate)
        m_delegate->bannerViewDidReceiveAd(this);
}

void BannerView::didFailToReceiveAd(const AdError& error)
{
    // A failed load keeps whatever the banner showed before: usually nothing.
    if (m_delegate)
        m_delegate->bannerViewDidFailToReceiveAd(this, error);
}

void InterstitialAd::didDismissFullScreenContent()
{
    if (m_delegate)
        m_delegate->adDidDismissFullScreenContent(this);
}

void InterstitialAd::didFailToPresentFullScreenContent(const AdError& error)
{
    if (m_delegate)
        m_delegate->adDidFailToPresentFullScreenContent(this, error);
}
