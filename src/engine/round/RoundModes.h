#pragma once

#include "QuizMode.h"
#include "RoundMode.h"

#include <QList>

#include <array>
#include <memory>

// Every mode the player can choose, in the mode picker's order, with what
// the picker and the statistics show of it. A new mode is its class plus
// one entry here.
struct ModeEntry
{
    QuizMode mode;
    // The picker's row: title, line below it (none: the row counts what
    // waits), symbol and colour (red, green, blue from 0 to 1). The texts
    // are English; RoundModes::text() gives them in the player's language.
    const char* title;
    const char* description;
    const char* symbol;
    std::array<float, 3> colour;
    // The name over the mode's chart in Statistics; none: not charted.
    const char* statisticsTitle;
    // The mode plays the category's mistakes: its row counts them and is
    // disabled while there are none.
    bool playsMistakes;
    std::unique_ptr<RoundMode> (*create)();
};

namespace RoundModes {
const QList<ModeEntry>& all();
// The entry of `mode`; every QuizMode has one.
const ModeEntry& entry(QuizMode mode);
std::unique_ptr<RoundMode> create(QuizMode mode);
// One of an entry's texts in the player's language (none: empty).
QString text(const char* englishText);
} // namespace RoundModes
