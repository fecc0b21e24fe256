/*
 * Converts the progress map to compact JSON bytes and back. Encoding appends text directly to one
 * byte buffer, while decoding goes through Qt's JSON parser and checks each record's members by
 * type. decodeProgressEntries() salvages what it can and names the rest; decodeProgressMap()
 * builds on it and accepts all or nothing. The member names written by encodeProgressMap() must
 * stay equal to those read by decodeRecord().
 */
#include "CategoryProgress.h"

#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace {

void appendInteger(QByteArray& out, qint64 value)
{
    // The longest qint64, -9223372036854775808, takes 20 characters. to_chars() adds no
    // terminator, so the length comes from the returned pointer.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

// "1,2,3": written straight into the buffer, since the list of a long-played
// category has thousands of ids.
void appendIdList(QByteArray& out, const IdSet& ids)
{
    const qsizetype start = out.size();
    // Room for the worst case, 20 characters and a comma per id; the final truncate() cuts off
    // what was not used. The pointers are taken after this resize because it may move the buffer.
    // An empty set leaves the output unchanged.
    out.resize(start + ids.size() * 21);
    char* cursor = out.data() + start;
    char* const end = out.data() + out.size();
    bool first = true;
    for (const qint64 id : ids) {
        if (!first)
            *cursor++ = ',';
        first = false;
        cursor = std::to_chars(cursor, end, id).ptr;
    }
    out.truncate(cursor - out.constData());
}

// A JSON string literal; control characters are escaped, the rest is UTF-8.
void appendJsonString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : text.toUtf8()) {
        // Compared as unsigned: where char is signed, the bytes of a non-ASCII character are
        // negative and would pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.append('\\').append(c);
        } else if (byte < 0x20) {
            out.append("\\u00").append(hex[byte >> 4]).append(hex[byte & 0xF]);
        } else {
            out.append(c);
        }
    }
    out.append('"');
}

std::optional<CategoryProgress> decodeRecord(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto index = strictInteger(object.value(QLatin1String("currentQuestionIndex")));
    const auto score = strictInteger(object.value(QLatin1String("score")));
    const auto total = strictInteger(object.value(QLatin1String("totalQuestions")));
    const QJsonValue attempted = object.value(QLatin1String("attemptedQuestions"));
    // A record is taken whole or not at all: one unusable member, or one bad id in the list below,
    // rejects it, so no half-filled progress reaches the caller.
    if (!index || !score || !total || !attempted.isArray())
        return std::nullopt;

    const QJsonArray array = attempted.toArray();
    QList<qint64> ids;
    ids.reserve(array.size());
    for (auto element = array.cbegin(); element != array.cend(); ++element) {
        const auto id = strictInteger(*element);
        if (!id)
            return std::nullopt;
        ids.append(*id);
    }
    return CategoryProgress{*index, *score, *total, IdSet::fromUnsorted(std::move(ids))};
}

} // namespace

QByteArray encodeProgressMap(const ProgressMap& map)
{
    // Written by hand rather than through QJsonDocument: this runs after every
    // answer and the attempted sets of a long-played category are large.
    qsizetype idCount = 0;
    for (const CategoryProgress& record : map)
        idCount += record.attemptedQuestions.size();
    QByteArray out;
    // 160 bytes cover the 77 of fixed text per entry, three numbers of up to 20 characters, the
    // quotes, a comma and a key of about 20 bytes. A longer key only makes the buffer grow.
    out.reserve(2 + map.size() * 160 + idCount * 21);
    out.append('{');
    bool firstEntry = true;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        if (!firstEntry)
            out.append(',');
        firstEntry = false;
        const CategoryProgress& record = entry.value();
        appendJsonString(out, entry.key());
        out.append(":{\"currentQuestionIndex\":");
        appendInteger(out, record.currentQuestionIndex);
        out.append(",\"score\":");
        appendInteger(out, record.score);
        out.append(",\"totalQuestions\":");
        appendInteger(out, record.totalQuestions);
        out.append(",\"attemptedQuestions\":[");
        appendIdList(out, record.attemptedQuestions);
        out.append("]}");
    }
    out.append('}');
    return out;
}

std::optional<DecodedProgress> decodeProgressEntries(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON that is an array is refused as well. An empty object is accepted and gives no
    // entries and no dropped keys, which differs from returning nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    DecodedProgress decoded;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        // A key with a lone surrogate cannot be written back as it was read:
        // that entry is unreadable like a malformed record.
        auto record = member.key().isValidUtf16() ? decodeRecord(member.value()) : std::nullopt;
        if (record)
            decoded.entries.insert(member.key(), std::move(*record));
        else
            decoded.droppedKeys.append(member.key());
    }
    return decoded;
}

std::optional<ProgressMap> decodeProgressMap(const QByteArray& bytes)
{
    auto decoded = decodeProgressEntries(bytes);
    // With one malformed entry among eight, this returns nothing, where decodeProgressEntries()
    // would return the other seven.
    if (!decoded || !decoded->droppedKeys.isEmpty())
        return std::nullopt;
    return std::move(decoded->entries);
}
