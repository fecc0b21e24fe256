#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A strict pull reader over JSON text (RFC 8259) that lets a decoder build
// its own types straight from the bytes, without a document tree in between.
//
// Everything is validated, the values a caller skips included: the grammar,
// UTF-8 (no overlong forms, encoded surrogates, code points past U+10FFFF or
// cut sequences), escapes (a \u surrogate must be one half of a pair), raw
// control characters in strings, and nesting deeper than 1024 containers.
// Two details follow QJsonDocument, which read these files before: a leading
// UTF-8 byte order mark is ignored, and numbers too large or too small for a
// double are refused.
//
// Reading: peekKind() tells what the next value is; then exactly one of
// enterArray(), enterObject(), readString(), readNumber() or skipValue()
// consumes it. Inside an array nextElement(), inside an object nextMember(),
// returns true while another element or member follows, and consumes the
// closing bracket when it returns false. finish() checks that only
// whitespace follows the top-level value.
//
// The first fault stops the reader: from then on peekKind(), nextElement(),
// nextMember(), skipValue() and finish() return false, and errorWhat() and
// errorOffset() tell what went wrong and at which byte.
// The reader points into the bytes, which must outlive it.
class JsonReader
{
public:
    enum class Kind { Object, Array, String, Number, Boolean, Null };

    static constexpr int maxDepth = 1024;

    explicit JsonReader(const QByteArray& bytes);

    bool peekKind(Kind& kind);
    bool enterArray();
    bool nextElement();
    bool enterObject();
    // The key is UTF-8 and stays valid until the next call.
    bool nextMember(std::string_view& key);
    bool readString(QString& out);
    // The same as UTF-8, into `out` (its room is reused).
    bool readString(std::string& out);
    // For values that recur through a file, like a category: equal texts
    // share one QString instead of each allocating its own copy.
    bool readRecurringString(QString& out);
    // The text of a valid JSON number, for exactInteger() or toDouble().
    bool readNumber(std::string_view& text);
    bool skipValue();
    bool finish();

    // Stops with a syntax error at the current position, for rules a format
    // adds on top of JSON.
    void fail(const char* what);
    bool failed() const { return m_error != nullptr; }
    const char* errorWhat() const { return m_error; }
    // The byte the reader has come to.
    qsizetype offset() const { return m_pos - m_begin; }
    qsizetype errorOffset() const { return m_errorAt - m_begin; }

    // The exact value of a number that is an integer and fits in 64 bits,
    // however it is written: "7", "7.0" and "0.7e1" all give 7, exactly even
    // beyond 2^53, where a double would round.
    static std::optional<qint64> exactInteger(std::string_view number);
    static double toDouble(std::string_view number);
    // "an object", "an array", "a string", "a number", "a boolean", "null".
    static const char* kindName(Kind kind);

private:
    // The contents of a string between its quotes, as scanned.
    struct StringSpan
    {
        const char* begin;
        const char* end;
        bool escaped;
        bool ascii;
    };

    struct RecurringString
    {
        std::string_view raw;
        QString text;
    };

    void skipWhitespace();
    bool scanString(StringSpan& span);
    bool scanEscape(const char*& p, const char* quote);
    bool readLiteral(std::string_view word);
    bool enter();
    bool failAt(const char* at, const char* what);
    static QString toQString(const StringSpan& span);
    static QString unescape(const StringSpan& span);
    static void unescapeUtf8(const StringSpan& span, std::string& out);

    const char* m_begin;
    const char* m_pos;
    const char* m_end;
    int m_depth = 0;
    // Right after an opening bracket, where no comma may come first.
    bool m_first = false;
    const char* m_error = nullptr;
    const char* m_errorAt = nullptr;
    std::string m_keyBuffer;
    std::vector<RecurringString> m_recurring;
};
