/*
 * Swaps the debug log's sink for one that fills a list, and puts the earlier sink back on
 * destruction.
 */
#pragma once

#include "DebugLog.h"

#include <QStringList>

// Collects every debug line written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The sink captures `this`, so a copy would not receive lines; copying is deleted.
        m_previous = setDebugLogSink([this](const QString& line) { m_lines.append(line); });
    }
    ~LogCapture() { setDebugLogSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }
    QStringList take() { return std::exchange(m_lines, {}); }
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
    DebugLogSink m_previous;
};
