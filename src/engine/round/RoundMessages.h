#pragma once

#include "RoundEnd.h"

#include <QString>

// The texts of the messages a round shows: its end, and the lifelines that
// explain themselves.
struct RoundMessage
{
    QString title;
    QString message;
    QString primary;
    QString secondary; // empty: one button
};

namespace RoundMessages {
RoundMessage forEnd(const RoundEnd& end);
RoundMessage doubleDipActivated(qint64 remaining);
// "1 question", "2 questions", "0 questions".
QString questionsText(qint64 count);
} // namespace RoundMessages
