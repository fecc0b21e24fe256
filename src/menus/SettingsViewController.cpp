#include "SettingsViewController.h"

#include "AlertController.h"
#include "AudioPlayer.h"
#include "PlatformServices.h"
#include "Preferences.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "StoredLifelines.h"
#include "Theme.h"
#include "UserDefaults.h"

#include "DailyRecords.h"
#include "PlayerRecords.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>

SettingsViewController::SettingsViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Settings"));
    setLeftBarButton(QStringLiteral("Close"), [this] { closeSettings(); });
    connect(&AudioPlayer::outputStateNotifier(), &OutputStateNotifier::changed, this,
            &SettingsViewController::soundDeviceChanged);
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
    // No mail program to hand the message to: the address, to write from
    // wherever the player writes mail, on the clipboard too.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(supportEmailAddress());
    auto* alert = new AlertController(
        QStringLiteral("Mail Not Configured"),
        QStringLiteral("This computer has no mail program set up. Write to us at %1: the address is "
                       "copied, ready to paste.")
            .arg(supportEmailAddress()));
    alert->addAction(QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle);
    present(alert, true);
}

void SettingsViewController::mailComposeControllerDidFinish()
{
    // The desktop's mail program owns the message: there is no composer to close here.
}

void SettingsViewController::rateApp()
{
    if (!window())
        return;
    StoreReview& review = *PlatformServices::shared().storeReview;
    if (review.canRequestReview()) {
        review.requestReview();
        return;
    }
    auto* alert = new AlertController(
        QStringLiteral("Rate the App"),
        QStringLiteral("This computer has no app store to rate Trivora in. Thank you for wanting to!"));
    alert->addAction(QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle);
    present(alert, true);
}

bool SettingsViewController::soundOn() const
{
    return Preferences(UserDefaults::standard()).soundOn();
}

void SettingsViewController::setSoundOn(bool on)
{
    if (on == soundOn())
        return;
    Preferences(UserDefaults::standard()).setSoundOn(on);
    Q_EMIT soundChanged();
}

bool SettingsViewController::extraTime() const
{
    return Preferences(UserDefaults::standard()).extraTime();
}

void SettingsViewController::setExtraTime(bool on)
{
    if (on == extraTime())
        return;
    Preferences(UserDefaults::standard()).setExtraTime(on);
    Q_EMIT extraTimeChanged();
}

int SettingsViewController::volume() const
{
    return Preferences(UserDefaults::standard()).volume();
}

void SettingsViewController::setVolume(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == volume())
        return;
    Preferences(UserDefaults::standard()).setVolume(percent);
    Q_EMIT soundChanged();
}

QString SettingsViewController::soundDeviceNote() const
{
    return AudioPlayer::outputState() == AudioPlayer::OutputState::noDevice ? QStringLiteral("No sound device found")
                                                                           : QString();
}

QStringList SettingsViewController::appearanceChoices()
{
    return {QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")};
}

int SettingsViewController::appearance() const
{
    // Under --appearance the screen shows the appearance in force, not the stored choice.
    if (appearanceLocked())
        return static_cast<int>(Theme::instance()->isDark() ? Preferences::Appearance::dark
                                                            : Preferences::Appearance::light);
    return static_cast<int>(Preferences(UserDefaults::standard()).appearance());
}

void SettingsViewController::setAppearance(int choice)
{
    if (appearanceLocked() || choice < 0 || choice >= appearanceChoices().size() || choice == appearance())
        return;
    Preferences(UserDefaults::standard()).setAppearance(static_cast<Preferences::Appearance>(choice));
    Q_EMIT appearanceChanged();
}

bool SettingsViewController::appearanceLocked() const
{
    return Preferences::appearanceFromCommandLine();
}

QString SettingsViewController::appearanceNote() const
{
    return appearanceLocked() ? QStringLiteral("Set by --appearance for this run.") : QString();
}

void SettingsViewController::resetProgress()
{
    auto* alert = new AlertController(
        QStringLiteral("Reset Progress?"),
        QStringLiteral("Every category's score and answered questions, your records and your "
                       "mistakes to review will be cleared, and each lifeline refilled to 5. "
                       "This can't be undone."));
    alert->addAction(QStringLiteral("Cancel"), AlertController::ActionStyle::cancel);
    QPointer<SettingsViewController> self(this);
    alert->addAction(QStringLiteral("Reset"), AlertController::ActionStyle::defaultStyle, [self] {
        if (self)
            self->eraseProgress();
    });
    present(alert, true);
}

void SettingsViewController::eraseProgress()
{
    UserDefaults& store = UserDefaults::standard();
    QuestionManager::shared().resetAllProgress();
    PlayerRecords::shared().reset();
    DailyRecords::shared().reset();
    store.removeObjectForKey(QuestionsViewController::completedCategoriesKey());
    StoredLifelines(store).refill();
    store.synchronize(); // one write with the progress
    m_resetNote = QStringLiteral("Progress reset: every category starts again from its first question, "
                                 "and each lifeline has 5 uses.");
    Q_EMIT progressReset();
}

void SettingsViewController::showMoreApps()
{
    const QUrl url(developerPageAddress(), QUrl::StrictMode);
    UrlOpener& urls = *PlatformServices::shared().urls;
    if (url.isValid() && urls.canOpenUrl(url) && urls.openUrl(url))
        return;
    // Nothing took the page: say so rather than doing nothing.
    auto* alert = new AlertController(
        QStringLiteral("Top Apps"),
        QStringLiteral("This computer couldn't open the page. It is at %1").arg(developerPageAddress()));
    alert->addAction(QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle);
    present(alert, true);
}

void SettingsViewController::closeSettings()
{
    dismiss(true);
}
