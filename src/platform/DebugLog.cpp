#include "DebugLog.h"

#include <cstdio>

namespace {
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
