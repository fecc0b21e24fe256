#include "JsonValues.h"


std::optional<qint64> strictInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // toInteger() gives the exact value of an integral number that fits in 64
    // bits (the reader keeps those as integers) and the fallback otherwise, so
    // two different fallbacks tell a fraction or a huge value apart from 0.
    const qint64 integer = value.toInteger(0);
    if (integer != 0 || value.toInteger(1) == 0)
        return integer;
    return std::nullopt;
}

TextPosition textPositionOf(const QByteArray& bytes, qsizetype offset)
{
    TextPosition position;
    const qsizetype end = std::min(offset, bytes.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (bytes.at(i) == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((static_cast<unsigned char>(bytes.at(i)) & 0xC0) != 0x80) {
            ++position.column; // count characters, not UTF-8 continuation bytes
        }
    }
    return position;
}
