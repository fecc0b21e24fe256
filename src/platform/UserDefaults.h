#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The game's small per-application key-value store, kept in one file.
// Absent values read as nothing (data, objects) or 0 (integers); `synchronize`
// writes everything to disk at once.
class UserDefaults
{
public:
    explicit UserDefaults(const QString& filePath);

    // The store of the running game: the file chosen with --store or
    // TRIVORA_STORE, else defaults.store in the user's data folder.
    static UserDefaults& standard();
    static void setStandardFilePath(const QString& filePath);
    static QString standardFilePath();

    std::optional<QByteArray> dataForKey(const QString& key) const;
    std::optional<QVariant> objectForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;

    void setObject(const QVariant& value, const QString& key);
    void setInteger(qint64 value, const QString& key);
    void removeObjectForKey(const QString& key);

    // Writes pending changes to disk now; false when the file could not be written.
    bool synchronize();

    QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
};
