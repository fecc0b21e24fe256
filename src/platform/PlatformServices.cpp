#include "PlatformServices.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>

#include <optional>

namespace {

// This system has no tracking prompt: the answer is always "denied".
class DeniedTracking : public TrackingAuthorization
{
public:
    void requestAuthorization(std::function<void(int)> completion) override
    {
        QTimer::singleShot(0, [completion = std::move(completion)] {
            completion(static_cast<int>(Status::denied));
        });
    }
};

// No application store here, so no rating prompt is ever shown.
class NoStoreReview : public StoreReview
{
public:
    bool canRequestReview() override { return false; }
    void requestReview() override {}
};

// Mail goes through the desktop's handler for mailto: links.
class DesktopMail : public MailComposer
{
public:
    bool canSendMail() override
    {
        // Asked once: the answer does not change while the game runs, and
        // asking blocks for as long as xdg-mime takes.
        if (!m_canSendMail)
            m_canSendMail = hasMailHandler();
        return *m_canSendMail;
    }

    void compose(const QStringList& recipients, const QString& subject,
                 std::function<void()> finished) override
    {
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(recipients.join(u','));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("subject"), subject);
        url.setQuery(query);
        QDesktopServices::openUrl(url);
        if (finished)
            finished(); // the desktop's mail program takes over from here
    }

private:
    static bool hasMailHandler()
    {
        const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (xdgMime.isEmpty())
            return false;
        QProcess query;
        query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                              QStringLiteral("x-scheme-handler/mailto")});
        if (!query.waitForFinished(2000))
            return false;
        return !query.readAllStandardOutput().trimmed().isEmpty();
    }

    std::optional<bool> m_canSendMail;
};

class DesktopUrls : public UrlOpener
{
public:
    bool canOpenUrl(const QUrl& url) override
    {
        return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http")
               && !url.host().isEmpty();
    }
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

PlatformServices& PlatformServices::shared()
{
    static PlatformServices services{std::make_shared<DeniedTracking>(),
                                     std::make_shared<NoStoreReview>(),
                                     std::make_shared<DesktopMail>(),
                                     std::make_shared<DesktopUrls>()};
    return services;
}
