#include "JsonValues.h"

#include <QMetaType>
#include <QVariant>

std::optional<qint64> strictInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // The JSON reader keeps numbers with an integral value that fit in 64 bits
    // (7, 7.0, 7e2) as integers, and fractions and huge values as doubles.
    const QVariant variant = value.toVariant();
    if (variant.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return variant.toLongLong();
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

const char* jsonTypeName(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "a boolean";
    case QJsonValue::Double:
        return "a number";
    case QJsonValue::String:
        return "a string";
    case QJsonValue::Array:
        return "an array";
    case QJsonValue::Object:
        return "an object";
    case QJsonValue::Undefined:
        break;
    }
    return "nothing";
}
