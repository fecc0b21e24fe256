#pragma once

#include <QObject>
#include <QString>

namespace Quiz {
Q_NAMESPACE

// The three ways of playing a category. Only normal play changes what the
// game remembers.
enum class QuizMode {
    normal,    // own pace, lifelines, progress and score remembered
    survival,  // until the first wrong answer
    rapidFire, // against a 60-second countdown
};
Q_ENUM_NS(QuizMode)
} // namespace Quiz

using Quiz::QuizMode;

// The case name written into log lines: "normal", "survival" or "rapidFire".
QString quizModeName(QuizMode mode);
