#include "SoundBackend.h"
#include "SoundDecoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

QAudioFormat outputFormat()
{
    QAudioFormat format;
    format.setSampleRate(SoundDecoder::sampleRate);
    format.setChannelCount(SoundDecoder::channelCount);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// The system's default audio output through Qt Multimedia, and our own
// reader of WAV and MP3 (Qt's decoder would start a whole media framework
// for five short clips).
class SystemSoundBackend : public SoundBackend
{
public:
    ~SystemSoundBackend() override { delete m_sink; }

    bool startOutput(QIODevice* mix, std::function<void()> lost) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(outputFormat()))
            return false;
        m_sink = new QAudioSink(device, outputFormat());
        // 80 ms: an effect starts promptly after its answer. Qt's PulseAudio
        // output stops pulling after its first block with 50 ms or less (the
        // stream never frees a whole period), and every sound then hangs.
        m_sink->setBufferSize(SoundDecoder::sampleRate * SoundDecoder::bytesPerFrame * 80 / 1000);
        QObject::connect(m_sink, &QAudioSink::stateChanged, m_sink, [this, lost](QAudio::State state) {
            if (state != QAudio::StoppedState || m_sink->error() == QAudio::NoError)
                return;
            m_sink->deleteLater(); // the device went away
            m_sink = nullptr;
            lost();
        });
        m_sink->start(mix);
        return true;
    }

    void suspendOutput() override
    {
        if (m_sink && m_sink->state() != QAudio::SuspendedState && m_sink->state() != QAudio::StoppedState)
            m_sink->suspend();
    }

    void resumeOutput() override
    {
        if (m_sink && m_sink->state() == QAudio::SuspendedState)
            m_sink->resume();
    }

    SoundDecoder::Decoded decode(const QByteArray& file, std::stop_token stop) const override
    {
        return SoundDecoder::decode(file, std::move(stop));
    }

private:
    QAudioSink* m_sink = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend* trivora_create_sound_backend()
{
    return new SystemSoundBackend;
}
