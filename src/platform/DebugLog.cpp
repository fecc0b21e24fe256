#include "DebugLog.h"

#include <atomic>
#include <cstdio>

Q_LOGGING_CATEGORY(gameLog, "trivora.game", QtInfoMsg)

namespace {
std::atomic_bool quietLog = false;

DebugLogSink& currentSink()
{
    static DebugLogSink sink;
    return sink;
}
} // namespace

void debugLog(const QString& line)
{
    if (const DebugLogSink& sink = currentSink()) {
        sink(line);
        return;
    }
    if (quietLog.load(std::memory_order_relaxed) || !gameLog().isInfoEnabled())
        return;
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

DebugLogSink setDebugLogSink(DebugLogSink sink)
{
    DebugLogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setDebugLogQuiet(bool quiet)
{
    quietLog.store(quiet, std::memory_order_relaxed);
}
