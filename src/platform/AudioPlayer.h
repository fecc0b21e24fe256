#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class OutputStateNotifier;

// One sound effect. play() on a playing sound lets it go on and on a finished
// one starts it again from the beginning; stop() halts it and keeps the
// position, so that the next play() resumes from there.
//
// The game's players share one sound output for the whole application: each
// file is decoded once to PCM, when it is first played, and every playing
// effect is mixed into one output stream on a thread of its own. A file that cannot be decoded only
// silences its own effect; without an audio device every effect is silent
// (it still plays out its length, so play and stop behave the same).
//
// Every player follows one output volume (the settings' sound switch and
// slider): a change reaches every live player at once, playing or not, and
// each player made later starts at it.
class AudioPlayer
{
public:
    // What the shared sound output found: not opened yet, an audio device
    // playing, or no device to play on (none was there, or it went away).
    enum class OutputState { unknown, playing, noDevice };
    AudioPlayer();
    virtual ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    virtual void prepareToPlay() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // This player's loudness, 0 (silent) to 1 (as recorded). A silent player
    // still plays out its length.
    virtual void setVolume(float volume) = 0;

    // The volume of every player, live and to come, 0 to 1 (1 until set).
    // Main thread only, like the players themselves.
    static void setOutputVolume(float volume);
    static float outputVolume();

    // A player for the file at `url`, or none when the file cannot be read.
    // Tests replace the factory with one that makes recording fakes.
    using Factory = std::function<std::unique_ptr<AudioPlayer>(const QUrl& url)>;
    static std::unique_ptr<AudioPlayer> create(const QUrl& url);
    static Factory setFactory(Factory factory);

    // Opens the sound output in the background, so that the first players
    // made from `urls` start at once (each file is decoded when first
    // played, in a few milliseconds). Does nothing while a test's factory is
    // in place.
    static void preload(const QList<QUrl>& urls);

    // The output's state as last reported on the main thread, and the
    // object whose changed() signal says when it changes.
    static OutputState outputState();
    static OutputStateNotifier& outputStateNotifier();
    // What the sound output reports once it has opened its device or lost
    // it; main thread only.
    static void reportOutputState(OutputState state);
};

class OutputStateNotifier : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void changed();
};
