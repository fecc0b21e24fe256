#pragma once

#include "AdServices.h"
#include "DebugLog.h"

#include <QPointer>
#include <QStringList>

// Scripted advertising SDKs. Every call the game makes is written to one
// journal, in order, together with the game's debug lines ("log: ..."), and
// no request ends until the test says how.
using AdJournal = std::shared_ptr<QStringList>;

// How a journal names the screen an ad was shown from.
inline QString screenName(const QObject* screen)
{
    if (!screen)
        return QStringLiteral("none");
    return screen->objectName().isEmpty() ? QString::fromLatin1(screen->metaObject()->className())
                                          : screen->objectName();
}

class FakeBannerView : public BannerView
{
public:
    FakeBannerView(QSize adSize, AdJournal journal)
        : BannerView(adSize)
        , m_journal(std::move(journal))
    {
    }

    // What the banner had been given when it was asked to load.
    int loads = 0;
    QPointer<BannerViewDelegate> delegateAtLoad;
    QString adUnitIDAtLoad;

    void loadRequest(const AdRequest&) override
    {
        ++loads;
        delegateAtLoad = delegate();
        adUnitIDAtLoad = adUnitID();
        m_journal->append(QStringLiteral("banner.load"));
    }

    void receiveAd(const QUrl& contentSource) { didReceiveAd(contentSource); }
    void failToReceiveAd(const QString& description) { didFailToReceiveAd(AdError(description)); }

private:
    AdJournal m_journal;
};

class FakeInterstitialAd : public InterstitialAd
{
public:
    explicit FakeInterstitialAd(AdJournal journal)
        : m_journal(std::move(journal))
    {
    }

    QList<QPointer<QObject>> presentedFrom;

    void presentFromRootViewController(QObject* rootViewController) override
    {
        presentedFrom.append(rootViewController);
        m_journal->append(QStringLiteral("interstitial.present ") + screenName(rootViewController));
    }

    void dismiss() { didDismissFullScreenContent(); }
    void failToPresent(const QString& description)
    {
        didFailToPresentFullScreenContent(AdError(description));
    }

private:
    AdJournal m_journal;
};

class FakeDisplayAds : public DisplayAdSdk
{
public:
    explicit FakeDisplayAds(AdJournal journal)
        : m_journal(std::move(journal))
    {
    }

    struct Load
    {
        QString adUnitID;
        InterstitialCompletion completion;
    };

    QStringList testDevices;
    QList<QPointer<FakeBannerView>> banners;
    QList<Load> pendingLoads;

    void start() override { m_journal->append(QStringLiteral("display.start")); }

    void setTestDeviceIdentifiers(const QStringList& identifiers) override
    {
        testDevices = identifiers;
        m_journal->append(QStringLiteral("display.setTestDevices"));
    }

    std::unique_ptr<BannerView> makeBannerView(QSize adSize) override
    {
        m_journal->append(QStringLiteral("display.makeBannerView %1x%2")
                              .arg(adSize.width())
                              .arg(adSize.height()));
        auto banner = std::make_unique<FakeBannerView>(adSize, m_journal);
        banners.append(banner.get());
        return banner;
    }

    void loadInterstitial(const QString& adUnitID, const AdRequest&,
                          InterstitialCompletion completion) override
    {
        m_journal->append(QStringLiteral("display.loadInterstitial"));
        pendingLoads.append({adUnitID, std::move(completion)});
    }

    // Ends the oldest pending load with a new ad; none when nothing is pending.
    std::shared_ptr<FakeInterstitialAd> finishLoad()
    {
        if (pendingLoads.isEmpty())
            return nullptr;
        const Load load = pendingLoads.takeFirst();
        auto ad = std::make_shared<FakeInterstitialAd>(m_journal);
        load.completion(ad, std::nullopt);
        return ad;
    }

    // Ends the oldest pending load with an error; false when nothing is pending.
    bool failLoad(const QString& description)
    {
        if (pendingLoads.isEmpty())
            return false;
        pendingLoads.takeFirst().completion(nullptr, AdError(description));
        return true;
    }

private:
    AdJournal m_journal;
};

class FakeVideoAd : public VideoAd
{
public:
    FakeVideoAd(Kind kind, const QString& location, VideoAdDelegate* delegate, AdJournal journal)
        : VideoAd(kind, location, delegate)
        , m_journal(std::move(journal))
    {
    }

    void cache() override { m_journal->append(QStringLiteral("video.cache ") + location()); }
    void finishCaching(const std::optional<VideoAdError>& error) { didCache(error); }

private:
    AdJournal m_journal;
};

class FakeVideoAds : public VideoAdSdk
{
public:
    explicit FakeVideoAds(AdJournal journal)
        : m_journal(std::move(journal))
    {
    }

    struct Start
    {
        QString appID;
        QString appSignature;
        StartCompletion completion;
    };

    QList<Start> starts;

    void start(const QString& appID, const QString& appSignature,
               StartCompletion completion) override
    {
        m_journal->append(QStringLiteral("video.start"));
        starts.append({appID, appSignature, std::move(completion)});
    }

    std::unique_ptr<VideoAd> makeRewardedAd(const QString& location,
                                            VideoAdDelegate* delegate) override
    {
        m_journal->append(QStringLiteral("video.makeRewardedAd ") + location);
        return std::make_unique<FakeVideoAd>(VideoAd::Kind::rewarded, location, delegate,
                                             m_journal);
    }

    std::unique_ptr<VideoAd> makeInterstitialAd(const QString& location,
                                                VideoAdDelegate* delegate) override
    {
        m_journal->append(QStringLiteral("video.makeInterstitialAd ") + location);
        return std::make_unique<FakeVideoAd>(VideoAd::Kind::interstitial, location, delegate,
                                             m_journal);
    }

    // Ends the start request number `index`: started when `error` is empty.
    void finishStart(int index, const std::optional<QString>& error)
    {
        starts.at(index).completion(error ? std::optional(VideoAdError(*error)) : std::nullopt);
    }

private:
    AdJournal m_journal;
};

// Puts the fakes in place of the advertising SDKs, and the game's debug lines
// into their journal, for one test; restores both afterwards. Owners made
// meanwhile keep their fake, and the journal, for as long as they live.
struct FakeAds
{
    AdJournal journal = std::make_shared<QStringList>();
    std::shared_ptr<FakeDisplayAds> display = std::make_shared<FakeDisplayAds>(journal);
    std::shared_ptr<FakeVideoAds> video = std::make_shared<FakeVideoAds>(journal);
    AdServices saved = AdServices::shared();
    DebugLogSink savedSink;

    FakeAds()
    {
        AdServices::shared() = {display, video};
        savedSink = setDebugLogSink([journal = journal](const QString& line) {
            journal->append(QStringLiteral("log: ") + line);
        });
    }
    ~FakeAds()
    {
        setDebugLogSink(std::move(savedSink));
        AdServices::shared() = saved;
    }
    FakeAds(const FakeAds&) = delete;
    FakeAds& operator=(const FakeAds&) = delete;

    // What happened since the last call.
    QStringList take() { return std::exchange(*journal, {}); }
};

// Expected log lines, written as plain literals.
inline QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}
