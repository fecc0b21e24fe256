#pragma once

#include <QObject>
#include <QString>

namespace Quiz {
Q_NAMESPACE

// The ways of playing a category. Only normal play changes the stored
// progress and score; every mode adds to the player's records.
enum class QuizMode {
    normal,    // own pace, lifelines, progress and score remembered
    survival,  // until the first wrong answer
    rapidFire, // against a 60-second countdown
    review,    // the questions last answered wrong, until each is answered right
    daily,     // the Daily Challenge: ten questions of every category, once a date
    together,  // Play Together: 2 to 6 players taking turns on one device
};
Q_ENUM_NS(QuizMode)
} // namespace Quiz

using Quiz::QuizMode;

// The case name written into log lines and the records' keys: "normal",
// "survival", "rapidFire", "review" or "daily".
QString quizModeName(QuizMode mode);
