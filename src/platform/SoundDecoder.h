#pragma once

#include <QByteArray>

#include <stop_token>

// Turns the bytes of a sound file into the PCM that the game's sound output
// plays: interleaved 16-bit stereo at 44,100 Hz. Reads WAV (integer PCM of
// 8 to 32 bits, 32- or 64-bit float, MP3 inside a WAV) and MP3; the kind is
// told by the bytes, not by the file's name. A mono sound plays on both
// sides, a sound of more channels by its first two, and another rate is
// converted.
//
// Sound files come with banks made by other people, so what one may cost is
// bounded: a file of at most 32 MB, at most 30 seconds of sound at the output
// rate, and no free-format MP3 (its frames have no size of their own, and
// finding them is the decoder's most expensive work). The length is checked
// before the sound is allocated (a WAV's from its header, an MP3's from the
// length it announces or its size suggests) and, since an MP3's can lie,
// again as it decodes, which stops at the bound. A sound over a bound is
// refused whole rather than cut short; a sound that holds nothing readable
// gives none. Either way that effect stays silent.
namespace SoundDecoder {

constexpr int sampleRate = 44100;
constexpr int channelCount = 2;
constexpr qsizetype bytesPerFrame = channelCount * 2;

constexpr qsizetype maximumFileSize = 32 * 1024 * 1024;
constexpr int maximumSeconds = 30;
constexpr qsizetype maximumFrames = qsizetype(maximumSeconds) * sampleRate;

enum class Outcome {
    decoded,
    noSound,      // not a sound this reader knows, or one without any samples
    fileTooLarge, // over maximumFileSize
    tooLong,      // over maximumSeconds once decoded
    freeFormat,   // a free-format MP3
    tooMuchWork,  // an MP3 whose frames keep on giving no sound
    stopped,      // the caller asked the decoding to stop
};

struct Decoded
{
    Outcome outcome = Outcome::noSound;
    QByteArray pcm; // the sound when decoded, nothing otherwise
};

// `stop` is checked as the decoding goes: once asked, the decoding gives up
// within a few milliseconds, with `stopped`.
Decoded decode(const QByteArray& file, std::stop_token stop = {});

// Why a sound over a bound is refused, for the warning that names its file;
// none for the outcomes that are not refusals (decoded, noSound, stopped).
constexpr const char* refusalReason(Outcome outcome)
{
    switch (outcome) {
    case Outcome::fileTooLarge:
        return "the file is larger than 32 MB";
    case Outcome::tooLong:
        return "it lasts longer than 30 seconds";
    case Outcome::freeFormat:
        return "it is a free-format MP3";
    case Outcome::tooMuchWork:
        return "it holds more MPEG frames than 30 seconds of sound has";
    case Outcome::decoded:
    case Outcome::noSound:
    case Outcome::stopped:
        break;
    }
    return nullptr;
}

} // namespace SoundDecoder
