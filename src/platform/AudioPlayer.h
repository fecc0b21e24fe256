#pragma once

#include <QUrl>

#include <functional>
#include <memory>

// One sound effect. play() on a playing sound lets it go on and on a finished
// one starts it again from the beginning; stop() halts it and keeps the
// position, so that the next play() resumes from there.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    virtual void prepareToPlay() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // A player for the file at `url`, or none when the file cannot be read.
    // Tests replace the factory with one that makes recording fakes.
    using Factory = std::function<std::unique_ptr<AudioPlayer>(const QUrl& url)>;
    static std::unique_ptr<AudioPlayer> create(const QUrl& url);
    static Factory setFactory(Factory factory);
};
