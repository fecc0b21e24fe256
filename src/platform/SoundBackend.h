#pragma once

#include "SoundDecoder.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <stop_token>

class QIODevice;

// What the game's sound output needs from the system: the audio device and
// the reader of its sound files. They bring Qt Multimedia, PulseAudio,
// mpg123 and a dozen codec libraries with them, which take milliseconds to
// load, so they live in a module of their own (libtrivora-sound.so). The
// sound thread loads it when the first sound is prepared, after the game's
// first frame, instead of every launch paying for it before that frame.
//
// Everything here is called on the sound thread.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;

    // Starts the default audio device pulling `mix`: interleaved 16-bit
    // stereo PCM at SoundDecoder::sampleRate. False when there is no device
    // that plays it. `lost` is called once if the device goes away later;
    // the output then plays on in silence.
    virtual bool startOutput(QIODevice* mix, std::function<void()> lost) = 0;

    // Stops pulling the mix while nothing plays, so that a game at rest does
    // not wake up 50 times a second to hand the device silence; the output
    // resumes for the next sound. Both do nothing without a started output.
    virtual void suspendOutput() = 0;
    virtual void resumeOutput() = 0;

    // The PCM of a sound file's bytes, as SoundDecoder::decode reads them;
    // it gives up as soon as `stop` is asked (the game is quitting).
    virtual SoundDecoder::Decoded decode(const QByteArray& file, std::stop_token stop) const = 0;

    // The module's backend, or none when the module cannot be found or
    // loaded: every effect is then silent.
    static std::unique_ptr<SoundBackend> load();
};

// The module's one entry point: a new backend, owned by the caller.
extern "C" {
using CreateSoundBackend = SoundBackend* (*)();
}
