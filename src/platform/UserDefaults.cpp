#include "UserDefaults.h"

#include "StoreLocation.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& configuredStandardPath()
{
    static QString path;
    return path;
}

QString cannotSave(const QString& reason)
{
    return QCoreApplication::translate("UserDefaults", "Progress can't be saved: %1").arg(reason);
}

// Why a file could not be written, in words for the player.
QString describeError(int error, const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("UserDefaults", "the folder %1 cannot be written").arg(folder);
    case EROFS:
        return QCoreApplication::translate("UserDefaults", "the disk holding %1 is read-only").arg(folder);
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("UserDefaults", "the disk is full");
    case EISDIR:
        return QCoreApplication::translate("UserDefaults", "%1 is a folder").arg(QDir::toNativeSeparators(path));
    default: {
        QString text = QString::fromLocal8Bit(std::strerror(error));
        if (!text.isEmpty())
            text[0] = text.at(0).toLower();
        return text;
    }
    }
}

void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // not every file system can; the rename itself has happened
    ::close(fd);
}

// The temporaries of one writer are named after its process, so no two
// writers ever share one: "FILE.saving-PID-N".
QByteArray temporaryPrefix(const QByteArray& target)
{
    return target + ".saving-";
}

// Writes `bytes` to a temporary file of this writer beside `path` (making the
// folder when it does not exist), with the mode `mode` when given, flushes it,
// renames it over `path` and flushes the folder. Returns the reason on
// failure, having removed the temporary file; `injectedError` fails the write
// as that errno. `reasonPath` is the name the player knows the file by.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes,
                                           int injectedError = 0,
                                           std::optional<mode_t> mode = std::nullopt,
                                           const QString& reasonPath = {})
{
    static std::atomic<quint64> serial{0};
    const QString shownPath = reasonPath.isEmpty() ? path : reasonPath;
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    const auto openTemporary = [&] {
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = temporaryPrefix(target) + QByteArray::number(qint64(::getpid())) + '-'
                        + QByteArray::number(++serial);
            const int fd = ::open(temporary.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0 || errno != EEXIST)
                return fd;
        }
        return -1;
    };
    int fd = openTemporary();
    if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(path).absolutePath()))
        fd = openTemporary(); // the store's folder did not exist yet
    if (fd < 0)
        return describeError(errno, shownPath);
    const auto fail = [&](int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        return describeError(error, shownPath);
    };
    if (mode && ::fchmod(fd, *mode) != 0)
        return fail(errno, true);
    const char* cursor = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        if (injectedError)
            return fail(injectedError, true);
        const ssize_t written = ::write(fd, cursor, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, true);
        }
        cursor += written;
        left -= written;
    }
    if (injectedError)
        return fail(injectedError, true);
    if (::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fail(errno, false);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno, false);
    syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    return std::nullopt;
}

// Removes the temporaries that writers which have since died left beside
// `target` (a kill in the middle of a write); live writers' are left alone.
void removeDeadWritersTemporaries(const QString& target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QStringLiteral(".saving-");
    const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        bool ok = false;
        const qint64 pid = name.mid(prefix.size()).section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid())
            continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            QFile::remove(info.dir().filePath(name));
    }
}

// The lock every process saving the store holds around its write: flock(2) on
// FILE.write-lock, which the kernel lets go of when its holder dies however
// it dies. The holder removes the file before letting go; a waiter that then
// finds it has locked a file no longer there tries again.
class WriteLock
{
public:
    explicit WriteLock(const QString& path)
        : m_path(QFile::encodeName(path))
    {
    }
    ~WriteLock()
    {
        if (m_fd < 0)
            return;
        ::unlink(m_path.constData());
        ::close(m_fd);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    enum class Outcome { locked, busy, unavailable };

    Outcome acquire(int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(QFile::decodeName(m_path)).absolutePath()))
                fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0)
                return Outcome::unavailable; // the write itself will say why
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat held;
                struct stat named;
                if (::fstat(fd, &held) == 0 && ::lstat(m_path.constData(), &named) == 0
                    && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                    m_fd = fd;
                    return Outcome::locked;
                }
            }
            ::close(fd);
            if (deadline.hasExpired())
                return Outcome::busy;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

// What identifies one version of a file on disk: a rename over it, or a
// write into it, changes one of these.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec
               && modified.tv_nsec == other.modified.tv_nsec;
    }
};

FileStamp stampOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

} // namespace

QString UserDefaults::resolvedFilePath(const QString& filePath)
{
    // A store that is a link (into a synced folder, say) is written through
    // to the file it names; a chain of links is followed a bounded number of
    // times, and a link naming nothing yet names the file to make.
    QString path = QFileInfo(filePath).absoluteFilePath();
    for (int hop = 0; hop < 32; ++hop) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        const QByteArray link = QFile::encodeName(path);
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            break;
        target.truncate(length);
        const QString next = QFile::decodeName(target);
        path = QDir::cleanPath(QDir::isAbsolutePath(next) ? next
                                                          : info.absolutePath() + u'/' + next);
    }
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(path) : folder + u'/' + info.fileName();
}

// Writes the store on its own thread. It is handed the changes of each
// event-loop turn (the newest value of a key wins) and merges them, under a
// lock shared by every process using the store, into what the file holds
// then: keys this writer did not change keep the values on disk. Bytes equal
// to what the file holds are not written again.
class StoreWriter
{
public:
    using Handler = std::function<void(const QString& message)>;

    StoreWriter(QString path, QByteArray bytesOnDisk, StoreFile::Entries entriesOnDisk,
                Handler onFailure, Handler onLargeFile)
        : m_path(std::move(path))
        , m_onDisk(std::move(bytesOnDisk))
        , m_base(std::move(entriesOnDisk))
        , m_onFailure(std::move(onFailure))
        , m_onLargeFile(std::move(onLargeFile))
    {
        m_largeReported = m_onDisk.size() > UserDefaults::largeFileBytes;
        const QString target = UserDefaults::resolvedFilePath(m_path);
        struct stat status;
        if (::stat(QFile::encodeName(target).constData(), &status) == 0)
            m_stamp = stampOf(status);
    }

    ~StoreWriter()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void submit(UserDefaults::Changes changes)
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_pending)
                m_pending = std::exchange(m_unwritten, {});
            for (auto change = changes.cbegin(); change != changes.cend(); ++change)
                m_pending->insert(change.key(), change.value());
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_changed.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_busy; });
    }

    qint64 writeCount() const { return m_writes.load(); }
    bool lastWriteFailed() const { return m_failed.load(); }
    void setInjectedError(int error) { m_injectedError.store(error); }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_pending || m_stopping; });
            if (!m_pending)
                return;
            UserDefaults::Changes changes = std::move(*m_pending);
            m_pending.reset();
            m_busy = true;
            lock.unlock();
            const bool written = write(changes);
            lock.lock();
            if (!written) {
                // Kept for the next save, under whatever came since (which
                // is that next save).
                if (m_pending) {
                    for (auto change = m_pending->cbegin(); change != m_pending->cend(); ++change)
                        changes.insert(change.key(), change.value());
                    m_pending = std::move(changes);
                } else {
                    m_unwritten = std::move(changes);
                }
            }
            m_busy = false;
            if (!m_pending)
                m_idle.notify_all();
        }
    }

    bool fail(const QString& reason)
    {
        m_failed.store(true);
        m_onFailure(reason);
        return false;
    }

    bool write(const UserDefaults::Changes& changes)
    {
        const QString target = UserDefaults::resolvedFilePath(m_path);
        const QByteArray encodedTarget = QFile::encodeName(target);
        WriteLock writing(target + QStringLiteral(".write-lock"));
        if (writing.acquire(writeLockWait) == WriteLock::Outcome::busy)
            return fail(QStringLiteral("another program kept %1 busy")
                            .arg(QDir::toNativeSeparators(m_path)));
        if (!m_cleaned) {
            m_cleaned = true;
            removeDeadWritersTemporaries(target);
        }

        std::optional<mode_t> mode;
        struct stat status;
        if (::stat(encodedTarget.constData(), &status) == 0) {
            if (S_ISDIR(status.st_mode))
                return fail(describeError(EISDIR, m_path));
            // A file the player made read-only is not replaced (the folder
            // may still allow it); a read-only disk says so when written.
            const bool readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0
                                  || (::access(encodedTarget.constData(), W_OK) != 0 && errno == EACCES);
            if (readOnly)
                return fail(QStringLiteral("%1 is read-only").arg(QDir::toNativeSeparators(m_path)));
            mode = status.st_mode & 07777;
            if (!(stampOf(status) == m_stamp)) {
                // Another process saved since: its keys are the base now.
                QFile file(target);
                if (!file.open(QIODevice::ReadOnly))
                    return fail(QStringLiteral("%1 cannot be read").arg(QDir::toNativeSeparators(m_path)));
                QByteArray bytes = file.readAll();
                if (file.error() != QFileDevice::NoError)
                    return fail(QStringLiteral("%1 cannot be read").arg(QDir::toNativeSeparators(m_path)));
                StoreFile::Contents contents = StoreFile::read(bytes);
                if (contents.status == StoreFile::Status::newerVersion)
                    return fail(QStringLiteral("it was saved by a newer version of the game"));
                m_base = std::move(contents.entries);
                m_onDisk = std::move(bytes);
                m_stamp = stampOf(status);
            }
        } else {
            // No file (yet, or removed since): what this writer knew is the base.
            m_onDisk.clear();
            m_stamp = {};
        }

        StoreFile::Entries merged = m_base;
        for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
            if (change.value())
                merged.insert(change.key(), *change.value());
            else
                merged.remove(change.key());
        }
        // Two buffers take turns (what is on disk, what is written next), so
        // a large store costs no fresh allocation per answer.
        QByteArray& bytes = m_scratch;
        StoreFile::write(merged, bytes);
        if (bytes == m_onDisk) {
            m_failed.store(false); // the file holds this state already
            return true;
        }
        if (const auto failure =
                writeFileAtomically(target, bytes, m_injectedError.load(), mode, m_path))
            return fail(*failure);
        if (::stat(encodedTarget.constData(), &status) == 0)
            m_stamp = stampOf(status);
        if (!m_largeReported && bytes.size() > UserDefaults::largeFileBytes) {
            m_largeReported = true;
            m_onLargeFile(QString());
        }
        m_base = std::move(merged);
        std::swap(m_onDisk, m_scratch);
        m_failed.store(false);
        ++m_writes;
        return true;
    }

    static constexpr int writeLockWait = 10000; // ms

    const QString m_path;
    // Only the writer thread touches these once it runs.
    QByteArray m_onDisk;
    QByteArray m_scratch;
    StoreFile::Entries m_base;
    FileStamp m_stamp;
    bool m_cleaned = false;
    bool m_largeReported = false;
    const Handler m_onFailure;
    const Handler m_onLargeFile;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_idle;
    std::optional<UserDefaults::Changes> m_pending;
    UserDefaults::Changes m_unwritten; // changes whose write failed
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;

    std::atomic<qint64> m_writes{0};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_injectedError{0};
};

UserDefaults::UserDefaults(const QString& filePath)
    : m_filePath(filePath)
{
    load();
}

UserDefaults::~UserDefaults()
{
    waitForWrites();
    m_writer.reset();
}

void UserDefaults::load()
{
    QByteArray bytes;
    const QFileInfo info(m_filePath);
    if (info.exists() && !info.isDir()) {
        QFile file(m_filePath);
        const bool readable = file.open(QIODevice::ReadOnly);
        if (readable)
            bytes = file.readAll();
        const StoreFile::Contents contents = StoreFile::read(bytes);
        m_entries = contents.entries;
        if (!readable || file.error() != QFileDevice::NoError) {
            // What cannot be read must not be replaced.
            m_entries.clear();
            m_blockedReason = QStringLiteral("%1 cannot be read")
                                  .arg(QDir::toNativeSeparators(m_filePath));
            addNotice(cannotSave(m_blockedReason));
        } else switch (contents.status) {
        case StoreFile::Status::complete:
            break;
        case StoreFile::Status::newerVersion:
            m_blockedReason = QCoreApplication::translate("UserDefaults", "it was saved by a newer version of the game");
            addNotice(cannotSave(m_blockedReason));
            break;
        case StoreFile::Status::damaged: {
            // Keep the file as it is before anything replaces it.
            const QString stamp =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
            QString copy = m_filePath + QStringLiteral(".damaged-") + stamp;
            for (int n = 2; QFileInfo::exists(copy); ++n)
                copy = m_filePath + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
            if (const auto failure = writeFileAtomically(copy, bytes)) {
                m_blockedReason = QCoreApplication::translate("UserDefaults", "the saved progress could not be fully read and "
                                                                             "no copy of it could be kept (%1)")
                                      .arg(*failure);
                addNotice(cannotSave(m_blockedReason));
                break;
            }
            m_damagedCopyPath = copy;
            addNotice(QCoreApplication::translate("UserDefaults", "Saved progress could not be fully read. What could be read "
                                                                 "is kept, and a copy of the saved file is at %1.")
                          .arg(QDir::toNativeSeparators(copy)));
            break;
        }
        }
    }
    if (bytes.size() > largeFileBytes)
        addNotice(largeFileNotice());
    m_writer = std::make_unique<StoreWriter>(
        m_filePath, bytes, m_entries,
        [this](const QString& reason) {
            QMetaObject::invokeMethod(
                &m_context, [this, reason] { writeFailed(reason); }, Qt::QueuedConnection);
        },
        [this](const QString&) {
            QMetaObject::invokeMethod(
                &m_context, [this] { addNotice(largeFileNotice()); }, Qt::QueuedConnection);
        });
}

QString UserDefaults::largeFileNotice() const
{
    return QCoreApplication::translate("UserDefaults", "Saved progress in %1 has grown past %2 MB, far more than the game "
                                                       "itself keeps. Everything in it is kept, but saving takes longer.")
        .arg(QDir::toNativeSeparators(m_filePath))
        .arg(largeFileBytes / (1024 * 1024));
}

void UserDefaults::setStandardFilePath(const QString& filePath)
{
    configuredStandardPath() = filePath;
}

QString UserDefaults::standardFilePath()
{
    if (!configuredStandardPath().isEmpty())
        return configuredStandardPath();
    const QString fromEnvironment = qEnvironmentVariable("TRIVORA_STORE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return defaultStorePath();
}

UserDefaults& UserDefaults::standard()
{
    static UserDefaults store(standardFilePath());
    return store;
}

std::optional<QByteArray> UserDefaults::dataForKey(const QString& key) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return std::nullopt;
    if (const auto* data = std::get_if<QByteArray>(&found.value()))
        return *data;
    return QByteArray::number(std::get<qint64>(found.value()));
}

std::optional<QVariant> UserDefaults::objectForKey(const QString& key) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return std::nullopt;
    if (const auto* data = std::get_if<QByteArray>(&found.value()))
        return QVariant(*data);
    return QVariant(std::get<qint64>(found.value()));
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return 0;
    if (const auto* number = std::get_if<qint64>(&found.value()))
        return *number;
    bool ok = false;
    const qint64 value = std::get<QByteArray>(found.value()).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Bool:
        change(key, value.toLongLong());
        break;
    default:
        if (!value.isValid())
            change(key, std::nullopt);
        else
            change(key, value.toByteArray());
        break;
    }
}

void UserDefaults::setInteger(qint64 value, const QString& key)
{
    change(key, value);
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    change(key, std::nullopt);
}

void UserDefaults::change(const QString& key, std::optional<StoreFile::Value> value)
{
    if (value)
        m_entries.insert(key, *value);
    else
        m_entries.remove(key);
    m_changes.insert(key, std::move(value));
    scheduleWrite();
}

bool UserDefaults::synchronize()
{
    scheduleWrite();
    return m_blockedReason.isEmpty() && !m_writer->lastWriteFailed();
}

void UserDefaults::scheduleWrite()
{
    if (m_writeScheduled || !m_blockedReason.isEmpty())
        return;
    m_writeScheduled = true;
    QMetaObject::invokeMethod(
        &m_context,
        [this] {
            if (m_writeScheduled)
                handOff();
        },
        Qt::QueuedConnection);
}

void UserDefaults::handOff()
{
    m_writeScheduled = false;
    if (m_blockedReason.isEmpty())
        m_writer->submit(std::exchange(m_changes, {}));
}

void UserDefaults::waitForWrites()
{
    if (m_writeScheduled)
        handOff();
    if (m_writer)
        m_writer->wait();
}

qint64 UserDefaults::writeCount() const
{
    return m_writer ? m_writer->writeCount() : 0;
}

void UserDefaults::failWritesForTesting(int error)
{
    if (m_writer)
        m_writer->setInjectedError(error);
}

void UserDefaults::writeFailed(const QString& reason)
{
    if (m_reportedFailure)
        return;
    m_reportedFailure = true;
    addNotice(cannotSave(reason));
}

void UserDefaults::setNoticeHandler(std::function<void(const QString& message)> handler)
{
    m_noticeHandler = std::move(handler);
    if (!m_noticeHandler)
        return;
    const QStringList pending = std::exchange(m_pendingNotices, {});
    for (const QString& message : pending)
        m_noticeHandler(message);
}

void UserDefaults::addNotice(const QString& message)
{
    if (m_noticeHandler)
        m_noticeHandler(message);
    else
        m_pendingNotices.append(message);
}

QString UserDefaults::filePath() const
{
    return m_filePath;
}
