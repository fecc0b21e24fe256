/*
 * Turns a map of entries into bytes and back. Reading moves a bounds-checked cursor through
 * header, count, then key and value pairs, and stops at the first step that fails, with the
 * entries gathered so far. Writing measures the output first, then appends the same fields in the
 * same order, all big-endian. Both directions share the type ids and the layout, so a change to
 * one needs its match in the other.
 */
#include "StoreFile.h"

#include <QtEndian>

namespace StoreFile {

namespace {

// QMetaType ids as QDataStream writes them for the two kinds of value.
constexpr quint32 longLongType = 4;
constexpr quint32 byteArrayType = 12;
// The length QDataStream gives a null string or byte array; an empty one has length 0.
constexpr quint32 nullLength = 0xFFFFFFFF;
// No key the game uses comes near this; a longer one is damage.
constexpr quint32 maximumKeyBytes = 4096;

// A cursor over bytes it does not own: they must outlive the reader and the blocks taken from it.
// The position moves only after a check against what is left, so it stays within the view. A
// refused block may already have used up its length field, so a failure ends the reading.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_position == m_bytes.size(); }

    bool readUInt32(quint32& value)
    {
        if (remaining() < 4)
            return false;
        value = qFromBigEndian<quint32>(m_bytes.data() + m_position);
        m_position += 4;
        return true;
    }

    bool readInt64(qint64& value)
    {
        if (remaining() < 8)
            return false;
        value = qFromBigEndian<qint64>(m_bytes.data() + m_position);
        m_position += 8;
        return true;
    }

    bool readByte(quint8& value)
    {
        if (remaining() < 1)
            return false;
        value = static_cast<quint8>(m_bytes.at(m_position));
        m_position += 1;
        return true;
    }

    // A length-prefixed run of bytes; a null marker or a length past the end
    // is damage.
    bool readBlock(QByteArrayView& block, quint32 limit)
    {
        quint32 length = 0;
        if (!readUInt32(length) || length == nullLength || length > limit || length > remaining())
            return false;
        block = m_bytes.sliced(m_position, length);
        m_position += length;
        return true;
    }

private:
    qsizetype remaining() const { return m_bytes.size() - m_position; }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

// The length counts bytes, two for each UTF-16 unit: "ab" is the length 4, then 00 61 00 62. An
// odd length cannot be a key.
bool readKey(Reader& reader, QString& key)
{
    QByteArrayView utf16;
    if (!reader.readBlock(utf16, maximumKeyBytes) || utf16.size() % 2 != 0)
        return false;
    key.resize(utf16.size() / 2);
    for (qsizetype i = 0; i < key.size(); ++i)
        key[i] = QChar(qFromBigEndian<quint16>(utf16.data() + 2 * i));
    return true;
}

// A type id, a null flag, then the payload. A set flag is refused, since neither kind of value is
// written as null.
bool readValue(Reader& reader, Value& value)
{
    quint32 type = 0;
    quint8 isNull = 0;
    if (!reader.readUInt32(type) || !reader.readByte(isNull) || isNull != 0)
        return false;
    switch (type) {
    case longLongType: {
        qint64 number = 0;
        if (!reader.readInt64(number))
            return false;
        value = number;
        return true;
    }
    case byteArrayType: {
        QByteArrayView data;
        // Sets no bound of its own: a byte array may be as long as the bytes left.
        if (!reader.readBlock(data, nullLength - 1))
            return false;
        value = data.toByteArray();
        return true;
    }
    default:
        return false;
    }
}

void appendUInt32(QByteArray& out, quint32 value)
{
    char buffer[4];
    qToBigEndian(value, buffer);
    out.append(buffer, 4);
}

} // namespace

Contents read(QByteArrayView bytes)
{
    Contents contents;
    Reader reader(bytes);
    quint32 fileMagic = 0;
    quint32 fileVersion = 0;
    if (!reader.readUInt32(fileMagic) || fileMagic != magic || !reader.readUInt32(fileVersion)
        || fileVersion == 0) {
        contents.status = Status::damaged;
        return contents;
    }
    if (fileVersion > version) {
        contents.status = Status::newerVersion;
        return contents;
    }
    quint32 count = 0;
    if (!reader.readUInt32(count)) {
        contents.status = Status::damaged;
        return contents;
    }
    // Nothing is reserved from the count, so a wrongly huge one just ends at the first read past
    // the end.
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        Value value;
        if (!readKey(reader, key) || !readValue(reader, value)) {
            contents.status = Status::damaged;
            return contents;
        }
        // A key that comes twice keeps its later value.
        contents.entries.insert(key, std::move(value));
    }
    if (!reader.atEnd())
        contents.status = Status::damaged;
    return contents;
}

QByteArray write(const Entries& entries)
{
    QByteArray out;
    write(entries, out);
    return out;
}

void write(const Entries& entries, QByteArray& out)
{
    // The header's 12 bytes are magic, version and count. An entry adds a 4-byte key length, the
    // key, 5 bytes for type and null flag, and its value: "ab" with an integer takes 4 + 4 + 5 + 8
    // = 21, so 33 in all.
    qsizetype size = 12;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        size += 4 + entry.key().size() * 2 + 5;
        if (const auto* data = std::get_if<QByteArray>(&entry.value()))
            size += 4 + data->size();
        else
            size += 8;
    }
    out.resize(0); // keeps the buffer: a large store is not allocated anew each time
    out.reserve(size);
    appendUInt32(out, magic);
    appendUInt32(out, version);
    appendUInt32(out, static_cast<quint32>(entries.size()));
    // QMap iterates in key order, so equal entries give equal bytes.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const QString& key = entry.key();
        appendUInt32(out, static_cast<quint32>(key.size() * 2));
        for (const QChar c : key) {
            char unit[2];
            qToBigEndian(c.unicode(), unit);
            out.append(unit, 2);
        }
        if (const auto* data = std::get_if<QByteArray>(&entry.value())) {
            appendUInt32(out, byteArrayType);
            out.append('\0');
            appendUInt32(out, static_cast<quint32>(data->size()));
            out.append(*data);
        } else {
            appendUInt32(out, longLongType);
            out.append('\0');
            char number[8];
            qToBigEndian(std::get<qint64>(entry.value()), number);
            out.append(number, 8);
        }
    }
}

} // namespace StoreFile
