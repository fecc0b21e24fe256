/*
 * Fakes for mail, URL opening, store reviews and tracking permission, installed together by
 * holding a FakeServices. Each answers at once from public fields that a test can set beforehand.
 * Requests are kept in lists or counters, to be checked afterwards.
 */
#pragma once

#include "PlatformServices.h"

#include <QList>

// Platform services that record what the game asked for.
class FakeMail : public MailComposer
{
public:
    bool canSend = false;
    QList<QPair<QStringList, QString>> composed;
    bool canSendMail() override { return canSend; }
    void compose(const QStringList& recipients, const QString& subject,
                 std::function<void()> finished) override
    {
        // Recorded first, so `finished`, which runs before compose returns, already finds this
        // mail in the list.
        composed.append({recipients, subject});
        if (finished)
            finished();
    }
};

class FakeUrls : public UrlOpener
{
public:
    bool canOpen = true;
    bool opens = true; // whether a browser takes the address
    QList<QUrl> opened;
    bool canOpenUrl(const QUrl&) override { return canOpen; }
    bool openUrl(const QUrl& url) override
    {
        // Kept even when `opens` is false, so a refused address still shows up in the list.
        opened.append(url);
        return opens;
    }
};

class FakeStoreReview : public StoreReview
{
public:
    bool available = true;
    int requests = 0;
    bool canRequestReview() override { return available; }
    void requestReview() override { ++requests; }
};

class FakeTracking : public TrackingAuthorization
{
public:
    int status = static_cast<int>(Status::authorized);
    int requests = 0;
    void requestAuthorization(std::function<void(int)> completion) override
    {
        ++requests;
        completion(status);
    }
};

// Puts fakes in place for one test and the real services back afterwards.
struct FakeServices
{
    std::shared_ptr<FakeMail> mail = std::make_shared<FakeMail>();
    std::shared_ptr<FakeUrls> urls = std::make_shared<FakeUrls>();
    std::shared_ptr<FakeStoreReview> storeReview = std::make_shared<FakeStoreReview>();
    std::shared_ptr<FakeTracking> tracking = std::make_shared<FakeTracking>();
    // Initialised before the constructor body swaps the fakes in; taken any later, it would hold
    // the fakes themselves.
    PlatformServices saved = PlatformServices::shared();

    FakeServices() { PlatformServices::shared() = {tracking, storeReview, mail, urls}; }
    ~FakeServices() { PlatformServices::shared() = saved; }
};
