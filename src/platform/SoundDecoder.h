#pragma once

#include <QByteArray>

#include <optional>

// Turns the bytes of a sound file into the PCM that the game's sound output
// plays: interleaved 16-bit stereo at 44,100 Hz. Reads WAV (integer PCM of
// 8 to 32 bits, 32- or 64-bit float, MP3 inside a WAV) and MP3; the kind is
// told by the bytes, not by the file's name. A mono sound plays on both
// sides, a sound of more channels by its first two, and another rate is
// converted.
//
// No answer (nullopt) for anything it cannot read or that holds no sound at
// all: that effect stays silent.
namespace SoundDecoder {

constexpr int sampleRate = 44100;
constexpr int channelCount = 2;
constexpr qsizetype bytesPerFrame = channelCount * 2;

std::optional<QByteArray> decode(const QByteArray& file);

} // namespace SoundDecoder
