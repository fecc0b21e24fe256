#pragma once

#include <QString>

class UserDefaults;

// The player's choices on the settings screen, kept in the store under keys
// of their own (a store without them plays with the sound on at full volume,
// follows the desktop's appearance and gives no extra time).
class Preferences
{
public:
    enum class Appearance { system, light, dark };

    explicit Preferences(UserDefaults& store);

    bool soundOn() const;
    // Off silences every effect; the volume is kept for when it is on again.
    void setSoundOn(bool on);
    // 0 to 100.
    int volume() const;
    void setVolume(int percent);
    Appearance appearance() const;
    void setAppearance(Appearance appearance);
    // "Extra time": every countdown of a round runs twice as long.
    bool extraTime() const;
    void setExtraTime(bool on);
    // What a round's time limits are multiplied by: 2 with extra time, else 1.
    int timeFactor() const { return extraTime() ? 2 : 1; }

    // The language the game speaks: a code of Language::codes(), or empty
    // for the system's (also for a stored code this version does not speak).
    QString language() const;
    void setLanguage(const QString& code);

    // The level every sound effect plays at: the volume, or 0 with the sound off.
    float outputVolume() const;

    // Puts the choices to work: the sound level on every sound effect, and
    // the appearance and the language on every screen unless the command
    // line chose them.
    void apply() const;

    // Set when the game was started with --appearance: that choice stands
    // for the whole run and the stored one waits.
    static void setAppearanceFromCommandLine(bool given);
    static bool appearanceFromCommandLine();
    // --language CODE: that language for the whole run; the stored one waits.
    static void setLanguageFromCommandLine(const QString& code);
    static QString languageFromCommandLine();

    static QString soundOffKey() { return QStringLiteral("SettingsSoundOff"); }
    static QString volumeKey() { return QStringLiteral("SettingsSoundVolume"); }
    static QString appearanceKey() { return QStringLiteral("SettingsAppearance"); }
    static QString languageKey() { return QStringLiteral("SettingsLanguage"); }
    static QString extraTimeKey() { return QStringLiteral("SettingsExtraTime"); }

private:
    UserDefaults& m_store;
};
