#include "SoundDecoder.h"

#include <QFile>
#include <QList>
#include <QTest>

#include <algorithm>
#include <cstring>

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
        const auto pcm = SoundDecoder::decode(wave({fmt(tag, channels, 44100, bits), chunk("data", data)}));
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
        const auto pcm = SoundDecoder::decode(wave({fmt(integerTag, 1, 22050, 16), chunk("data", data)}));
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
        const auto pcm = SoundDecoder::decode(file);
        QVERIFY(pcm);
        QCOMPARE(*pcm, stereo({{1, -1}, {2, -2}}));
    }

    // The shipped WAVs are in the output format already: their samples as they are.
    void shippedWave()
    {
        const QByteArray file = fileBytes(resources + QStringLiteral("wrong_answer.wav"));
        QVERIFY(file.size() > 44);
        const auto pcm = SoundDecoder::decode(file);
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
        const auto pcm = SoundDecoder::decode(mp3);
        QVERIFY(pcm);
        QVERIFY2(std::abs(pcm->size() / SoundDecoder::bytesPerFrame - frames) < 1152,
                 qPrintable(QString::number(pcm->size() / SoundDecoder::bytesPerFrame)));
        const auto* samples = reinterpret_cast<const qint16*>(pcm->constData());
        const qint16 loudest = *std::max_element(samples, samples + pcm->size() / 2);
        QVERIFY2(loudest > 1000, "sound, not silence");
        const auto wrapped = SoundDecoder::decode(wave({fmt(mp3Tag, 2, 44100, 0), chunk("data", mp3)}));
        QVERIFY(wrapped);
        QCOMPARE(*wrapped, *pcm);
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
        QVERIFY(!SoundDecoder::decode(file));
    }
};

QTEST_APPLESS_MAIN(TestSoundDecoder)
#include "tst_sounddecoder.moc"
