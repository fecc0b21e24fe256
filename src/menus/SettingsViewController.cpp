#include "SettingsViewController.h"

#include "AlertController.h"
#include "PlatformServices.h"

#include <QPointer>

SettingsViewController::SettingsViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Settings"));
    setLeftBarButton(QStringLiteral("Close"), [this] { closeSettings(); });
}

QString SettingsViewController::supportEmailAddress()
{
    return QStringLiteral(TRIVORA_SUPPORT_EMAIL);
}

QString SettingsViewController::developerPageAddress()
{
    return QStringLiteral(TRIVORA_DEVELOPER_PAGE);
}

QUrl SettingsViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Menus/SettingsScreen.qml"));
}

QVariantList SettingsViewController::buttons() const
{
    // Colours by their system name, so the view follows the appearance.
    return {
        QVariantMap{{QStringLiteral("title"), QStringLiteral("Contact Us")},
                    {QStringLiteral("icon"), QStringLiteral("envelope")},
                    {QStringLiteral("colour"), QStringLiteral("systemBlue")},
                    {QStringLiteral("action"), QStringLiteral("contactUs")}},
        QVariantMap{{QStringLiteral("title"), QStringLiteral("Rate the App")},
                    {QStringLiteral("icon"), QStringLiteral("star.fill")},
                    {QStringLiteral("colour"), QStringLiteral("systemOrange")},
                    {QStringLiteral("action"), QStringLiteral("rateApp")}},
        QVariantMap{{QStringLiteral("title"), QStringLiteral("Top Apps")},
                    {QStringLiteral("icon"), QStringLiteral("apps.iphone")},
                    {QStringLiteral("colour"), QStringLiteral("systemPurple")},
                    {QStringLiteral("action"), QStringLiteral("showMoreApps")}},
    };
}

void SettingsViewController::contactUs()
{
    MailComposer& mail = *PlatformServices::shared().mail;
    if (mail.canSendMail()) {
        QPointer<SettingsViewController> self(this);
        mail.compose({supportEmailAddress()}, QStringLiteral("App Feedback"), [self] {
            if (self)
                self->mailComposeControllerDidFinish();
        });
        return;
    }
    auto* alert = new AlertController(QStringLiteral("Mail Not Configured"),
                                      QStringLiteral("Please configure your mail account to send emails."));
    alert->addAction(QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle);
    present(alert, true);
}

void SettingsViewController::mailComposeControllerDidFinish()
{
    // The desktop's mail program owns the message: there is no composer to close here.
}

void SettingsViewController::rateApp()
{
    if (window())
        PlatformServices::shared().storeReview->requestReview();
}

void SettingsViewController::showMoreApps()
{
    const QUrl url(developerPageAddress(), QUrl::StrictMode);
    if (!url.isValid())
        return;
    UrlOpener& urls = *PlatformServices::shared().urls;
    if (urls.canOpenUrl(url))
        urls.openUrl(url);
}

void SettingsViewController::closeSettings()
{
    dismiss(true);
}
