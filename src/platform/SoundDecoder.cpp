#include "SoundDecoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace SoundDecoder {
namespace {

quint16 read16(const char* p)
{
    return static_cast<quint16>(uchar(p[0]) | uchar(p[1]) << 8);
}

quint32 read32(const char* p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16
        | quint32(uchar(p[3])) << 24;
}

// An MP3 (or another MPEG audio layer) begins with an ID3 tag or a frame's
// sync word.
bool looksLikeMpegAudio(const char* data, qsizetype size)
{
    if (size >= 3 && std::memcmp(data, "ID3", 3) == 0)
        return true;
    return size >= 2 && uchar(data[0]) == 0xff && (uchar(data[1]) & 0xe0) == 0xe0;
}

std::optional<QByteArray> decodeMpegAudio(const char* data, qsizetype size)
{
    static const bool initialised = mpg123_init() == MPG123_OK; // a no-op in recent versions
    if (!initialised || !looksLikeMpegAudio(data, size))
        return std::nullopt;
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, &error), mpg123_delete);
    if (!handle)
        return std::nullopt;
    mpg123_handle* mh = handle.get();
    // Only the output format: mpg123 spreads mono over both sides and
    // converts another rate itself.
    if (mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0) != MPG123_OK
        || mpg123_format_none(mh) != MPG123_OK
        || mpg123_format(mh, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK
        || mpg123_open_feed(mh) != MPG123_OK
        || mpg123_feed(mh, reinterpret_cast<const unsigned char*>(data), static_cast<size_t>(size)) != MPG123_OK)
        return std::nullopt;
    QByteArray pcm;
    char buffer[16384];
    for (;;) {
        size_t done = 0;
        const int result = mpg123_read(mh, buffer, sizeof buffer, &done);
        pcm.append(buffer, static_cast<qsizetype>(done));
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            break; // the end of the data, or a fault: keep what came before it
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate != sampleRate
        || channels != channelCount || encoding != MPG123_ENC_SIGNED_16)
        return std::nullopt;
    pcm.truncate(pcm.size() - pcm.size() % bytesPerFrame);
    if (pcm.isEmpty())
        return std::nullopt;
    pcm.squeeze();
    return pcm;
}

// What the WAV's "fmt " chunk says.
struct WaveFormat
{
    enum Kind { integer, floatingPoint, mpeg };
    Kind kind = integer;
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;
    int bits = 0;
};

std::optional<WaveFormat> readWaveFormat(const char* chunk, quint32 size)
{
    if (size < 16)
        return std::nullopt;
    quint16 tag = read16(chunk);
    WaveFormat format;
    format.channels = read16(chunk + 2);
    format.rate = static_cast<int>(std::min<quint32>(read32(chunk + 4), 1u << 30));
    format.blockAlign = read16(chunk + 12);
    format.bits = read16(chunk + 14);
    constexpr quint16 pcmTag = 1;
    constexpr quint16 floatTag = 3;
    constexpr quint16 mpegLayer3Tag = 0x55;
    constexpr quint16 mpegTag = 0x50;
    constexpr quint16 extensibleTag = 0xfffe;
    if (tag == extensibleTag) {
        if (size < 40)
            return std::nullopt;
        tag = read16(chunk + 24); // the sub-format's first two bytes are the plain tag
    }
    if (tag == mpegLayer3Tag || tag == mpegTag) {
        format.kind = WaveFormat::mpeg;
        return format;
    }
    const int bytes = format.bits / 8;
    if (format.channels < 1 || format.bits % 8 != 0 || format.blockAlign < format.channels * bytes)
        return std::nullopt;
    // Far outside what any sound uses: a broken header, not a sound to blow
    // up hundreds of times over.
    if (format.rate < 1000 || format.rate > 768000)
        return std::nullopt;
    if (tag == pcmTag && bytes >= 1 && bytes <= 4)
        format.kind = WaveFormat::integer;
    else if (tag == floatTag && (bytes == 4 || bytes == 8))
        format.kind = WaveFormat::floatingPoint;
    else
        return std::nullopt;
    return format;
}

// One sample of the file as a 16-bit sample.
qint16 sampleAt(const char* p, const WaveFormat& format)
{
    if (format.kind == WaveFormat::floatingPoint) {
        double value = 0;
        if (format.bits == 32) {
            float f = 0;
            std::memcpy(&f, p, sizeof f);
            value = f;
        } else {
            std::memcpy(&value, p, sizeof value);
        }
        if (!std::isfinite(value))
            return 0;
        return static_cast<qint16>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
    }
    switch (format.bits) {
    case 8:
        return static_cast<qint16>((static_cast<uchar>(p[0]) - 128) * 256); // 8-bit WAV is unsigned
    case 16:
        return static_cast<qint16>(read16(p));
    default:
        // 24 and 32 bits: the top 16 bits of the little-endian sample.
        return static_cast<qint16>(read16(p + format.bits / 8 - 2));
    }
}

// The frames of `data` in the output format, converted to its rate by
// linear interpolation where the file has another one.
QByteArray convertPcm(const char* data, qsizetype size, const WaveFormat& format)
{
    const qsizetype frames = size / format.blockAlign;
    const int step = format.bits / 8;
    const auto frame = [&](qsizetype i, int side) {
        const int channel = format.channels > 1 ? side : 0;
        return sampleAt(data + i * format.blockAlign + channel * step, format);
    };
    QByteArray pcm;
    if (frames <= 0)
        return pcm;
    if (format.rate == sampleRate) {
        pcm.resize(frames * bytesPerFrame);
        auto* out = reinterpret_cast<qint16*>(pcm.data());
        for (qsizetype i = 0; i < frames; ++i) {
            *out++ = frame(i, 0);
            *out++ = frame(i, 1);
        }
        return pcm;
    }
    const qsizetype outFrames = std::max<qsizetype>(1, frames * sampleRate / format.rate);
    pcm.resize(outFrames * bytesPerFrame);
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (qsizetype j = 0; j < outFrames; ++j) {
        const double at = double(j) * format.rate / sampleRate;
        const auto i = std::min(static_cast<qsizetype>(at), frames - 1);
        const qsizetype next = std::min(i + 1, frames - 1);
        const double weight = at - double(i);
        for (int side = 0; side < channelCount; ++side) {
            const double value = frame(i, side) * (1.0 - weight) + frame(next, side) * weight;
            *out++ = static_cast<qint16>(std::lround(value));
        }
    }
    return pcm;
}

std::optional<QByteArray> decodeWave(const QByteArray& file)
{
    const char* data = file.constData();
    const qsizetype size = file.size();
    std::optional<WaveFormat> format;
    // The chunks after the "RIFF....WAVE" header, each an id, a size and its
    // bytes (padded to an even length); a size past the end (a file cut
    // short, or written while recording) reaches to the end.
    for (qsizetype at = 12; at + 8 <= size;) {
        const char* id = data + at;
        const qsizetype body = at + 8;
        const qsizetype length = std::min<qsizetype>(read32(id + 4), size - body);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            format = readWaveFormat(data + body, static_cast<quint32>(length));
            if (!format)
                return std::nullopt;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!format)
                return std::nullopt; // the format must come first
            if (format->kind == WaveFormat::mpeg)
                return decodeMpegAudio(data + body, length);
            QByteArray pcm = convertPcm(data + body, length, *format);
            if (pcm.isEmpty())
                return std::nullopt;
            return pcm;
        }
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> decode(const QByteArray& file)
{
    if (file.size() >= 12 && std::memcmp(file.constData(), "RIFF", 4) == 0
        && std::memcmp(file.constData() + 8, "WAVE", 4) == 0)
        return decodeWave(file);
    return decodeMpegAudio(file.constData(), file.size());
}

} // namespace SoundDecoder
