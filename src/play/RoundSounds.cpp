/*
 * Resolves the five effects to bundle URLs, which are either handed over together for preloading
 * or turned into one player each. Playing relies on setUp() having run: until then the players are
 * null and requests do nothing. Preloading needs no instance.
 */
#include "RoundSounds.h"

#include "Bundle.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace {
// The play screen's sound effects, as bank resources (name, type).
struct SoundFile
{
    const char* name;
    const char* type;
};
constexpr SoundFile correctSound{"correct_answer", "mp3"};
constexpr SoundFile wrongSound{"wrong_answer", "wav"};
constexpr SoundFile categoryCompletedSound{"category_completed", "wav"};
constexpr SoundFile timerLessTimeSound{"clock_ticking_sound", "mp3"};
constexpr SoundFile hintTakenSound{"hint_taken", "wav"};

std::optional<QUrl> soundUrl(SoundFile file)
{
    return Bundle::main().urlForResource(QString::fromLatin1(file.name), QString::fromLatin1(file.type));
}

std::unique_ptr<AudioPlayer> make(SoundFile file)
{
    const auto url = soundUrl(file);
    // A missing file and a failed creation both give a null player, which play() and stop()
    // ignore.
    if (!url)
        return nullptr;
    auto player = AudioPlayer::create(*url);
    if (player)
        player->prepareToPlay();
    return player;
}
} // namespace

void RoundSounds::preload()
{
    QList<QUrl> urls;
    for (const SoundFile file : {correctSound, wrongSound, categoryCompletedSound, timerLessTimeSound,
                                 hintTakenSound}) {
        // Missing files are left out, so the list can be shorter than five, even empty.
        if (const auto url = soundUrl(file))
            urls.append(*url);
    }
    AudioPlayer::preload(urls);
}

void RoundSounds::setUp()
{
    // A repeated call replaces and destroys the earlier players.
    m_correct = make(correctSound);
    m_wrong = make(wrongSound);
    m_categoryCompleted = make(categoryCompletedSound);
    m_timerLessTime = make(timerLessTimeSound);
    m_hintTaken = make(hintTakenSound);
}

void RoundSounds::play(const std::unique_ptr<AudioPlayer>& player)
{
    if (player)
        player->play();
}

void RoundSounds::stop(const std::unique_ptr<AudioPlayer>& player)
{
    if (player)
        player->stop();
}
