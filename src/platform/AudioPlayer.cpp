#include "AudioPlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>

namespace {

// Plays through Qt Multimedia; without an audio device it stays silent.
class MediaAudioPlayer : public AudioPlayer
{
public:
    explicit MediaAudioPlayer(const QUrl& url)
        : m_url(url)
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this] { m_broken = true; }); // an undecodable file is only silent
    }

    void prepareToPlay() override
    {
        if (m_player.source().isEmpty())
            m_player.setSource(m_url);
    }

    void play() override
    {
        if (m_broken || m_player.playbackState() == QMediaPlayer::PlayingState)
            return;
        prepareToPlay();
        if (m_player.mediaStatus() == QMediaPlayer::EndOfMedia)
            m_player.setPosition(0);
        m_player.play();
    }

    void stop() override
    {
        if (m_player.playbackState() == QMediaPlayer::PlayingState)
            m_player.pause();
    }

    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

private:
    QUrl m_url;
    QAudioOutput m_output;
    QMediaPlayer m_player;
    bool m_broken = false;
};

AudioPlayer::Factory& factory()
{
    static AudioPlayer::Factory current = [](const QUrl& url) -> std::unique_ptr<AudioPlayer> {
        const QFileInfo file(url.toLocalFile());
        if (!url.isLocalFile() || !file.isFile() || !file.isReadable() || file.size() == 0)
            return nullptr;
        return std::make_unique<MediaAudioPlayer>(url);
    };
    return current;
}

} // namespace

std::unique_ptr<AudioPlayer> AudioPlayer::create(const QUrl& url)
{
    return factory()(url);
}

AudioPlayer::Factory AudioPlayer::setFactory(Factory replacement)
{
    Factory previous = std::move(factory());
    factory() = std::move(replacement);
    return previous;
}
