#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// Strict readers for decoded JSON values: an integer must have an integral
// value that fits in 64 bits, and is read exactly (reading it through a
// double would silently round ids beyond 2^53).
std::optional<qint64> strictInteger(const QJsonValue& value);

// 1-based line and column of a byte offset, as a text editor counts them.
struct TextPosition
{
    int line = 1;
    int column = 1;
};
TextPosition textPositionOf(const QByteArray& bytes, qsizetype offset);
