#pragma once

#include <QString>

// The fonts the game draws with travel inside the program, so that symbols
// and text look the same on every system: Inter for text (at the four
// weights the screens use) and Material Icons for the symbol images, both as
// TrueType. The families carry their own names, so a system font of the same
// name is never picked instead.
namespace Fonts {

inline QString textFamily()
{
    return QStringLiteral("Trivora Inter");
}

inline QString symbolFamily()
{
    return QStringLiteral("Trivora Material Icons");
}

// Registers the bundled fonts with the application; once per process, later
// calls do nothing. Only registers them: each face is opened when something
// is first drawn with it.
void install();

} // namespace Fonts
