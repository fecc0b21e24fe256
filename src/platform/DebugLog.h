#pragma once

#include <QString>

#include <functional>

// One plain line of the game's debug output. Lines go to standard output,
// flushed at once, unless a sink is installed (tests capture lines that way).
void debugLog(const QString& line);

using DebugLogSink = std::function<void(const QString& line)>;

// Installs a sink that receives every line instead of standard output; an
// empty function restores standard output. Returns the previous sink.
DebugLogSink setDebugLogSink(DebugLogSink sink);
