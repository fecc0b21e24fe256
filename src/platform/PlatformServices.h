#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// The few platform services the game asks for, each behind a small interface
// so that tests can put fakes in their place.

class TrackingAuthorization
{
public:
    enum class Status { notDetermined, restricted, denied, authorized };
    virtual ~TrackingAuthorization() = default;
    // Asks the player; the answer may come later, on any thread.
    virtual void requestAuthorization(std::function<void(int status)> completion) = 0;
};

class StoreReview
{
public:
    virtual ~StoreReview() = default;
    // Whether this system has an application store to rate the game in.
    virtual bool canRequestReview() = 0;
    // Asks the store to show its rating prompt; the store decides whether it does.
    virtual void requestReview() = 0;
};

class MailComposer
{
public:
    virtual ~MailComposer() = default;
    virtual bool canSendMail() = 0;
    // Opens a new mail; `finished` runs when the composer is done with it.
    virtual void compose(const QStringList& recipients, const QString& subject,
                         std::function<void()> finished) = 0;
};

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool canOpenUrl(const QUrl& url) = 0;
    // False when the system could not hand the address to a browser.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The services of the running game: stand-ins for this desktop system unless
// a test replaced them.
struct PlatformServices
{
    std::shared_ptr<TrackingAuthorization> tracking;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<MailComposer> mail;
    std::shared_ptr<UrlOpener> urls;

    static PlatformServices& shared();
};
