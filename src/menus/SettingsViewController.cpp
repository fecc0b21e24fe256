#include "SettingsViewController.h"

#include "AlertController.h"
#include "AudioPlayer.h"
#include "Bundle.h"
#include "Language.h"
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
    connect(&AudioPlayer::outputStateNotifier(), &OutputStateNotifier::changed, this,
            &SettingsViewController::soundDeviceChanged);
    retranslate();
}

void SettingsViewController::retranslate()
{
    setTitle(tr("Settings"));
    setLeftBarButton(tr("Close"), [this] { closeSettings(); });
    Q_EMIT languageChanged();
    Q_EMIT soundChanged();
    Q_EMIT soundDeviceChanged();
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
        QVariantMap{{QStringLiteral("title"), tr("Contact Us")},
                    {QStringLiteral("icon"), QStringLiteral("envelope")},
                    {QStringLiteral("colour"), QStringLiteral("systemBlue")},
                    {QStringLiteral("action"), QStringLiteral("contactUs")}},
        QVariantMap{{QStringLiteral("title"), tr("Rate the App")},
                    {QStringLiteral("icon"), QStringLiteral("star.fill")},
                    {QStringLiteral("colour"), QStringLiteral("systemOrange")},
                    {QStringLiteral("action"), QStringLiteral("rateApp")}},
        QVariantMap{{QStringLiteral("title"), tr("Top Apps")},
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
        mail.compose({supportEmailAddress()}, tr("App Feedback"), [self] {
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
        tr("Mail Not Configured"),
        tr("This computer has no mail program set up. Write to us at %1: the address is "
           "copied, ready to paste.")
            .arg(supportEmailAddress()));
    alert->addAction(tr("OK"), AlertController::ActionStyle::defaultStyle);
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
        tr("Rate the App"),
        tr("This computer has no app store to rate Trivora in. Thank you for wanting to!"));
    alert->addAction(tr("OK"), AlertController::ActionStyle::defaultStyle);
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

QString SettingsViewController::volumeText() const
{
    return Language::percent(volume());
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
    return AudioPlayer::outputState() == AudioPlayer::OutputState::noDevice ? tr("No sound device found")
                                                                           : QString();
}

QStringList SettingsViewController::appearanceChoices()
{
    return {tr("System"), tr("Light"), tr("Dark")};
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
    return appearanceLocked() ? tr("Set by --appearance for this run.") : QString();
}

QStringList SettingsViewController::languageChoices()
{
    QStringList choices{tr("System", "language")};
    for (const QString& code : Language::codes())
        choices.append(Language::nativeName(code));
    return choices;
}

int SettingsViewController::language() const
{
    // Under --language the screen shows the language in force.
    const QString code = languageLocked() ? Language::instance()->current()
                                          : Preferences(UserDefaults::standard()).language();
    return code.isEmpty() ? 0 : int(Language::codes().indexOf(code)) + 1;
}

void SettingsViewController::setLanguage(int choice)
{
    if (languageLocked() || choice < 0 || choice > Language::codes().size() || choice == language())
        return;
    // Speaking the new language retranslates every screen, this one included.
    Preferences(UserDefaults::standard()).setLanguage(choice == 0 ? QString() : Language::codes().at(choice - 1));
    // The questions too, where the resources hold a bank in that language.
    QuestionManager::switchSharedBank(Bundle::mainBank());
    Q_EMIT languageChanged();
}

bool SettingsViewController::languageLocked() const
{
    return !Preferences::languageFromCommandLine().isEmpty();
}

QString SettingsViewController::languageNote() const
{
    return languageLocked() ? tr("Set by --language for this run.") : QString();
}

void SettingsViewController::resetProgress()
{
    auto* alert = new AlertController(
        tr("Reset Progress?"),
        tr("Every category's score and answered questions, your records and your "
           "mistakes to review will be cleared, and each lifeline refilled to %1. "
           "This can't be undone.").arg(Language::number(StoredLifelines::startingUses)));
    alert->addAction(tr("Cancel"), AlertController::ActionStyle::cancel);
    QPointer<SettingsViewController> self(this);
    alert->addAction(tr("Reset"), AlertController::ActionStyle::defaultStyle, [self] {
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
    m_resetNote = tr("Progress reset: every category starts again from its first question, "
                     "and each lifeline has %1 uses.")
                      .arg(Language::number(StoredLifelines::startingUses));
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
        tr("Top Apps"),
        tr("This computer couldn't open the page. It is at %1").arg(developerPageAddress()));
    alert->addAction(tr("OK"), AlertController::ActionStyle::defaultStyle);
    present(alert, true);
}

void SettingsViewController::closeSettings()
{
    dismiss(true);
}
