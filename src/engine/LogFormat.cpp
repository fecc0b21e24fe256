#include "LogFormat.h"

#include <QStringList>

#include <algorithm>
#include <charconv>

namespace {

// A key as a quoted literal, so that a key holding quotes or line breaks
// keeps its debug line on one line.
QString quoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            out += c;
        }
    }
    out += u'"';
    return out;
}

} // namespace

QString describeKey(const QString& key)
{
    return quoted(key);
}

QString describeKeys(const QSet<QString>& keys)
{
    QStringList sorted(keys.cbegin(), keys.cend());
    std::sort(sorted.begin(), sorted.end());
    for (QString& key : sorted)
        key = quoted(key);
    return u'[' + sorted.join(QStringLiteral(", ")) + u']';
}

QString describeIds(const IdSet& ids)
{
    // Written straight into a byte buffer: the set of a long-played category
    // has thousands of ids and this line is written on every question.
    QByteArray out(2 + ids.size() * 22, Qt::Uninitialized);
    char* cursor = out.data();
    char* const end = cursor + out.size();
    *cursor++ = '[';
    bool first = true;
    for (const qint64 id : ids) {
        if (!first) {
            *cursor++ = ',';
            *cursor++ = ' ';
        }
        first = false;
        cursor = std::to_chars(cursor, end, id).ptr;
    }
    *cursor++ = ']';
    return QString::fromLatin1(out.constData(), cursor - out.constData());
}

QString describeProgress(const ProgressMap& map)
{
    if (map.isEmpty())
        return QStringLiteral("[:]");
    QStringList entries;
    entries.reserve(map.size());
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const CategoryProgress& record = entry.value();
        // One multi-argument arg() call: a key holding "%2" must not be substituted.
        entries.append(QStringLiteral("%1: CategoryProgress(currentQuestionIndex: %2, score: %3, "
                                      "totalQuestions: %4, attemptedQuestions: %5)")
                           .arg(quoted(entry.key()), QString::number(record.currentQuestionIndex),
                                QString::number(record.score),
                                QString::number(record.totalQuestions),
                                describeIds(record.attemptedQuestions)));
    }
    return u'[' + entries.join(QStringLiteral(", ")) + u']';
}

QString describeOptionalPosition(std::optional<qint64> position)
{
    return position ? QStringLiteral("Optional(%1)").arg(*position) : QStringLiteral("nil");
}
