#include "CategoryProgress.h"

#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

namespace {

void appendInteger(QByteArray& out, qint64 value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

// A JSON string literal; control characters are escaped, the rest is UTF-8.
void appendJsonString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    for (const char c : text.toUtf8()) {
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
    if (!index || !score || !total || !attempted.isArray())
        return std::nullopt;

    const QJsonArray array = attempted.toArray();
    QList<qint64> ids;
    ids.reserve(array.size());
    for (const QJsonValue& element : array) {
        const auto id = strictInteger(element);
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
    QByteArray out;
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
        bool firstId = true;
        for (const qint64 id : record.attemptedQuestions) {
            if (!firstId)
                out.append(',');
            firstId = false;
            appendInteger(out, id);
        }
        out.append("]}");
    }
    out.append('}');
    return out;
}

std::optional<ProgressMap> decodeProgressMap(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    ProgressMap map;
    for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
        auto record = decodeRecord(member.value());
        if (!record)
            return std::nullopt;
        map.insert(member.key(), std::move(*record));
    }
    return map;
}
