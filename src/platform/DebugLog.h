#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

// The game's own debug lines. Enabled at info level by default; the usual
// rules silence it (QT_LOGGING_RULES="trivora.game=false").
Q_DECLARE_LOGGING_CATEGORY(gameLog)

// One plain line of the game's debug output. Lines go to standard output,
// exactly as given and flushed at once, while `gameLog` is enabled and the
// log is not quiet, unless a sink is installed (tests capture every line that
// way). Qt's own warnings stay on standard error.
void debugLog(const QString& line);

// --quiet: no lines on standard output (a sink still receives them).
void setDebugLogQuiet(bool quiet);

// Holds every line from now on (they wait, in order, instead of being
// written) until releaseDebugLogHold(), which ends the hold and returns them:
// the caller writes its own lines first and then these.
void holdDebugLog();
QStringList releaseDebugLogHold();

using DebugLogSink = std::function<void(const QString& line)>;

// Installs a sink that receives every line instead of standard output; an
// empty function restores standard output. Returns the previous sink.
DebugLogSink setDebugLogSink(DebugLogSink sink);
