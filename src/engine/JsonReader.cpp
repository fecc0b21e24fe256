/*
 * Walks JSON text with one cursor that moves forward, checking each byte against the grammar as
 * values are pulled. Strings are handled in two passes: a scan validates and marks the span, then
 * a decoding step turns it into UTF-16 or UTF-8 and relies on that scan instead of checking again.
 * The calls share the cursor, the nesting depth, a first-item flag and the first error, so they
 * must follow the document's order: peek at a value, then consume it. Numbers are handed out as
 * text and converted later by static helpers, which expect text that has already passed the number
 * check.
 */
#include "JsonReader.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bytes that end a plain run inside a string: the closing quote, an escape,
// a control character (never allowed raw) or the lead of a multi-byte
// UTF-8 sequence (to be validated).
constexpr std::array<bool, 256> stringSpecials = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = c < 0x20 || c >= 0x80 || c == '"' || c == '\\';
    return table;
}();

// Returns `end` when nothing special is left. The vector loop and the table must agree on the same
// set of bytes, since the table handles the last 15 bytes or fewer, and the whole run where SSE2
// is absent.
const char* findStringSpecial(const char* p, const char* end)
{
#if defined(__SSE2__)
    // Question texts are long plain ASCII runs: look at 16 bytes at a time.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // A signed compare with the space catches both the control
        // characters and every byte from 0x80 up, which are negative.
        const __m128i special = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
            _mm_cmplt_epi8(chunk, space));
        // Bit i of the mask stands for byte i of the chunk, so the count of trailing zeros is the
        // index of the first special byte: a mask of 0b1000 gives p + 3.
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(special));
        if (mask != 0)
            return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    // The cast matters where char is signed: a byte from 0x80 up would otherwise become a negative
    // index.
    while (p != end && !stringSpecials[static_cast<unsigned char>(*p)])
        ++p;
    return p;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWhitespace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The four hex digits of a \u escape at p, or -1.
int hex4(const char* p, const char* end)
{
    if (end - p < 4)
        return -1;
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(p[i]);
        if (digit < 0)
            return -1;
        // Four digits give at most 0xFFFF, so a valid result can never be mistaken for -1. "00e9"
        // builds up as 0, 0, 0xE, 0xE9.
        unit = unit << 4 | digit;
    }
    return unit;
}

bool isHighSurrogate(int unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(int unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the well-formed UTF-8 sequence at p (Unicode table 3-7), or
// 0. Narrowing the second byte's range is what turns away overlong forms,
// UTF-16 surrogates and anything past U+10FFFF.
int utf8SequenceLength(const char* p, const char* end)
{
    const auto byte = [p](int i) { return static_cast<unsigned char>(p[i]); };
    const unsigned char lead = byte(0);
    // The usual range of a continuation byte. Only the second byte ever has a narrower one, and
    // only after the leads E0, ED, F0 and F4.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The length test has to come first, because it keeps byte(1) and the loop below within the
    // input. E0 80 80, an overlong form, fails here since 0x80 is below 0xA0.
    if (end - p < length || byte(1) < low || byte(1) > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// The code point of an already validated UTF-8 sequence; advances p.
char32_t decodeUtf8(const char*& p)
{
    const auto lead = static_cast<unsigned char>(*p++);
    const auto continuation = [&p] { return static_cast<unsigned char>(*p++) & 0x3Fu; };
    if (lead < 0xE0)
        return (lead & 0x1Fu) << 6 | continuation();
    // Each expression below calls continuation() just once. The operands of | have no fixed order
    // of evaluation, so two calls in one expression could take the bytes in the wrong order. E2 82
    // AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
    if (lead < 0xF0) {
        const char32_t c = (lead & 0x0Fu) << 12 | continuation() << 6;
        return c | continuation();
    }
    char32_t c = (lead & 0x07u) << 18 | continuation() << 12;
    c |= continuation() << 6;
    return c | continuation();
}

char simpleEscape(char c)
{
    switch (c) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return c; // the quote, the backslash and the slash stand for themselves
    }
}

// Expects a real code point: half of a surrogate pair would be written as invalid UTF-8, which is
// why decodeUnicodeEscape() joins pairs first. 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point of a validated \u escape at p, pairs joined; advances p.
char32_t decodeUnicodeEscape(const char*& p, const char* end)
{
    // p is on the backslash, so the digits start two bytes on and the whole escape takes six. No
    // result is checked for -1 here because scanEscape() has already accepted the digits and the
    // pairing.
    const int unit = hex4(p + 2, end);
    p += 6;
    if (!isHighSurrogate(unit))
        return static_cast<char32_t>(unit);
    const int low = hex4(p + 2, end);
    p += 6;
    // Each half carries ten bits above its base. For D83D DE00 this is 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600.
    return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
}

} // namespace

JsonReader::JsonReader(const QByteArray& bytes)
    : m_begin(bytes.constData())
    , m_pos(bytes.constData())
    , m_end(bytes.constData() + bytes.size())
{
    // Only the cursor moves past the mark. m_begin stays at the first byte, so reported offsets
    // still count these three.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        m_pos += 3;
}

void JsonReader::skipWhitespace()
{
    // Most gaps are empty; the long ones are indentation, a line break and
    // then spaces, which are skipped sixteen at a time.
    while (m_pos != m_end && isWhitespace(*m_pos)) {
        ++m_pos;
#if defined(__SSE2__)
        const __m128i space = _mm_set1_epi8(' ');
        while (m_end - m_pos >= 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_pos));
            const auto spaces =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, space)));
            // The low bits that are set are the leading spaces: 0x0007 means three of them. The
            // outer loop then looks at the byte that stopped the run, which may be another kind of
            // whitespace.
            if (spaces != 0xFFFF) {
                m_pos += std::countr_one(spaces);
                break;
            }
            m_pos += 16;
        }
#endif
    }
}

// Keeps the first error only, so a later failure while the callers unwind can't hide the cause.
// The result is false in every case, which lets callers fail and return in one statement.
bool JsonReader::failAt(const char* at, const char* what)
{
    if (!m_error) {
        m_error = what;
        m_errorAt = at;
    }
    return false;
}

void JsonReader::fail(const char* what)
{
    failAt(m_pos, what);
}

// Consumes the whitespace before the value but not the value itself, and judges by the first byte
// alone. A word such as "txt" is reported as a boolean here and refused later by readLiteral().
bool JsonReader::peekKind(Kind& kind)
{
    if (failed())
        return false;
    skipWhitespace();
    if (m_pos == m_end)
        return failAt(m_pos, m_depth == 0 ? "empty input" : "unexpected end of input");
    switch (*m_pos) {
    case '{':
        kind = Kind::Object;
        return true;
    case '[':
        kind = Kind::Array;
        return true;
    case '"':
        kind = Kind::String;
        return true;
    case 't':
    case 'f':
        kind = Kind::Boolean;
        return true;
    case 'n':
        kind = Kind::Null;
        return true;
    case '-':
        kind = Kind::Number;
        return true;
    // This is where a trailing comma in an array is caught: in "[1,]" nextElement() takes the
    // comma and returns true, and the next peek lands on the bracket.
    case ',':
    case ']':
    case '}':
        return failAt(m_pos, "expected a value");
    default:
        if (isDigit(*m_pos)) {
            kind = Kind::Number;
            return true;
        }
        return failAt(m_pos, "unexpected character");
    }
}

// Must be called with the cursor on the opening bracket, as peekKind() leaves it. With maxDepth at
// 1024, the 1024th open container is accepted and the next one fails.
bool JsonReader::enter()
{
    if (++m_depth > maxDepth)
        return failAt(m_pos, "nesting too deep");
    ++m_pos;
    // One flag serves all levels. An outer container needs no saved copy, because once an inner
    // one closes, the outer one has had at least one item and the flag is simply false.
    m_first = true;
    return true;
}

bool JsonReader::enterArray()
{
    return enter();
}

bool JsonReader::enterObject()
{
    return enter();
}

// False means either that the array has closed or that the reader has failed, so a caller has to
// ask failed() after its loop to tell them apart.
bool JsonReader::nextElement()
{
    if (failed())
        return false;
    skipWhitespace();
    if (m_pos == m_end)
        return failAt(m_pos, "unexpected end of input");
    // Tested before the first-item flag, so that "[]" ends without yielding an element.
    if (*m_pos == ']') {
        ++m_pos;
        --m_depth;
        m_first = false; // the array just closed is a value of its parent
        return false;
    }
    if (m_first) {
        m_first = false;
        return true;
    }
    if (*m_pos != ',')
        return failAt(m_pos, "expected ',' or ']'");
    ++m_pos;
    return true;
}

bool JsonReader::nextMember(std::string_view& key)
{
    if (failed())
        return false;
    skipWhitespace();
    if (m_pos == m_end)
        return failAt(m_pos, "unexpected end of input");
    if (*m_pos == '}') {
        ++m_pos;
        --m_depth;
        m_first = false;
        return false;
    }
    if (m_first) {
        m_first = false;
    } else {
        if (*m_pos != ',')
            return failAt(m_pos, "expected ',' or '}'");
        ++m_pos;
        skipWhitespace();
    }
    if (m_pos == m_end)
        return failAt(m_pos, "unexpected end of input");
    // After a comma this also turns away the closing brace of {"a":1,}, since the brace test above
    // is not repeated.
    if (*m_pos != '"')
        return failAt(m_pos, "expected a key string");
    StringSpan span;
    if (!scanString(span))
        return false;
    // A key without escapes is a view into the input; one with escapes lives in m_keyBuffer.
    // Reading a nested object may overwrite that buffer, so a caller should use or copy the key
    // before it reads the value.
    if (span.escaped) {
        unescapeUtf8(span, m_keyBuffer);
        key = m_keyBuffer;
    } else {
        key = std::string_view(span.begin, static_cast<size_t>(span.end - span.begin));
    }
    skipWhitespace();
    if (m_pos == m_end || *m_pos != ':')
        return failAt(m_pos, "expected ':' after the key");
    ++m_pos;
    return true;
}

// Expects the cursor on the opening quote and moves it past the closing one only on success.
// Everything the decoders rely on is established here: complete escapes, paired surrogates and
// well-formed UTF-8.
bool JsonReader::scanString(StringSpan& span)
{
    const char* const quote = m_pos;
    const char* p = m_pos + 1;
    span.begin = p;
    span.escaped = false;
    span.ascii = true;
    for (;;) {
        p = findStringSpecial(p, m_end);
        // Reported at the opening quote, as the end of the input says little about which string
        // was left open.
        if (p == m_end)
            return failAt(quote, "unterminated string");
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            break;
        if (c == '\\') {
            if (!scanEscape(p, quote))
                return false;
            span.escaped = true;
        } else if (c < 0x20) {
            return failAt(p, "control character in string");
        } else {
            const int length = utf8SequenceLength(p, m_end);
            if (length == 0)
                return failAt(p, "invalid UTF-8");
            span.ascii = false;
            p += length;
        }
    }
    span.end = p;
    m_pos = p + 1;
    return true;
}

bool JsonReader::scanEscape(const char*& p, const char* quote)
{
    if (m_end - p < 2)
        return failAt(quote, "unterminated string");
    switch (p[1]) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        p += 2;
        return true;
    case 'u':
        break;
    default:
        return failAt(p, "invalid escape");
    }
    const int unit = hex4(p + 2, m_end);
    if (unit < 0)
        return failAt(p, "invalid \\u escape");
    // A low half is accepted only as the second part of a pair, which is consumed together with
    // its high half below. Meeting one here means nothing came before it.
    if (isLowSurrogate(unit))
        return failAt(p, "lone surrogate");
    if (!isHighSurrogate(unit)) {
        p += 6;
        return true;
    }
    // A high surrogate means nothing without the low half right after it.
    const char* const second = p + 6;
    if (m_end - second < 2 || second[0] != '\\' || second[1] != 'u')
        return failAt(p, "lone surrogate");
    const int low = hex4(second + 2, m_end);
    if (low < 0)
        return failAt(second, "invalid \\u escape");
    if (!isLowSurrogate(low))
        return failAt(p, "lone surrogate");
    p += 12;
    return true;
}

QString JsonReader::toQString(const StringSpan& span)
{
    const auto size = static_cast<qsizetype>(span.end - span.begin);
    if (span.escaped)
        return unescape(span);
    // Already validated, so the plain conversions are exact.
    return span.ascii ? QString::fromLatin1(span.begin, size) : QString::fromUtf8(span.begin, size);
}

QString JsonReader::unescape(const StringSpan& span)
{
    // No character takes more UTF-16 units than it took bytes, so the byte
    // count is room enough.
    QString text(static_cast<qsizetype>(span.end - span.begin), Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    const char* p = span.begin;
    while (p != span.end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '\\') {
            if (p[1] == 'u') {
                // Each half of a pair is a UTF-16 unit already.
                *out++ = static_cast<char16_t>(hex4(p + 2, span.end));
                p += 6;
            } else {
                *out++ = static_cast<unsigned char>(simpleEscape(p[1]));
                p += 2;
            }
        } else if (c < 0x80) {
            *out++ = c;
            ++p;
        } else {
            const char32_t codePoint = decodeUtf8(p);
            // 0xD7C0 is 0xD800 less 0x40, the 0x10000 offset shifted down by ten, so no separate
            // subtraction is needed. For 0x1F600 the halves are 0xD7C0 + 0x7D = 0xD83D and 0xDC00
            // | 0x200 = 0xDE00.
            if (codePoint >= 0x10000) {
                *out++ = static_cast<char16_t>(0xD7C0 + (codePoint >> 10));
                *out++ = static_cast<char16_t>(0xDC00 | (codePoint & 0x3FF));
            } else {
                *out++ = static_cast<char16_t>(codePoint);
            }
        }
    }
    text.truncate(out - start);
    return text;
}

// Unlike unescape(), this must join surrogate pairs, because UTF-8 encodes the whole code point.
// Raw multi-byte sequences need no decoding and are copied along with the plain text around them.
void JsonReader::unescapeUtf8(const StringSpan& span, std::string& out)
{
    out.clear();
    const char* p = span.begin;
    while (p != span.end) {
        if (*p != '\\') {
            // The run up to the next escape as it stands.
            const char* run = p;
            while (p != span.end && *p != '\\')
                ++p;
            out.append(run, static_cast<size_t>(p - run));
        } else if (p[1] == 'u') {
            appendUtf8(out, decodeUnicodeEscape(p, span.end));
        } else {
            out += simpleEscape(p[1]);
            p += 2;
        }
    }
}

// The caller must have seen Kind::String from peekKind(), since the opening quote is assumed
// rather than checked. On failure `out` keeps its old contents.
bool JsonReader::readString(std::string& out)
{
    StringSpan span;
    if (!scanString(span))
        return false;
    if (span.escaped)
        unescapeUtf8(span, out);
    else // validated already
        out.assign(span.begin, static_cast<size_t>(span.end - span.begin));
    return true;
}

bool JsonReader::readString(QString& out)
{
    StringSpan span;
    if (!scanString(span))
        return false;
    out = toQString(span);
    return true;
}

// Looks texts up by their raw bytes, before any decoding, so a hit costs no conversion. The same
// text spelled with different escapes simply gets a second entry. The stored views point into the
// input, like the cursor.
bool JsonReader::readRecurringString(QString& out)
{
    StringSpan span;
    if (!scanString(span))
        return false;
    const std::string_view raw(span.begin, static_cast<size_t>(span.end - span.begin));
    for (const RecurringString& known : m_recurring) {
        if (known.raw == raw) {
            out = known.text;
            return true;
        }
    }
    out = toQString(span);
    // A handful is what recurs; beyond that the search would cost more than
    // it saves.
    if (m_recurring.size() < 16)
        m_recurring.push_back({raw, out});
    return true;
}

// Follows the JSON grammar part by part and moves the cursor only once the whole number is
// accepted, so each fault is reported at the number's first byte. At least one byte must be there,
// which peekKind() has established.
bool JsonReader::readNumber(std::string_view& text)
{
    const char* const start = m_pos;
    const char* p = m_pos;
    // Demands at least one digit, which is what refuses "-", "1." and "1e".
    const auto digits = [&p, this] {
        if (p == m_end || !isDigit(*p))
            return false;
        while (p != m_end && isDigit(*p))
            ++p;
        return true;
    };
    if (*p == '-')
        ++p;
    if (p != m_end && *p == '0') {
        ++p; // no leading zeros
    } else if (!digits()) {
        return failAt(start, "invalid number");
    }
    bool integerLiteral = true;
    if (p != m_end && *p == '.') {
        ++p;
        integerLiteral = false;
        if (!digits())
            return failAt(start, "invalid number");
    }
    if (p != m_end && (*p == 'e' || *p == 'E')) {
        ++p;
        integerLiteral = false;
        if (p != m_end && (*p == '+' || *p == '-'))
            ++p;
        if (!digits())
            return failAt(start, "invalid number");
    }
    // "01" or "1.2.3" is one broken number rather than two values missing a
    // comma between them.
    if (p != m_end
        && (isDigit(*p) || *p == '.' || *p == 'e' || *p == 'E' || *p == '-' || *p == '+'))
        return failAt(start, "invalid number");
    text = std::string_view(start, static_cast<size_t>(p - start));
    // Up to 18 digits is always in range; only the rest needs the check.
    if (!integerLiteral || text.size() > 18) {
        // Only the range matters here and the value is dropped. "1e400" fails, while a long
        // integer passes even if it has more digits than a double can hold, leaving exactInteger()
        // to decide about it.
        double value;
        if (std::from_chars(start, p, value).ec == std::errc::result_out_of_range)
            return failAt(start, "number out of range");
    }
    m_pos = p;
    return true;
}

// Doesn't look at what follows the word. In "nullx" the null is consumed, and the x is refused by
// whichever call comes next, since it is neither a comma, a closing bracket nor the end.
bool JsonReader::readLiteral(std::string_view word)
{
    if (static_cast<size_t>(m_end - m_pos) < word.size()
        || std::memcmp(m_pos, word.data(), word.size()) != 0)
        return failAt(m_pos, "invalid literal");
    m_pos += word.size();
    return true;
}

// Recurses once per nested container, so the depth limit in enter() also bounds the call stack.
bool JsonReader::skipValue()
{
    Kind kind;
    if (!peekKind(kind))
        return false;
    switch (kind) {
    case Kind::Object: {
        if (!enterObject())
            return false;
        std::string_view key;
        while (nextMember(key)) {
            if (!skipValue())
                return false;
        }
        // The loop ends both at the closing brace and on a fault, and only failed() tells which.
        return !failed();
    }
    case Kind::Array:
        if (!enterArray())
            return false;
        while (nextElement()) {
            if (!skipValue())
                return false;
        }
        return !failed();
    case Kind::String: {
        StringSpan span;
        return scanString(span);
    }
    case Kind::Number: {
        std::string_view text;
        return readNumber(text);
    }
    case Kind::Boolean:
        // peekKind() has left the cursor on the first letter, which picks the word to compare.
        return readLiteral(*m_pos == 't' ? "true" : "false");
    case Kind::Null:
        return readLiteral("null");
    }
    return false;
}

bool JsonReader::finish()
{
    if (failed())
        return false;
    skipWhitespace();
    if (m_pos != m_end)
        return failAt(m_pos, "garbage after the top-level value");
    return true;
}

std::optional<qint64> JsonReader::exactInteger(std::string_view number)
{
    const char* const end = number.data() + number.size();
    qint64 value = 0;
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // A plain integer is used up entirely, so any error left is one of range: 9223372036854775808
    // gives no value. "7.0" stops at the point and goes on below.
    if (stop == end)
        return error == std::errc() ? std::optional<qint64>(value) : std::nullopt;

    // A fraction or an exponent: the value is the significant digits times a
    // power of ten, which has to come out whole and within 64 bits.
    const bool negative = number.front() == '-';
    const char* p = number.data() + (negative ? 1 : 0);
    std::string significand;
    long exponent = 0;
    for (; p != end && isDigit(*p); ++p)
        significand += *p;
    if (p != end && *p == '.') {
        for (++p; p != end && isDigit(*p); ++p) {
            significand += *p;
            // Dropping the decimal point multiplies the digits by ten for each fraction digit, and
            // the exponent makes up for it. "0.7e1" gives the digits "07" and an exponent of -1 +
            // 1 = 0.
            --exponent;
        }
    }
    if (p != end) { // the exponent part
        ++p;
        const bool negativeExponent = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        long written = 0;
        for (; p != end; ++p) {
            // Far past any 64-bit value either way; stop before overflowing.
            if (written < 100000)
                written = written * 10 + (*p - '0');
        }
        exponent += negativeExponent ? -written : written;
    }
    // Zero is settled first, whatever its sign or exponent: "-0.0" and "0e5" both give 0. It also
    // guarantees a nonzero digit that stops the loop below.
    const size_t firstNonZero = significand.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return 0;
    significand.erase(0, firstNonZero);
    // Moves trailing zeros into the exponent, so that a negative one afterwards proves a real
    // fraction. "1500e-2" becomes 15 with exponent 0, while "12.50" becomes 125 with exponent -1
    // and is refused.
    while (significand.back() == '0') {
        significand.pop_back();
        ++exponent;
    }
    // The largest 64-bit value has 19 digits, so anything longer can't fit. This also keeps a huge
    // exponent from building a huge string below; 19-digit values that are still too large are
    // left to from_chars.
    if (exponent < 0 || significand.size() + static_cast<size_t>(exponent) > 19)
        return std::nullopt;
    // The sign is parsed with the digits, because the smallest 64-bit value has no positive
    // counterpart that could be negated afterwards.
    std::string digits = negative ? std::string("-") : std::string();
    digits += significand;
    digits.append(static_cast<size_t>(exponent), '0');
    const char* const digitsEnd = digits.data() + digits.size();
    if (std::from_chars(digits.data(), digitsEnd, value).ec != std::errc())
        return std::nullopt;
    return value;
}

// Meant for text from readNumber(), which has already refused what a double can't represent in
// range. The result may be rounded, so integers that must be exact belong in exactInteger().
double JsonReader::toDouble(std::string_view number)
{
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

const char* JsonReader::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Object:
        return "an object";
    case Kind::Array:
        return "an array";
    case Kind::String:
        return "a string";
    case Kind::Number:
        return "a number";
    case Kind::Boolean:
        return "a boolean";
    case Kind::Null:
        return "null";
    }
    // Reached only by a value outside the enumeration, as each named kind returns above.
    return "nothing";
}
