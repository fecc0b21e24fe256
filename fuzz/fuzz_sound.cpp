// The sound reader on any bytes, as a WAV or an MP3 file and as MP3 inside a
// WAV: it must never crash, and what it gives must be whole frames of the
// output format within the bound of a clip's length, or nothing.
#include "SoundDecoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray le32(quint32 v)
{
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    return QByteArray(bytes, sizeof bytes);
}

// `mpeg` as the data chunk of a WAV whose format says MPEG Layer III.
QByteArray inWave(const QByteArray& mpeg)
{
    const QByteArray format = QByteArray::fromHex("55000200" "44ac0000" "00000000" "0000" "0000");
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(format.size())) + format + "data"
        + le32(quint32(mpeg.size())) + mpeg;
    return "RIFF" + le32(quint32(body.size())) + body;
}

void check(const SoundDecoder::Decoded& decoded)
{
    if (decoded.outcome != SoundDecoder::Outcome::decoded) {
        if (!decoded.pcm.isEmpty())
            std::abort(); // a refusal that kept its sound
        return;
    }
    if (decoded.pcm.isEmpty() || decoded.pcm.size() % SoundDecoder::bytesPerFrame != 0
        || decoded.pcm.size() > SoundDecoder::maximumFrames * SoundDecoder::bytesPerFrame)
        std::abort(); // no sound, half a frame, or over the bound
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    check(SoundDecoder::decode(file));
    if (size >= 2 && data[0] == 0xff)
        check(SoundDecoder::decode(inWave(file)));
    return 0;
}
