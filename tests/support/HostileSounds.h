#pragma once

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <sys/resource.h>

// Sound files a bank from someone else may hold, made on the spot (never
// kept in the tree): each costs a reader without bounds gigabytes of memory
// or seconds of work.
namespace HostileSounds {

// The 44-byte header of a WAV of integer PCM whose data chunk says it holds
// `dataLength` bytes.
inline QByteArray waveHeader(quint32 rate, quint16 bits, quint16 channels, quint32 dataLength)
{
    const auto le16 = [](quint16 v) {
        const char bytes[] = {char(v & 0xff), char(v >> 8)};
        return QByteArray(bytes, sizeof bytes);
    };
    const auto le32 = [](quint32 v) {
        const char bytes[] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
        return QByteArray(bytes, sizeof bytes);
    };
    const auto block = static_cast<quint16>(channels * bits / 8);
    return "RIFF" + le32(36 + dataLength) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(channels) + le32(rate)
        + le32(rate * block) + le16(block) + le16(bits) + "data" + le32(dataLength);
}

constexpr qint64 sparseWaveDataLength = 200 * 1024 * 1024;

// A 200 MB WAV of 1 kHz 8-bit mono (hours of sound) that is only its header
// on disk: the rest is a hole of the file, read as zeros.
inline bool writeSparseWave(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(waveHeader(1000, 8, 1, quint32(sparseWaveDataLength))) == 44
        && file.resize(44 + sparseWaveDataLength);
}

// 10 MB of a 1 kHz 8-bit mono WAV, a square wave: almost three hours of
// sound, 1.8 GB at the output's rate.
inline QByteArray longWave()
{
    constexpr int length = 10 * 1024 * 1024;
    QByteArray bytes = waveHeader(1000, 8, 1, length);
    bytes.reserve(44 + length);
    for (int i = 0; i < length; ++i)
        bytes.append(char((i / 2) % 2 ? 0xc0 : 0x40));
    return bytes;
}

// 2.7 MB of free-format MP3 (bitrate index 0): MPEG 2.5 Layer III frames
// of 8 kHz mono, 20 bytes each, every one 576 samples of sound that the
// output's rate makes five times as many: hours of sound, gigabytes of it.
inline QByteArray freeFormatMp3()
{
    constexpr int length = 2'700'000;
    const QByteArray frame = QByteArray("\xff\xe3\x08\xc0", 4) + QByteArray(16, '\0');
    QByteArray bytes;
    bytes.reserve(length);
    while (bytes.size() < length)
        bytes += frame;
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The most memory this process has held so far, in MB.
inline long peakMemoryMb()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace HostileSounds

// Counts the warnings (from any thread) that contain `text` while it lives;
// they still reach the test's log.
class WarningCounter
{
public:
    explicit WarningCounter(QString text)
        : m_text(std::move(text))
    {
        current() = this;
        m_previous = qInstallMessageHandler(handle);
    }
    ~WarningCounter()
    {
        qInstallMessageHandler(m_previous);
        const QMutexLocker lock(&mutex());
        current() = nullptr;
    }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;

    int count() const
    {
        const QMutexLocker lock(&mutex());
        return m_count;
    }
    QString last() const
    {
        const QMutexLocker lock(&mutex());
        return m_last;
    }

private:
    static WarningCounter*& current()
    {
        static WarningCounter* counter = nullptr;
        return counter;
    }
    static QMutex& mutex()
    {
        static QMutex shared;
        return shared;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QtMessageHandler previous = nullptr;
        {
            const QMutexLocker lock(&mutex());
            WarningCounter* counter = current();
            if (!counter)
                return;
            previous = counter->m_previous;
            if (type == QtWarningMsg && message.contains(counter->m_text)) {
                ++counter->m_count;
                counter->m_last = message;
            }
        }
        if (previous)
            previous(type, context, message);
    }

    QString m_text;
    QtMessageHandler m_previous = nullptr;
    int m_count = 0;
    QString m_last;
};
