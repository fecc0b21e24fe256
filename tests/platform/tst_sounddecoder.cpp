#include "HostileSounds.h"
#include "SoundDecoder.h"

#include <QFile>
#include <QList>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

QByteArray le16(int value)
{
    const auto v = static_cast<quint16>(value);
    const char bytes[] = {char(v & 0xff), char(v >> 8)};
    return QByteArray(bytes, sizeof bytes);
}

QByteArray le32(quint32 v)
{
    const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    return QByteArray(bytes, sizeof bytes);
}

QByteArray chunk(const char* id, const QByteArray& body)
{
    QByteArray bytes = QByteArray(id, 4) + le32(static_cast<quint32>(body.size())) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray wave(const QList<QByteArray>& chunks)
{
    QByteArray body = "WAVE";
    for (const QByteArray& c : chunks)
        body += c;
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

enum Tag { integerTag = 1, adpcmTag = 2, floatTag = 3, mp3Tag = 0x55, extensibleTag = 0xfffe };

QByteArray fmt(int tag, int channels, int rate, int bits)
{
    const int block = channels * bits / 8;
    QByteArray body = le16(tag) + le16(channels) + le32(static_cast<quint32>(rate))
        + le32(static_cast<quint32>(rate * block)) + le16(block) + le16(bits);
    if (tag == extensibleTag) // valid bits, channel mask, then the sub-format: plain PCM
        body += le16(22) + le16(bits) + le32(3) + le16(integerTag)
            + QByteArray::fromHex("000000001000800000aa00389b71");
    return chunk("fmt ", body);
}

// `value` (a 16-bit sample) as the file stores it.
QByteArray sample(qint16 value, int tag, int bits)
{
    if (tag == floatTag) {
        const double scaled = value / 32767.0;
        QByteArray bytes(bits / 8, '\0');
        if (bits == 32) {
            const auto f = static_cast<float>(scaled);
            std::memcpy(bytes.data(), &f, sizeof f);
        } else {
            std::memcpy(bytes.data(), &scaled, sizeof scaled);
        }
        return bytes;
    }
    if (bits == 8)
        return QByteArray(1, char(value / 256 + 128));
    return QByteArray(bits / 8 - 2, '\0') + le16(value); // the low bytes below 16 bits are zero
}

// Stereo 16-bit PCM of frames (left, right).
QByteArray stereo(const QList<std::pair<int, int>>& frames)
{
    QByteArray bytes;
    for (const auto& [left, right] : frames)
        bytes += le16(left) + le16(right);
    return bytes;
}

// Every value is exact in each format, 8 bits included.
const QList<qint16> values{0, 16384, -16384, 32512, -32512};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString resources = QStringLiteral(TRIVORA_SOURCE_DIR "/resources/");

// `count` frames of MPEG-1 Layer III at 44.1 kHz, 128 kbit/s, stereo, each
// 1,152 samples of silence.
QByteArray mp3Frames(int count)
{
    const QByteArray frame = QByteArray("\xff\xfb\x90\x00", 4) + QByteArray(417 - 4, '\0');
    return frame.repeated(count);
}

// The MP3 frame that tells a stream's length (a Xing header): `frames` frames.
QByteArray xingFrame(quint32 frames)
{
    QByteArray frame = mp3Frames(1);
    const char be[] = {'X', 'i', 'n', 'g', 0, 0, 0, 1, // the frame count only
                       char(frames >> 24), char((frames >> 16) & 0xff), char((frames >> 8) & 0xff), char(frames & 0xff)};
    frame.replace(4 + 32, sizeof be, be, sizeof be); // after the header and the side information
    return frame;
}

// `count` free-format frames (bitrate index 0) of MPEG-1 Layer III at 44.1 kHz.
QByteArray freeFormatFrames(int count)
{
    return (QByteArray("\xff\xfb\x00\x00", 4) + QByteArray(400, '\0')).repeated(count);
}

constexpr qsizetype framesIn(double seconds)
{
    return static_cast<qsizetype>(seconds * 44100 / 1152) + 1;
}

// The sound of `file`, or none when it is not decoded.
std::optional<QByteArray> decodedPcm(const QByteArray& file)
{
    SoundDecoder::Decoded decoded = SoundDecoder::decode(file);
    if (decoded.outcome != SoundDecoder::Outcome::decoded)
        return std::nullopt;
    return std::move(decoded.pcm);
}

} // namespace

class TestSoundDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each sample format reaches 16-bit stereo unchanged: a mono sound on
    // both sides, a sound of more channels by its first two.
    void waveSampleFormats_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::newRow("8-bit mono") << int(integerTag) << 8 << 1;
        QTest::newRow("16-bit stereo") << int(integerTag) << 16 << 2;
        QTest::newRow("16-bit mono") << int(integerTag) << 16 << 1;
        QTest::newRow("24-bit stereo") << int(integerTag) << 24 << 2;
        QTest::newRow("32-bit three channels") << int(integerTag) << 32 << 3;
        QTest::newRow("32-bit float stereo") << int(floatTag) << 32 << 2;
        QTest::newRow("64-bit float mono") << int(floatTag) << 64 << 1;
        QTest::newRow("extensible 16-bit stereo") << int(extensibleTag) << 16 << 2;
    }
    void waveSampleFormats()
    {
        QFETCH(int, tag);
        QFETCH(int, bits);
        QFETCH(int, channels);
        const int sampleTag = tag == extensibleTag ? int(integerTag) : tag;
        QByteArray data;
        QList<std::pair<int, int>> expected;
        for (const qint16 v : values) {
            // Left is the value, right its negative, a third channel silence.
            data += sample(v, sampleTag, bits);
            if (channels > 1)
                data += sample(static_cast<qint16>(-v), sampleTag, bits);
            if (channels > 2)
                data += sample(0, sampleTag, bits);
            expected.append({v, channels > 1 ? -v : v});
        }
        const auto pcm = decodedPcm(wave({fmt(tag, channels, 44100, bits), chunk("data", data)}));
        QVERIFY(pcm);
        QCOMPARE(*pcm, stereo(expected));
    }

    // Another rate is converted: 22,050 Hz gives twice the frames, the new
    // ones halfway between their neighbours.
    void waveAtAnotherRate()
    {
        QByteArray data;
        for (const int v : {0, 1000, 2000, 3000})
            data += le16(v);
        const auto pcm = decodedPcm(wave({fmt(integerTag, 1, 22050, 16), chunk("data", data)}));
        QVERIFY(pcm);
        QCOMPARE(*pcm, stereo({{0, 0}, {500, 500}, {1000, 1000}, {1500, 1500},
                               {2000, 2000}, {2500, 2500}, {3000, 3000}, {3000, 3000}}));
    }

    // Chunks the decoder does not use are skipped (an odd one with its pad
    // byte); a data chunk cut short plays what there is.
    void waveChunkLayout_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray two = stereo({{1, -1}, {2, -2}});
        QTest::newRow("a list chunk of odd length first")
            << wave({chunk("LIST", "abc"), fmt(integerTag, 2, 44100, 16), chunk("fact", le32(2)), chunk("data", two)});
        QTest::newRow("data cut short") << QByteArray(wave({fmt(integerTag, 2, 44100, 16)}) + "data" + le32(1000) + two);
        QTest::newRow("a half frame at the end") << wave({fmt(integerTag, 2, 44100, 16), chunk("data", two + "\x05")});
    }
    void waveChunkLayout()
    {
        QFETCH(QByteArray, file);
        const auto pcm = decodedPcm(file);
        QVERIFY(pcm);
        QCOMPARE(*pcm, stereo({{1, -1}, {2, -2}}));
    }

    // The shipped WAVs are in the output format already: their samples as they are.
    void shippedWave()
    {
        const QByteArray file = fileBytes(resources + QStringLiteral("wrong_answer.wav"));
        QVERIFY(file.size() > 44);
        const auto pcm = decodedPcm(file);
        QVERIFY(pcm);
        QCOMPARE(*pcm, file.mid(44)); // the canonical 44-byte header, then the samples
    }

    // The shipped MP3s decode to their length (within a frame of MPEG
    // audio), and an MP3 inside a WAV the same.
    void shippedMp3_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("frames");
        QTest::newRow("correct answer") << QStringLiteral("correct_answer.mp3") << 36824;
        QTest::newRow("clock ticking") << QStringLiteral("clock_ticking_sound.mp3") << 46040;
    }
    void shippedMp3()
    {
        QFETCH(QString, file);
        QFETCH(int, frames);
        const QByteArray mp3 = fileBytes(resources + file);
        const auto pcm = decodedPcm(mp3);
        QVERIFY(pcm);
        QVERIFY2(std::abs(pcm->size() / SoundDecoder::bytesPerFrame - frames) < 1152,
                 qPrintable(QString::number(pcm->size() / SoundDecoder::bytesPerFrame)));
        const auto* samples = reinterpret_cast<const qint16*>(pcm->constData());
        const qint16 loudest = *std::max_element(samples, samples + pcm->size() / 2);
        QVERIFY2(loudest > 1000, "sound, not silence");
        const auto wrapped = decodedPcm(wave({fmt(mp3Tag, 2, 44100, 0), chunk("data", mp3)}));
        QVERIFY(wrapped);
        QCOMPARE(*wrapped, *pcm);
    }

    // What a sound may cost is bounded: a sound of up to 30 seconds at the
    // output rate is played, a longer one, a file over 32 MB and a
    // free-format MP3 are refused whole (the length told by its header
    // before anything is allocated for it; an MP3's announced length can lie,
    // so what it decodes to counts too).
    void bounds_data()
    {
        using SoundDecoder::Outcome;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Outcome>("outcome");
        const auto samples = [](qsizetype frames, int bytesPerFrame) {
            return QByteArray(frames * bytesPerFrame, '\1');
        };
        constexpr qsizetype maximum = SoundDecoder::maximumFrames;
        QTest::newRow("30 s at the output rate")
            << wave({fmt(integerTag, 2, 44100, 16), chunk("data", samples(maximum, 4))}) << Outcome::decoded;
        QTest::newRow("a frame more") << wave({fmt(integerTag, 2, 44100, 16), chunk("data", samples(maximum + 1, 4))})
                                      << Outcome::tooLong;
        QTest::newRow("30 s at 22,050 Hz") << wave({fmt(integerTag, 1, 22050, 16), chunk("data", samples(maximum / 2, 2))})
                                           << Outcome::decoded;
        QTest::newRow("31 s at 1 kHz, 8 bits") << wave({fmt(integerTag, 1, 1000, 8), chunk("data", samples(31000, 1))})
                                              << Outcome::tooLong;
        QTest::newRow("10 MB at 1 kHz, 8 bits") << HostileSounds::longWave() << Outcome::tooLong;
        QTest::newRow("a data chunk claiming 4 GB, 1 kHz")
            << QByteArray(wave({fmt(integerTag, 1, 1000, 8)}) + "data" + le32(0xffffffff) + samples(40000, 1))
            << Outcome::tooLong;
        QTest::newRow("a file over 32 MB")
            << QByteArray(wave({fmt(integerTag, 2, 44100, 16)}) + "data" + le32(0xffffffff)
                          + samples(SoundDecoder::maximumFileSize / 4, 4))
            << Outcome::fileTooLarge;
        QTest::newRow("an MP3 of 29 s") << mp3Frames(framesIn(29)) << Outcome::decoded;
        QTest::newRow("an MP3 of 31 s") << mp3Frames(framesIn(31)) << Outcome::tooLong;
        QTest::newRow("an MP3 of 31 s that says it has 10 frames") << xingFrame(10) + mp3Frames(framesIn(31))
                                                                  << Outcome::tooLong;
        QTest::newRow("an MP3 of 31 s in a WAV") << wave({fmt(mp3Tag, 2, 44100, 0), chunk("data", mp3Frames(framesIn(31)))})
                                                << Outcome::tooLong;
        QTest::newRow("a free-format MP3") << freeFormatFrames(100) << Outcome::freeFormat;
        QTest::newRow("a free-format MP3 of 2.7 MB") << HostileSounds::freeFormatMp3() << Outcome::freeFormat;
        QTest::newRow("a free-format MP3 after an ID3 tag")
            << QByteArray("ID3\x04\0\0\0\0\x01\0", 10) + QByteArray(128, '\0') + freeFormatFrames(100)
            << Outcome::freeFormat;
        QTest::newRow("a free-format MP3 in a WAV") << wave({fmt(mp3Tag, 2, 44100, 0), chunk("data", freeFormatFrames(100))})
                                                   << Outcome::freeFormat;
        QTest::newRow("free-format frames after plain ones") << mp3Frames(10) + freeFormatFrames(100)
                                                             << Outcome::freeFormat;
    }
    void bounds()
    {
        QFETCH(QByteArray, file);
        QFETCH(SoundDecoder::Outcome, outcome);
        const SoundDecoder::Decoded decoded = SoundDecoder::decode(file);
        QCOMPARE(decoded.outcome, outcome);
        if (outcome == SoundDecoder::Outcome::decoded) {
            QVERIFY(decoded.pcm.size() > 0);
            QVERIFY(decoded.pcm.size() <= SoundDecoder::maximumFrames * SoundDecoder::bytesPerFrame);
        } else {
            QVERIFY(decoded.pcm.isEmpty());
            QVERIFY(SoundDecoder::refusalReason(outcome));
        }
    }

    // A decoding asked to stop (the game is quitting) gives up with nothing.
    void aStoppedDecodingGivesUp_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("WAV") << fileBytes(resources + QStringLiteral("wrong_answer.wav"));
        QTest::newRow("WAV at another rate") << wave({fmt(integerTag, 1, 22050, 16), chunk("data", QByteArray(4000, '\1'))});
        QTest::newRow("MP3") << fileBytes(resources + QStringLiteral("correct_answer.mp3"));
        QTest::newRow("MP3 in a WAV") << wave({fmt(mp3Tag, 2, 44100, 0), chunk("data", mp3Frames(20))});
    }
    void aStoppedDecodingGivesUp()
    {
        QFETCH(QByteArray, file);
        QCOMPARE(SoundDecoder::decode(file).outcome, SoundDecoder::Outcome::decoded);
        std::stop_source stop;
        stop.request_stop();
        const SoundDecoder::Decoded decoded = SoundDecoder::decode(file, stop.get_token());
        QCOMPARE(decoded.outcome, SoundDecoder::Outcome::stopped);
        QVERIFY(decoded.pcm.isEmpty());
    }

    // What holds no readable sound gives none: that effect stays silent.
    void noSound_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray two = stereo({{1, -1}, {2, -2}});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a sound at all");
        QTest::newRow("a WAV header only") << wave({});
        QTest::newRow("no data chunk") << wave({fmt(integerTag, 2, 44100, 16)});
        QTest::newRow("data before the format") << wave({chunk("data", two), fmt(integerTag, 2, 44100, 16)});
        QTest::newRow("empty data") << wave({fmt(integerTag, 2, 44100, 16), chunk("data", {})});
        QTest::newRow("compressed (ADPCM)") << wave({fmt(adpcmTag, 2, 44100, 4), chunk("data", two)});
        QTest::newRow("no channels") << wave({fmt(integerTag, 0, 44100, 16), chunk("data", two)});
        QTest::newRow("12-bit samples") << wave({fmt(integerTag, 2, 44100, 12), chunk("data", two)});
        QTest::newRow("a rate of 1 Hz") << wave({fmt(integerTag, 2, 1, 16), chunk("data", two)});
        QTest::newRow("a format chunk cut short") << wave({chunk("fmt ", le16(integerTag) + le16(2)), chunk("data", two)});
        QTest::newRow("an ID3 tag and no sound") << QByteArray("ID3\x04\0\0\0\0\0\0", 10) + QByteArray(4096, '\0');
        QTest::newRow("text in an MP3 WAV") << wave({fmt(mp3Tag, 2, 44100, 0), chunk("data", "not a sound at all")});
    }
    void noSound()
    {
        QFETCH(QByteArray, file);
        QCOMPARE(SoundDecoder::decode(file).outcome, SoundDecoder::Outcome::noSound);
    }
};

QTEST_APPLESS_MAIN(TestSoundDecoder)
#include "tst_sounddecoder.moc"
