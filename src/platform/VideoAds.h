#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The video-ad SDK as the game uses it: started once with the application's
// credentials, it prepares rewarded and interstitial video advertisements for
// named locations. Completions and callbacks arrive on the main thread, after
// the call that asked for them has returned.

class VideoAdError
{
public:
    explicit VideoAdError(QString description)
        : m_description(std::move(description))
    {
    }
    QString description() const { return m_description; }

private:
    QString m_description;
};

class VideoAd;

// Hears about one video advertisement. Held weakly by the ad; every callback
// may be left alone.
class VideoAdDelegate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void didCacheAd(VideoAd* ad, const std::optional<VideoAdError>& error)
    {
        Q_UNUSED(ad)
        Q_UNUSED(error)
    }
};

// One video advertisement for a location of the game.
class VideoAd : public QObject
{
    Q_OBJECT

public:
    enum class Kind { rewarded, interstitial };

    VideoAd(Kind kind, QString location, VideoAdDelegate* delegate);

    Kind kind() const { return m_kind; }
    QString location() const { return m_location; }
    VideoAdDelegate* delegate() const { return m_delegate; }
    bool isCached() const { return m_isCached; }

    // Fetches the advertisement's content and keeps it ready; the delegate hears the outcome.
    virtual void cache() = 0;

protected:
    // For the SDK behind the ad: caching finished, with an error when it failed.
    void didCache(const std::optional<VideoAdError>& error);

private:
    Kind m_kind;
    QString m_location;
    QPointer<VideoAdDelegate> m_delegate;
    bool m_isCached = false;
};

class VideoAdSdk
{
public:
    // Receives no error when the SDK started.
    using StartCompletion = std::function<void(std::optional<VideoAdError> error)>;

    virtual ~VideoAdSdk() = default;

    virtual void start(const QString& appID, const QString& appSignature,
                       StartCompletion completion) = 0;
    virtual std::unique_ptr<VideoAd> makeRewardedAd(const QString& location,
                                                    VideoAdDelegate* delegate) = 0;
    virtual std::unique_ptr<VideoAd> makeInterstitialAd(const QString& location,
                                                        VideoAdDelegate* delegate) = 0;
};
