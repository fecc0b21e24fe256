#include "UserDefaults.h"

#include "StoreLocation.h"

#include <QDataStream>

namespace {

QString& configuredStandardPath()
{
    static QString path;
    return path;
}

// The store file is a versioned QDataStream of the key-value map. The INI
// format would escape every byte of the progress JSON on each save, which
// costs several times more than the save itself once a category has
// thousands of answered questions.
constexpr quint32 storeMagic = 0x54525644; // "TRVD"
constexpr quint32 storeVersion = 1;

bool readStore(QIODevice& device, QSettings::SettingsMap& map)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    stream >> magic >> version;
    if (magic != storeMagic || version != storeVersion)
        return false;
    stream >> map;
    return stream.status() == QDataStream::Ok;
}

bool writeStore(QIODevice& device, const QSettings::SettingsMap& map)
{
    QDataStream stream(&device);
    stream.setVersion(QDataStream::Qt_6_4);
    stream << storeMagic << storeVersion << map;
    return stream.status() == QDataStream::Ok;
}

QSettings::Format storeFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("store"), readStore, writeStore);
    return format;
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, storeFormat()))
{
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
    const QVariant value = m_settings->value(key);
    if (!value.isValid() || !value.canConvert<QByteArray>())
        return std::nullopt;
    return value.toByteArray();
}

std::optional<QVariant> UserDefaults::objectForKey(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    bool ok = false;
    const qint64 value = m_settings->value(key).toLongLong(&ok);
    return ok ? value : 0;
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    m_settings->setValue(key, value);
}

void UserDefaults::setInteger(qint64 value, const QString& key)
{
    m_settings->setValue(key, value);
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    m_settings->remove(key);
}

bool UserDefaults::synchronize()
{
    m_settings->sync();
    // QSettings keeps the first error it met: a damaged file read at start
    // (FormatError) says nothing about this write, which replaced it.
    return m_settings->status() != QSettings::AccessError;
}

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}
