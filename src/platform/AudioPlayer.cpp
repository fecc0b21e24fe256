#include "AudioPlayer.h"
#include "SoundBackend.h"
#include "SoundDecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

namespace {

// The one format every clip is decoded to and the output plays.
using SoundDecoder::bytesPerFrame;
using SoundDecoder::channelCount;
using SoundDecoder::sampleRate;

// One file's sound as PCM in the output format, decoded when it is first
// played (`requested`) and there once `complete`; a file that cannot be read
// is `broken` and stays silent.
struct Clip
{
    explicit Clip(const QUrl& url)
        : url(url)
    {
    }
    const QUrl url;
    QByteArray pcm;
    bool requested = false;
    bool complete = false;
    bool broken = false;
};

// One player's place in a clip.
struct Voice
{
    std::shared_ptr<Clip> clip;
    qsizetype position = 0; // in bytes, a whole number of frames
    bool playing = false;
    float gain = 1.0f;
};

qint16 saturate(int sample)
{
    return static_cast<qint16>(std::clamp(sample, int(std::numeric_limits<qint16>::min()),
                                          int(std::numeric_limits<qint16>::max())));
}

// What the main thread and the sound thread share, behind one lock: the
// clips and the voices. Each critical section only flips flags or mixes one
// short block.
struct Mix
{
    QMutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;

    // Mixes every playing voice into `out` (silence where none plays) and
    // moves each one on; a voice that reaches the end of its clip stops there.
    // Returns whether any voice is still playing.
    bool render(char* out, qsizetype length)
    {
        length -= length % bytesPerFrame;
        std::memset(out, 0, static_cast<size_t>(length));
        auto* samples = reinterpret_cast<qint16*>(out);
        const QMutexLocker lock(&mutex);
        bool anyPlaying = false;
        for (const std::shared_ptr<Voice>& voice : voices) {
            if (!voice->playing)
                continue;
            const Clip& clip = *voice->clip;
            if (clip.broken) {
                voice->playing = false;
                continue;
            }
            const qsizetype available = std::min(length, clip.pcm.size() - voice->position);
            const auto* in = reinterpret_cast<const qint16*>(clip.pcm.constData() + voice->position);
            const qsizetype count = available / qsizetype(sizeof(qint16));
            // A silent voice only moves on; a full one is added as it is.
            if (voice->gain >= 1.0f) {
                for (qsizetype i = 0; i < count; ++i)
                    samples[i] = saturate(samples[i] + in[i]);
            } else if (voice->gain > 0.0f) {
                // The gain in 1/65536 steps, so the loop stays in integers.
                const int gain = static_cast<int>(voice->gain * 65536.0f);
                for (qsizetype i = 0; i < count; ++i)
                    samples[i] = saturate(samples[i] + ((in[i] * gain) >> 16));
            }
            voice->position += available;
            if (clip.complete && voice->position >= clip.pcm.size())
                voice->playing = false; // finished: the next play() starts from the beginning
            else
                anyPlaying = true;
        }
        return anyPlaying;
    }
};

// The stream the audio sink pulls: an endless mix, silence when nothing plays.
// `fellSilent` is called on the block where the last voice ended.
class MixDevice : public QIODevice
{
public:
    MixDevice(Mix& mix, std::function<void()> fellSilent, QObject* parent)
        : QIODevice(parent)
        , m_mix(mix)
        , m_fellSilent(std::move(fellSilent))
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 length = maxSize - maxSize % bytesPerFrame;
        const bool playing = m_mix.render(data, length);
        if (std::exchange(m_playing, playing) && !playing)
            m_fellSilent();
        return length;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mix& m_mix;
    std::function<void()> m_fellSilent;
    bool m_playing = false;
};

// The application's one sound output. It lives on a thread of its own: the
// sound module is loaded and the audio device opened there, files are
// decoded there one after another, and the device pulls the mix there.
// Without an audio device (or the module) a clock plays the mix out into
// nothing at the same pace, so that effects still end.
class SoundOutput : public QObject
{
public:
    static SoundOutput& shared()
    {
        static SoundOutput* output = [] {
            auto* thread = new QThread;
            thread->setObjectName(QStringLiteral("Trivora sound"));
            auto* created = new SoundOutput;
            created->moveToThread(thread);
            thread->start();
            QMetaObject::invokeMethod(created, [created] { created->open(); }, Qt::QueuedConnection);
            qAddPostRoutine([] { shared().shutDown(); });
            return created;
        }();
        return *output;
    }

    Mix& mix() { return m_mix; }

    // The one clip of `url`, shared by all of its players.
    std::shared_ptr<Clip> clip(const QUrl& url)
    {
        const QMutexLocker lock(&m_mix.mutex);
        std::shared_ptr<Clip>& clip = m_clips[url];
        if (!clip)
            clip = std::make_shared<Clip>(url);
        return clip;
    }

    // Decodes `clip` on the sound thread: the sound of a round holds only the
    // effects it has played (a WAV takes about a millisecond, a short MP3 a
    // few, well within the output's buffer).
    void decodeLater(const std::shared_ptr<Clip>& clip)
    {
        QMetaObject::invokeMethod(this, [this, clip] { decode(clip->url, clip); }, Qt::QueuedConnection);
    }

    // A voice has started: the device must pull again, or without one the
    // clock must run.
    void wake()
    {
        QMetaObject::invokeMethod(this, [this] {
            m_rest.stop();
            if (m_deviceOpen) {
                m_backend->resumeOutput();
            } else if (!m_clock.isActive()) {
                m_clockTime.start();
                m_clock.start();
            }
        }, Qt::QueuedConnection);
    }

private:
    // How long the device keeps pulling silence after the last sound: answers
    // come in quick succession during a round, and a short pause costs nothing.
    static constexpr int restAfterMs = 1000;

    SoundOutput()
        : m_device(m_mix, [this] { m_rest.start(); }, this)
        , m_clock(this)
        , m_rest(this)
    {
    }

    void open()
    {
        m_clock.setInterval(20);
        QObject::connect(&m_clock, &QTimer::timeout, this, [this] { advanceClock(); });
        m_rest.setSingleShot(true);
        m_rest.setInterval(restAfterMs);
        QObject::connect(&m_rest, &QTimer::timeout, this, [this] { rest(); });
        m_device.open(QIODevice::ReadOnly);
        m_backend = SoundBackend::load();
        if (m_backend) {
            m_deviceOpen = m_backend->startOutput(&m_device, [this] {
                m_deviceOpen = false; // the device went away: carry on in silence
                report(AudioPlayer::OutputState::noDevice);
                wake();
            });
        }
        // Without the module or a device, silence, kept by the clock.
        report(m_deviceOpen ? AudioPlayer::OutputState::playing : AudioPlayer::OutputState::noDevice);
        if (m_deviceOpen)
            m_rest.start(); // nothing plays yet
    }

    // Tells the main thread what the output found.
    static void report(AudioPlayer::OutputState state)
    {
        QMetaObject::invokeMethod(&AudioPlayer::outputStateNotifier(),
                                  [state] { AudioPlayer::reportOutputState(state); }, Qt::QueuedConnection);
    }

    // The output stops pulling while every voice is quiet.
    void rest()
    {
        if (!m_deviceOpen || anyVoicePlaying())
            return;
        m_backend->suspendOutput();
    }

    bool anyVoicePlaying()
    {
        const QMutexLocker lock(&m_mix.mutex);
        return std::any_of(m_mix.voices.begin(), m_mix.voices.end(),
                           [](const std::shared_ptr<Voice>& voice) { return voice->playing; });
    }

    void advanceClock()
    {
        const qint64 frames = m_clockTime.restart() * sampleRate / 1000;
        m_scratch.resize(std::max<qsizetype>(frames * bytesPerFrame, 0));
        if (!m_mix.render(m_scratch.data(), m_scratch.size()) && m_clock.isActive())
            m_clock.stop();
    }

    // Decodes the file at `url` into `clip`, on the sound thread; players of
    // the clip wait for it in silence meanwhile. A file over the bounds of
    // what a sound may cost is refused before it is read (too large) or
    // before its sound is made (too long), with one warning; it stays silent.
    void decode(const QUrl& url, const std::shared_ptr<Clip>& clip)
    {
        QFile file(url.toLocalFile());
        SoundDecoder::Decoded decoded;
        if (m_backend && file.open(QIODevice::ReadOnly)) {
            // No more than the size it had and a byte: a file that grows
            // meanwhile is read no further than that.
            const qint64 size = file.size();
            decoded.outcome = SoundDecoder::Outcome::fileTooLarge;
            if (size <= SoundDecoder::maximumFileSize)
                decoded = m_backend->decode(file.read(size + 1), m_stop.get_token());
        }
        if (const char* reason = SoundDecoder::refusalReason(decoded.outcome))
            qWarning("Trivora: the sound %s stays silent: %s", qPrintable(file.fileName()), reason);
        const bool played = decoded.outcome == SoundDecoder::Outcome::decoded;
        const QMutexLocker lock(&m_mix.mutex);
        if (played)
            clip->pcm = std::move(decoded.pcm);
        clip->broken = !played;
        clip->complete = true;
    }

    void shutDown()
    {
        // A sound still being decoded gives up at once: quitting does not
        // wait for it.
        m_stop.request_stop();
        QThread* thread = this->thread();
        if (thread != QThread::currentThread() && thread->isRunning()) {
            QMetaObject::invokeMethod(this, [this] {
                m_backend.reset(); // closes the device here, on its own thread
                m_deviceOpen = false;
                m_clock.stop();
                m_rest.stop();
                moveToThread(nullptr);
            }, Qt::BlockingQueuedConnection);
            thread->quit();
            thread->wait();
            delete thread; // finished, and nothing lives on it any more
        }
    }

    Mix m_mix;
    MixDevice m_device;
    QHash<QUrl, std::shared_ptr<Clip>> m_clips;
    std::unique_ptr<SoundBackend> m_backend;
    bool m_deviceOpen = false; // sound thread only
    QTimer m_clock;
    QTimer m_rest; // after the last sound, until the output rests
    QElapsedTimer m_clockTime;
    QByteArray m_scratch;
    std::stop_source m_stop; // asked when the game quits
};

// A player: one voice over a shared, decoded clip.
class MixedAudioPlayer : public AudioPlayer
{
public:
    explicit MixedAudioPlayer(std::shared_ptr<Clip> clip)
        : m_output(SoundOutput::shared())
        , m_voice(std::make_shared<Voice>())
    {
        m_voice->clip = std::move(clip);
        const QMutexLocker lock(&m_output.mix().mutex);
        m_output.mix().voices.push_back(m_voice);
    }

    ~MixedAudioPlayer() override
    {
        const QMutexLocker lock(&m_output.mix().mutex);
        std::erase(m_output.mix().voices, m_voice);
    }

    void prepareToPlay() override {} // the output is open; the file is decoded when first played

    void play() override
    {
        bool decode = false;
        {
            const QMutexLocker lock(&m_output.mix().mutex);
            Clip& clip = *m_voice->clip;
            if (clip.broken || m_voice->playing)
                return;
            if (clip.complete && m_voice->position >= clip.pcm.size())
                m_voice->position = 0;
            m_voice->playing = true;
            decode = !std::exchange(clip.requested, true);
        }
        if (decode)
            m_output.decodeLater(m_voice->clip);
        m_output.wake();
    }

    void stop() override
    {
        const QMutexLocker lock(&m_output.mix().mutex);
        m_voice->playing = false;
    }

    bool isPlaying() const override
    {
        const QMutexLocker lock(&m_output.mix().mutex);
        return m_voice->playing;
    }

    void setVolume(float volume) override
    {
        const QMutexLocker lock(&m_output.mix().mutex);
        m_voice->gain = std::clamp(volume, 0.0f, 1.0f);
    }

private:
    SoundOutput& m_output;
    std::shared_ptr<Voice> m_voice;
};

bool isPlayableFile(const QUrl& url)
{
    const QFileInfo file(url.toLocalFile());
    return url.isLocalFile() && file.isFile() && file.isReadable() && file.size() > 0;
}

std::unique_ptr<AudioPlayer> makeMixedPlayer(const QUrl& url)
{
    if (!isPlayableFile(url))
        return nullptr;
    return std::make_unique<MixedAudioPlayer>(SoundOutput::shared().clip(url));
}

struct FactoryState
{
    AudioPlayer::OutputState outputState = AudioPlayer::OutputState::unknown;
    AudioPlayer::Factory current = makeMixedPlayer;
    bool replaced = false;
    float volume = 1.0f;
    QList<AudioPlayer*> live; // every player in existence, for the output volume
};

FactoryState& factory()
{
    static FactoryState state;
    return state;
}

} // namespace

AudioPlayer::AudioPlayer()
{
    factory().live.append(this);
}

AudioPlayer::~AudioPlayer()
{
    factory().live.removeOne(this);
}

std::unique_ptr<AudioPlayer> AudioPlayer::create(const QUrl& url)
{
    std::unique_ptr<AudioPlayer> player = factory().current(url);
    if (player)
        player->setVolume(factory().volume);
    return player;
}

void AudioPlayer::setOutputVolume(float volume)
{
    volume = std::clamp(volume, 0.0f, 1.0f);
    factory().volume = volume;
    for (AudioPlayer* player : std::as_const(factory().live))
        player->setVolume(volume);
}

float AudioPlayer::outputVolume()
{
    return factory().volume;
}

AudioPlayer::Factory AudioPlayer::setFactory(Factory replacement)
{
    Factory previous = std::move(factory().current);
    factory().current = std::move(replacement);
    // Putting back the game's own factory (a test handing back what it saved).
    const auto* own = factory().current.target<std::unique_ptr<AudioPlayer> (*)(const QUrl&)>();
    factory().replaced = !(own && *own == &makeMixedPlayer);
    return previous;
}

void AudioPlayer::preload(const QList<QUrl>& urls)
{
    if (factory().replaced)
        return;
    SoundOutput& output = SoundOutput::shared();
    for (const QUrl& url : urls) {
        if (isPlayableFile(url))
            output.clip(url);
    }
}

AudioPlayer::OutputState AudioPlayer::outputState()
{
    return factory().outputState;
}

OutputStateNotifier& AudioPlayer::outputStateNotifier()
{
    // On the main thread, whichever thread asks first: its signal is heard there.
    static OutputStateNotifier* notifier = [] {
        auto* made = new OutputStateNotifier;
        if (QCoreApplication::instance())
            made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return *notifier;
}

void AudioPlayer::reportOutputState(OutputState state)
{
    if (factory().outputState == state)
        return;
    factory().outputState = state;
    Q_EMIT outputStateNotifier().changed();
}
