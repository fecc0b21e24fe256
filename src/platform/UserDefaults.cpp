#include "UserDefaults.h"

#include "StoreLocation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString& configuredStandardPath()
{
    static QString path;
    return path;
}

QString cannotSave(const QString& reason)
{
    return QStringLiteral("Progress can't be saved: ") + reason;
}

// Why a file could not be written, in words for the player.
QString describeError(int error, const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder %1 cannot be written").arg(folder);
    case EROFS:
        return QStringLiteral("the disk holding %1 is read-only").arg(folder);
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EISDIR:
        return QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(path));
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

// Writes `bytes` to a temporary file beside `path` (making the folder when it
// does not exist), flushes it, renames it over `path` and flushes the folder. Returns the reason on failure, having
// removed the temporary file; `injectedError` fails the write as that errno.
std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes,
                                           int injectedError = 0)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".saving";
    const auto openTemporary = [&] {
        return ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    };
    int fd = openTemporary();
    if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(path).absolutePath()))
        fd = openTemporary(); // the store's folder did not exist yet
    if (fd < 0)
        return describeError(errno, path);
    const auto fail = [&](int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temporary.constData());
        return describeError(error, path);
    };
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
    if (::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fail(errno, false);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno, false);
    syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    return std::nullopt;
}

} // namespace

// Writes the store on its own thread: the newest state handed over wins, and
// bytes equal to what the file holds are not written again.
class StoreWriter
{
public:
    using FailureHandler = std::function<void(const QString& reason)>;

    StoreWriter(QString path, QByteArray bytesOnDisk, FailureHandler onFailure)
        : m_path(std::move(path))
        , m_onDisk(std::move(bytesOnDisk))
        , m_onFailure(std::move(onFailure))
    {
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

    void submit(StoreFile::Entries entries)
    {
        {
            std::lock_guard lock(m_mutex);
            m_pending = std::move(entries);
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
            const StoreFile::Entries entries = std::move(*m_pending);
            m_pending.reset();
            m_busy = true;
            lock.unlock();
            write(entries);
            lock.lock();
            m_busy = false;
            if (!m_pending)
                m_idle.notify_all();
        }
    }

    void write(const StoreFile::Entries& entries)
    {
        QByteArray bytes = StoreFile::write(entries);
        if (bytes == m_onDisk) {
            m_failed.store(false); // the file holds this state already
            return;
        }
        if (const auto failure = writeFileAtomically(m_path, bytes, m_injectedError.load())) {
            m_failed.store(true);
            m_onFailure(*failure);
            return;
        }
        m_onDisk = std::move(bytes);
        m_failed.store(false);
        ++m_writes;
    }

    const QString m_path;
    QByteArray m_onDisk; // only the writer thread touches it once running
    const FailureHandler m_onFailure;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_idle;
    std::optional<StoreFile::Entries> m_pending;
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
            m_blockedReason = QStringLiteral("it was saved by a newer version of the game");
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
                m_blockedReason = QStringLiteral("the saved progress could not be fully read and "
                                                 "no copy of it could be kept (%1)")
                                      .arg(*failure);
                addNotice(cannotSave(m_blockedReason));
                break;
            }
            m_damagedCopyPath = copy;
            addNotice(QStringLiteral("Saved progress could not be fully read. What could be read "
                                     "is kept, and a copy of the saved file is at %1.")
                          .arg(QDir::toNativeSeparators(copy)));
            break;
        }
        }
    }
    m_writer = std::make_unique<StoreWriter>(m_filePath, bytes, [this](const QString& reason) {
        QMetaObject::invokeMethod(
            &m_context, [this, reason] { writeFailed(reason); }, Qt::QueuedConnection);
    });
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
        m_entries.insert(key, value.toLongLong());
        break;
    default:
        if (!value.isValid()) {
            m_entries.remove(key);
            break;
        }
        m_entries.insert(key, value.toByteArray());
        break;
    }
    scheduleWrite();
}

void UserDefaults::setInteger(qint64 value, const QString& key)
{
    m_entries.insert(key, value);
    scheduleWrite();
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    m_entries.remove(key);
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
        m_writer->submit(m_entries);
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
