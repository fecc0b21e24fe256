#include "UserDefaults.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& configuredStandardPath()
{
    static QString path;
    return path;
}
} // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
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
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/defaults.ini");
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

bool UserDefaults::synchronize()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString UserDefaults::filePath() const
{
    return m_settings->fileName();
}
