#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

#include <variant>

// The bytes of the store file: a header ("TRVD" and a format version) and a
// map from key to value, laid out as QDataStream (Qt 6.4) writes a
// QMap<QString, QVariant>. Only what the game stores is read back: byte
// arrays and 64-bit integers, with every length checked against the bytes
// that are there. Anything else ends the reading, keeping the entries before.
namespace StoreFile {

using Value = std::variant<QByteArray, qint64>;
using Entries = QMap<QString, Value>;

constexpr quint32 magic = 0x54525644; // "TRVD"
constexpr quint32 version = 1;

enum class Status {
    complete,     // every byte read
    damaged,      // the entries before the damage were read
    newerVersion, // written by a newer game: nothing read, nothing may be written
};

struct Contents
{
    Entries entries;
    Status status = Status::complete;
};

Contents read(QByteArrayView bytes);
QByteArray write(const Entries& entries);
// The same into `out`, whose buffer is reused when it is large enough.
void write(const Entries& entries, QByteArray& out);

} // namespace StoreFile
