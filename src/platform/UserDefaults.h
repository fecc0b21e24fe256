#pragma once

#include "StoreFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class StoreWriter;

// The game's small per-application key-value store, kept in one file.
// Absent values read as nothing (data, objects) or 0 (integers).
//
// Reads come from memory. Changes reach the disk off the caller's thread: at
// the end of the event-loop turn in which they were made, all of that turn's
// changes go out in one write (so the score and the mark of one answer are
// never stored apart), and a write whose bytes equal what the file already
// holds is skipped. Each write goes to a temporary file of this writer alone
// that is flushed and renamed over the store, and the folder is flushed after
// the rename: after a kill or power loss at any moment the file holds either
// the state before a write or after it.
//
// Writes hold FILE.write-lock (beside the file a link names, when the store
// is one) and merge into what the file holds at that moment: a key this store
// did not change keeps the value another process saved. Values read from
// memory are not refreshed from such saves. A link is written through, and
// the file keeps its mode; a file without write permission is not replaced
// ("Progress can't be saved: FILE is read-only"). A file past largeFileBytes
// is kept whole and reported once.
//
// A damaged file gives back every entry before the damage; the file is copied
// beside the store (with the date in its name) before anything is written. A
// file of a newer version is never overwritten: the game plays without saving.
// Each of these, and the first failed write, leaves a message for the player
// (see setNoticeHandler).
class UserDefaults
{
public:
    // Changes not yet handed to the writer: a key's new value, or none when
    // it was removed.
    using Changes = QMap<QString, std::optional<StoreFile::Value>>;

    // A store this large is reported once (it still reads and saves whole).
    static constexpr qsizetype largeFileBytes = 8 * 1024 * 1024;

    explicit UserDefaults(const QString& filePath);
    ~UserDefaults(); // waits for the last write
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The store of the running game: the file chosen with --store or
    // TRIVORA_STORE, else defaults.store in the user's data folder.
    static UserDefaults& standard();
    static void setStandardFilePath(const QString& filePath);
    static QString standardFilePath();

    std::optional<QByteArray> dataForKey(const QString& key) const;
    std::optional<QVariant> objectForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;

    // Integers are kept as 64-bit integers, anything else as its bytes.
    void setObject(const QVariant& value, const QString& key);
    void setInteger(qint64 value, const QString& key);
    void removeObjectForKey(const QString& key);

    // Asks for everything to be written at the end of this event-loop turn.
    // False when the store is known not to be saved: it comes from a newer
    // version, or the last write failed (the next one tries again).
    bool synchronize();

    // Blocks until every change made so far is written or has failed (for
    // quitting and for tests).
    void waitForWrites();

    // Files written so far by this store (writes skipped as unchanged are
    // not counted).
    qint64 writeCount() const;

    // Messages for the player, each given once to the handler on the thread
    // that made the store, as soon as both the message and a handler exist:
    // "Progress can't be saved: {reason}" at the first failure, and one about
    // a file that could not be fully read, naming where its copy is.
    void setNoticeHandler(std::function<void(const QString& message)> handler);

    QString filePath() const;
    // The file a store's path stands for: links followed, the folder's own
    // name made canonical when it exists.
    static QString resolvedFilePath(const QString& filePath);
    // Where the copy of a damaged file was put; empty when none was made.
    QString damagedCopyPath() const { return m_damagedCopyPath; }

    // Makes each later write fail as with the given errno (0: writes work
    // again), for tests of a full disk.
    void failWritesForTesting(int error);

private:
    void load();
    void scheduleWrite();
    void handOff();
    void change(const QString& key, std::optional<StoreFile::Value> value);
    void writeFailed(const QString& reason);
    QString largeFileNotice() const;
    void addNotice(const QString& message);

    QString m_filePath;
    StoreFile::Entries m_entries;
    Changes m_changes;
    bool m_writeScheduled = false;
    QString m_blockedReason; // set: nothing is ever written
    QString m_damagedCopyPath;
    bool m_reportedFailure = false;
    QStringList m_pendingNotices;
    std::function<void(const QString&)> m_noticeHandler;
    QObject m_context; // runs queued work on the thread that made the store
    std::unique_ptr<StoreWriter> m_writer;
};
