/*
 * Sends each debug line to the first taker in a fixed order: an active hold, then an installed
 * sink, then standard output. Quiet mode and the logging category are consulted only for the last.
 */
#include "DebugLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>

Q_LOGGING_CATEGORY(gameLog, "trivora.game", QtInfoMsg)

namespace {
std::atomic_bool quietLog = false;

// Lines held back while a hold is on.
std::atomic_bool holding = false;
std::mutex heldMutex;
QStringList heldLines;

bool heldBack(const QString& line)
{
    if (!holding.load(std::memory_order_acquire))
        return false;
    const std::lock_guard lock(heldMutex);
    // Checked again under the lock, because the hold may have ended since the first look; a line
    // appended then would stay behind until the next release.
    if (!holding.load(std::memory_order_relaxed))
        return false;
    heldLines.append(line);
    return true;
}

DebugLogSink& currentSink()
{
    static DebugLogSink sink;
    return sink;
}
} // namespace

void debugLog(const QString& line)
{
    if (heldBack(line))
        return;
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

void holdDebugLog()
{
    const std::lock_guard lock(heldMutex);
    holding.store(true, std::memory_order_release);
}

QStringList releaseDebugLogHold()
{
    const std::lock_guard lock(heldMutex);
    holding.store(false, std::memory_order_release);
    // Emptied under the same lock that ends the hold, so the next hold starts with no old lines.
    return std::exchange(heldLines, {});
}
