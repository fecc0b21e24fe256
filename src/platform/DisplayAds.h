#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The display-ad SDK as the game uses it: 320 x 50 banners and full-screen
// interstitials. There is no advertising network on this system, so whatever
// AdServices holds behind these interfaces decides where advertisements come
// from. Every completion and callback arrives on the main thread, after the
// call that asked for it has returned.

// Why an advertisement could not be loaded or shown.
class AdError
{
public:
    explicit AdError(QString localizedDescription)
        : m_localizedDescription(std::move(localizedDescription))
    {
    }
    QString localizedDescription() const { return m_localizedDescription; }

private:
    QString m_localizedDescription;
};

// The standard banner size, in points.
inline constexpr QSize adSizeBanner(320, 50);

// The options of one ad request; the game always sends the default, empty one.
struct AdRequest
{
};

class BannerView;
class InterstitialAd;

// Hears how a banner's load went. Held weakly by the banner.
class BannerViewDelegate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void bannerViewDidReceiveAd(BannerView* bannerView) { Q_UNUSED(bannerView) }
    virtual void bannerViewDidFailToReceiveAd(BannerView* bannerView, const AdError& error)
    {
        Q_UNUSED(bannerView)
        Q_UNUSED(error)
    }
};

// Hears what became of a full-screen advertisement. Held weakly by the ad.
class FullScreenContentDelegate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void adDidDismissFullScreenContent(InterstitialAd* ad) { Q_UNUSED(ad) }
    virtual void adDidFailToPresentFullScreenContent(InterstitialAd* ad, const AdError& error)
    {
        Q_UNUSED(ad)
        Q_UNUSED(error)
    }
};

// A banner: an area of a fixed size that shows an advertisement once one has
// loaded and stays empty otherwise. It knows no views: the view layer draws it
// where a screen places it (ViewControllerInterface), loading `contentSource`.
class BannerView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSize adSize READ adSize CONSTANT)
    Q_PROPERTY(QUrl contentSource READ contentSource NOTIFY contentSourceChanged)

public:
    explicit BannerView(QSize adSize, QObject* parent = nullptr);

    QSize adSize() const { return m_adSize; }

    BannerViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(BannerViewDelegate* delegate) { m_delegate = delegate; }

    QString adUnitID() const { return m_adUnitID; }
    void setAdUnitID(const QString& adUnitID) { m_adUnitID = adUnitID; }

    // Asks for an advertisement; the delegate hears the outcome.
    virtual void loadRequest(const AdRequest& request) = 0;

    // The QML component that draws the loaded advertisement; empty until one has loaded.
    QUrl contentSource() const { return m_contentSource; }

Q_SIGNALS:
    void contentSourceChanged();

protected:
    // For the SDK behind the banner: an advertisement arrived, or the load failed.
    void didReceiveAd(const QUrl& contentSource);
    void didFailToReceiveAd(const AdError& error);

private:
    QSize m_adSize;
    QPointer<BannerViewDelegate> m_delegate;
    QString m_adUnitID;
    QUrl m_contentSource;
};

// A loaded full-screen advertisement.
class InterstitialAd : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    FullScreenContentDelegate* fullScreenContentDelegate() const { return m_delegate; }
    void setFullScreenContentDelegate(FullScreenContentDelegate* delegate)
    {
        m_delegate = delegate;
    }

    // Shows the advertisement over `rootViewController`, a screen (see
    // ViewControllerInterface). When it cannot be shown, the delegate hears why.
    virtual void presentFromRootViewController(QObject* rootViewController) = 0;

protected:
    // For the SDK behind the ad: the player closed it, or it could not be shown.
    void didDismissFullScreenContent();
    void didFailToPresentFullScreenContent(const AdError& error);

private:
    QPointer<FullScreenContentDelegate> m_delegate;
};

class DisplayAdSdk
{
public:
    // Receives either a loaded ad or, when the load failed, an error.
    using InterstitialCompletion =
        std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

    virtual ~DisplayAdSdk() = default;

    virtual void start() = 0;
    // The devices that are served test advertisements only.
    virtual void setTestDeviceIdentifiers(const QStringList& identifiers) = 0;

    virtual std::unique_ptr<BannerView> makeBannerView(QSize adSize) = 0;
    virtual void loadInterstitial(const QString& adUnitID, const AdRequest& request,
                                  InterstitialCompletion completion) = 0;
};
