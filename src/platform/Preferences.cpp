/*
 * Stores the player's settings and puts them into effect. Getters read the store on each call;
 * setters write, synchronize and then, except for the extra time, push the result to the audio,
 * language or theme object. Two process-wide values record choices made on the command line; while
 * set, they keep the stored language and appearance from being applied without overwriting them.
 */
#include "Preferences.h"

#include "AudioPlayer.h"
#include "Language.h"
#include "Theme.h"
#include "UserDefaults.h"

#include <algorithm>

namespace {
bool appearanceGivenOnCommandLine = false;
// Built on first use, so it does not depend on the order in which static objects are initialized;
// empty means no language was given.
QString& languageGivenOnCommandLine()
{
    static QString code;
    return code;
}
}

Preferences::Preferences(UserDefaults& store)
    : m_store(store)
{
}

bool Preferences::soundOn() const
{
    return m_store.integerForKey(soundOffKey()) == 0;
}

void Preferences::setSoundOn(bool on)
{
    // Only "off" is written: a missing key reads as 0, which soundOn() takes as on.
    if (on)
        m_store.removeObjectForKey(soundOffKey());
    else
        m_store.setInteger(1, soundOffKey());
    m_store.synchronize();
    // Computed from the store, so the write must come first: at volume 40 this gives 0.4 with the
    // sound on and 0 with it off.
    AudioPlayer::setOutputVolume(outputVolume());
}

int Preferences::volume() const
{
    // A missing key would read as 0, the same as a stored volume of 0, so its presence is checked
    // first.
    if (!m_store.objectForKey(volumeKey()))
        return 100;
    return int(std::clamp<qint64>(m_store.integerForKey(volumeKey()), 0, 100));
}

void Preferences::setVolume(int percent)
{
    m_store.setInteger(std::clamp(percent, 0, 100), volumeKey());
    m_store.synchronize();
    AudioPlayer::setOutputVolume(outputVolume());
}

Preferences::Appearance Preferences::appearance() const
{
    switch (m_store.integerForKey(appearanceKey())) {
    case 1:
        return Appearance::light;
    case 2:
        return Appearance::dark;
    default:
        return Appearance::system; // absent, or a value this version does not know
    }
}

void Preferences::setAppearance(Appearance appearance)
{
    if (appearance == Appearance::system)
        m_store.removeObjectForKey(appearanceKey());
    else
        m_store.setInteger(appearance == Appearance::light ? 1 : 2, appearanceKey());
    m_store.synchronize();
    apply();
}

QString Preferences::language() const
{
    const auto stored = m_store.objectForKey(languageKey());
    const QString code = stored ? stored->toString() : QString();
    return Language::isKnown(code) ? code : QString();
}

void Preferences::setLanguage(const QString& code)
{
    if (Language::isKnown(code))
        m_store.setObject(code, languageKey());
    else
        m_store.removeObjectForKey(languageKey());
    m_store.synchronize();
    // Reads the code back through language(), so an unknown one arrives as empty and selects the
    // system's language.
    if (languageGivenOnCommandLine().isEmpty())
        Language::instance()->use(language());
}

bool Preferences::extraTime() const
{
    return m_store.integerForKey(extraTimeKey()) == 1;
}

void Preferences::setExtraTime(bool on)
{
    if (on)
        m_store.setInteger(1, extraTimeKey());
    else
        m_store.removeObjectForKey(extraTimeKey());
    m_store.synchronize();
}

float Preferences::outputVolume() const
{
    return soundOn() ? float(volume()) / 100.0f : 0.0f;
}

void Preferences::apply() const
{
    AudioPlayer::setOutputVolume(outputVolume());
    const QString languageCode = languageGivenOnCommandLine().isEmpty() ? language()
                                                                        : languageGivenOnCommandLine();
    Language::instance()->use(languageCode);
    // Leaves only the theme untouched; the sound and language steps must stay above this return.
    if (appearanceGivenOnCommandLine)
        return;
    Theme& theme = *Theme::instance();
    switch (appearance()) {
    case Appearance::system:
        theme.followSystemAppearance();
        break;
    case Appearance::light:
        theme.setAppearance(Theme::Appearance::light);
        break;
    case Appearance::dark:
        theme.setAppearance(Theme::Appearance::dark);
        break;
    }
}

void Preferences::setAppearanceFromCommandLine(bool given)
{
    appearanceGivenOnCommandLine = given;
}

bool Preferences::appearanceFromCommandLine()
{
    return appearanceGivenOnCommandLine;
}

void Preferences::setLanguageFromCommandLine(const QString& code)
{
    languageGivenOnCommandLine() = code;
}

QString Preferences::languageFromCommandLine()
{
    return languageGivenOnCommandLine();
}
