#pragma once

#include "AudioPlayer.h"

#include <memory>

// The play screen's sound effects, made from the bank's sound files; a
// sound whose file is missing stays silent.
class RoundSounds
{
public:
    // Opens the sound output and decodes every effect in the background,
    // so that the first round starts without waiting for them.
    static void preload();

    // Makes and prepares the five players.
    void setUp();

    void playCorrect() { play(m_correct); }
    void playWrong() { play(m_wrong); }
    void playCategoryCompleted() { play(m_categoryCompleted); }
    void playHintTaken() { play(m_hintTaken); }
    void playTicking() { play(m_timerLessTime); }
    void stopTicking() { stop(m_timerLessTime); }

private:
    static void play(const std::unique_ptr<AudioPlayer>& player);
    static void stop(const std::unique_ptr<AudioPlayer>& player);

    std::unique_ptr<AudioPlayer> m_correct;
    std::unique_ptr<AudioPlayer> m_wrong;
    std::unique_ptr<AudioPlayer> m_categoryCompleted;
    std::unique_ptr<AudioPlayer> m_timerLessTime;
    std::unique_ptr<AudioPlayer> m_hintTaken;
};
