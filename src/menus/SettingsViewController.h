#pragma once

#include "ViewController.h"

// The sound, the appearance, extra time and a fresh start; feedback mail, the rating
// prompt and the maker's page in the store.
class SettingsViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY languageChanged)
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY soundChanged)
    // 0 to 100; kept while the sound is off.
    Q_PROPERTY(int volume READ volume WRITE setVolume NOTIFY soundChanged)
    // "No sound device found" when the game has no audio device to play
    // on; empty while it has one or has not looked yet.
    Q_PROPERTY(QString soundDeviceNote READ soundDeviceNote NOTIFY soundDeviceChanged)
    // The volume as the language writes a percentage ("80%", "80 %").
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY soundChanged)
    // "System", "Light", "Dark": the choices, in the order of `appearance`.
    Q_PROPERTY(QStringList appearanceChoices READ appearanceChoices NOTIFY languageChanged)
    Q_PROPERTY(int appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    // True when the command line chose the appearance for this run: the
    // choice is shown but cannot be changed, and `appearanceNote` says why.
    Q_PROPERTY(bool appearanceLocked READ appearanceLocked CONSTANT)
    Q_PROPERTY(QString appearanceNote READ appearanceNote NOTIFY languageChanged)
    // Said under Reset Progress once a reset is done; empty before.
    Q_PROPERTY(QString resetNote READ resetNote NOTIFY progressReset)
    // "System", then each language by its own name ("Deutsch"): the
    // choices, in the order of `language`.
    Q_PROPERTY(QStringList languageChoices READ languageChoices NOTIFY languageChanged)
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY languageChanged)
    // True when --language chose the language for this run.
    Q_PROPERTY(bool languageLocked READ languageLocked CONSTANT)
    Q_PROPERTY(QString languageNote READ languageNote NOTIFY languageChanged)
    // Every countdown of a round runs twice as long.
    Q_PROPERTY(bool extraTime READ extraTime WRITE setExtraTime NOTIFY extraTimeChanged)

public:
    explicit SettingsViewController(QObject* parent = nullptr);

    // The address that receives feedback and the maker's developer page,
    // set when the game is built.
    static QString supportEmailAddress();
    static QString developerPageAddress();

    QVariantList buttons() const;

    bool soundOn() const;
    void setSoundOn(bool on);
    int volume() const;
    void setVolume(int percent);
    QString soundDeviceNote() const;
    QString volumeText() const;
    static QStringList appearanceChoices();
    int appearance() const;
    void setAppearance(int choice);
    bool appearanceLocked() const;
    QString appearanceNote() const;
    QString resetNote() const { return m_resetNote; }
    static QStringList languageChoices();
    int language() const;
    // Speaks the chosen language at once and keeps the choice.
    void setLanguage(int choice);
    bool languageLocked() const;
    QString languageNote() const;
    bool extraTime() const;
    void setExtraTime(bool on);

    // Asks first; "Reset" then forgets every category's progress, the
    // player's records and review list and the completion count, and fills
    // each lifeline to five. "Cancel" changes nothing.
    Q_INVOKABLE void resetProgress();
    void eraseProgress();

    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void rateApp();
    Q_INVOKABLE void showMoreApps();
    Q_INVOKABLE void closeSettings();
    void mailComposeControllerDidFinish();

Q_SIGNALS:
    void soundChanged();
    void soundDeviceChanged();
    void appearanceChanged();
    // The choice of language, or the language the texts are in, changed.
    void languageChanged();
    void extraTimeChanged();
    // Everything the player did is forgotten.
    void progressReset();

protected:
    QUrl viewSource() const override;
    void retranslate() override;

private:
    QString m_resetNote;
};
