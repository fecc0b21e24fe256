#include "SoundDecoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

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

// How much of the file mpg123 is handed at a time: it keeps a copy of what it
// has not decoded yet, which this keeps small.
constexpr qsizetype feedPiece = 64 * 1024;

// The most MPEG frames a sound may have: 30 seconds of the shortest frames
// there are (Layer I at 48 kHz, 384 samples, 8 ms), and a few for tags and
// encoder padding. Frames that give sound reach the bound of a clip's length
// first; this one bounds the work on a stream whose frames give little or
// none.
constexpr int maximumMpegFrames = maximumSeconds * 48000 / 384 + 64;

// The length of an ID3v2 tag at the start, its header and footer included,
// or 0 without one (or with a tag mpg123 would not read either).
qsizetype id3TagLength(const char* data, qsizetype size)
{
    if (size < 10 || std::memcmp(data, "ID3", 3) != 0)
        return 0;
    qsizetype length = 0;
    for (int i = 6; i < 10; ++i) {
        if (uchar(data[i]) & 0x80)
            return 0; // not a synchsafe size
        length = length << 7 | uchar(data[i]);
    }
    const bool footer = uchar(data[5]) & 0x10;
    return 10 + length + (footer ? 10 : 0);
}

// Whether the first frame header after the tag is of a free-format stream
// (bitrate index 0): such a stream has to be searched for where each frame
// ends.
bool startsFreeFormat(const char* data, qsizetype size)
{
    const qsizetype at = id3TagLength(data, size);
    if (at + 4 > size)
        return false;
    const auto* header = reinterpret_cast<const uchar*>(data + at);
    return header[0] == 0xff && (header[1] & 0xe0) == 0xe0 && (header[1] & 0x06) != 0 // sync, a layer
        && (header[2] & 0xf0) == 0;
}

Decoded decodeMpegAudio(const char* data, qsizetype size, const std::stop_token& stop)
{
    static const bool initialised = mpg123_init() == MPG123_OK; // a no-op in recent versions
    if (!initialised || !looksLikeMpegAudio(data, size))
        return {};
    if (startsFreeFormat(data, size))
        return {Outcome::freeFormat, {}};
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, &error), mpg123_delete);
    if (!handle)
        return {};
    mpg123_handle* mh = handle.get();
    // Only the output format: mpg123 spreads mono over both sides and
    // converts another rate itself. Its search for the next frame after a
    // damaged one stops after 1 KB.
    if (mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0) != MPG123_OK
        || mpg123_param(mh, MPG123_RESYNC_LIMIT, 1024, 0) != MPG123_OK
        || mpg123_format_none(mh) != MPG123_OK
        || mpg123_format(mh, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK
        || mpg123_open_feed(mh) != MPG123_OK || mpg123_set_filesize(mh, static_cast<off_t>(size)) != MPG123_OK)
        return {};
    constexpr qsizetype maximumBytes = maximumFrames * bytesPerFrame;
    QByteArray pcm;
    qsizetype fed = 0;
    int frames = 0;
    for (;;) {
        if (stop.stop_requested())
            return {Outcome::stopped, {}};
        off_t number = 0;
        unsigned char* audio = nullptr;
        size_t bytes = 0;
        const int result = mpg123_decode_frame(mh, &number, &audio, &bytes);
        if (result == MPG123_NEED_MORE) {
            if (fed == size)
                break; // the end of the data
            const qsizetype piece = std::min(feedPiece, size - fed);
            if (mpg123_feed(mh, reinterpret_cast<const unsigned char*>(data + fed), static_cast<size_t>(piece))
                != MPG123_OK)
                return {};
            fed += piece;
            continue;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            break; // a fault: keep what came before it
        if (++frames > maximumMpegFrames)
            return {Outcome::tooMuchWork, {}};
        mpg123_frameinfo2 frame = {};
        if (mpg123_info2(mh, &frame) == MPG123_OK && frame.bitrate == 0)
            return {Outcome::freeFormat, {}}; // free format further on
        if (result == MPG123_NEW_FORMAT) {
            // The length the stream announces (or its size suggests), at the
            // output rate: a sound over the bound is refused before decoding.
            const off_t length = mpg123_length(mh);
            if (length > maximumFrames)
                return {Outcome::tooLong, {}};
            continue;
        }
        // A length can lie: what is decoded counts.
        if (pcm.size() + qsizetype(bytes) > maximumBytes)
            return {Outcome::tooLong, {}};
        pcm.append(reinterpret_cast<const char*>(audio), static_cast<qsizetype>(bytes));
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate != sampleRate
        || channels != channelCount || encoding != MPG123_ENC_SIGNED_16)
        return {};
    pcm.truncate(pcm.size() - pcm.size() % bytesPerFrame);
    if (pcm.isEmpty())
        return {};
    pcm.squeeze();
    return {Outcome::decoded, std::move(pcm)};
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

// How many frames are converted between two looks at the caller's stop.
constexpr qsizetype framesBetweenStopChecks = 64 * 1024;

// The frames of `data` in the output format, converted to its rate by
// linear interpolation where the file has another one. Their length is
// checked against the bound before anything is allocated for them.
Decoded convertPcm(const char* data, qsizetype size, const WaveFormat& format, const std::stop_token& stop)
{
    // At most 32 M frames of at least a byte each, times the output rate:
    // far inside 64 bits.
    const qsizetype frames = size / format.blockAlign;
    if (frames <= 0)
        return {};
    const qsizetype outFrames =
        format.rate == sampleRate ? frames : std::max<qsizetype>(1, frames * sampleRate / format.rate);
    if (outFrames > maximumFrames)
        return {Outcome::tooLong, {}};
    const int step = format.bits / 8;
    const auto frame = [&](qsizetype i, int side) {
        const int channel = format.channels > 1 ? side : 0;
        return sampleAt(data + i * format.blockAlign + channel * step, format);
    };
    QByteArray pcm(outFrames * bytesPerFrame, Qt::Uninitialized);
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (qsizetype j = 0; j < outFrames; ++j) {
        if (j % framesBetweenStopChecks == 0 && stop.stop_requested())
            return {Outcome::stopped, {}};
        if (format.rate == sampleRate) {
            *out++ = frame(j, 0);
            *out++ = frame(j, 1);
            continue;
        }
        const double at = double(j) * format.rate / sampleRate;
        const auto i = std::min(static_cast<qsizetype>(at), frames - 1);
        const qsizetype next = std::min(i + 1, frames - 1);
        const double weight = at - double(i);
        for (int side = 0; side < channelCount; ++side) {
            const double value = frame(i, side) * (1.0 - weight) + frame(next, side) * weight;
            *out++ = static_cast<qint16>(std::lround(value));
        }
    }
    return {Outcome::decoded, std::move(pcm)};
}

Decoded decodeWave(const QByteArray& file, const std::stop_token& stop)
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
                return {};
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!format)
                return {}; // the format must come first
            if (format->kind == WaveFormat::mpeg)
                return decodeMpegAudio(data + body, length, stop);
            return convertPcm(data + body, length, *format, stop);
        }
        at = body + length + (length & 1);
    }
    return {};
}

} // namespace

Decoded decode(const QByteArray& file, std::stop_token stop)
{
    if (file.size() > maximumFileSize)
        return {Outcome::fileTooLarge, {}};
    if (file.size() >= 12 && std::memcmp(file.constData(), "RIFF", 4) == 0
        && std::memcmp(file.constData() + 8, "WAVE", 4) == 0)
        return decodeWave(file, stop);
    return decodeMpegAudio(file.constData(), file.size(), stop);
}

} // namespace SoundDecoder
