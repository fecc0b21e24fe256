/*
 * Builds the store's path under a data folder, creates that folder and, if no store is there yet,
 * brings over one from the older place.
 */
#include "StoreLocation.h"

#include "DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString storeFileName = QStringLiteral("defaults.store");

void moveOldStore(const QString& oldPath, const QString& newPath)
{
    if (QFile::rename(oldPath, newPath))
        return;
    // A rename cannot cross file systems; a copy keeps the old file as it was.
    if (!QFile::copy(oldPath, newPath))
        qWarning("trivora: could not move the store from %s to %s", qPrintable(oldPath),
                 qPrintable(newPath));
}

} // namespace

QString defaultStorePathIn(const QString& dataHome)
{
    const QString folder = dataHome + u'/' + QStringLiteral(TRIVORA_APP_ID);
    const QString path = folder + u'/' + storeFileName;
    // Comes before the move, which needs the target folder to exist.
    QDir().mkpath(folder);
    // A store already in place wins over an old one.
    if (QFileInfo::exists(path))
        return path;
    const QString oldPath = dataHome + QStringLiteral("/Trivora/Trivora/") + storeFileName;
    if (QFileInfo(oldPath).isFile())
        moveOldStore(oldPath, path);
    // Returned even if no file is there yet or the move failed.
    return path;
}

QString defaultStorePath()
{
    return defaultStorePathIn(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}
