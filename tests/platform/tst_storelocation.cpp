/*
 * Checks where defaultStorePathIn places the store below a given home directory and how it carries
 * over a store left at an older path. Each test uses a fresh temporary home, so no state passes
 * between them, and compares the files on disk before and after the call.
 */
#include "StoreLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, so comparing with non-empty bytes also fails when
// the file is missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestStoreLocation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storeLivesInTheApplicationIdFolder()
    {
        QTemporaryDir home;
        QCOMPARE(defaultStorePathIn(home.path()),
                 home.path() + QStringLiteral("/io.github.trivora.Trivora/defaults.store"));
        QVERIFY(QFileInfo(home.filePath(QStringLiteral("io.github.trivora.Trivora"))).isDir());
    }

    void anOldStoreMovesOnceWithItsBytes()
    {
        QTemporaryDir home;
        const QString oldPath = home.filePath(QStringLiteral("Trivora/Trivora/defaults.store"));
        // The explicit length of 23 keeps the zero byte near the end; without it the array would
        // stop there at 21 bytes.
        const QByteArray progress("TRVD stored progress \x00\x01", 23);
        writeFile(oldPath, progress);

        // Asking for the path is what moves the file, so the old store has to be written first.
        const QString path = defaultStorePathIn(home.path());
        QCOMPARE(readFile(path), progress);
        QVERIFY(!QFileInfo::exists(oldPath));

        // A later start finds the moved store; an old file that reappears is
        // not moved over it.
        writeFile(oldPath, QByteArray("older"));
        QCOMPARE(defaultStorePathIn(home.path()), path);
        QCOMPARE(readFile(path), progress);
        QCOMPARE(readFile(oldPath), QByteArray("older"));
    }

    void noOldStoreMovesNothing()
    {
        QTemporaryDir home;
        // The path comes back although no store is there yet: the call makes the folder but not
        // the file.
        const QString path = defaultStorePathIn(home.path());
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestStoreLocation)
#include "tst_storelocation.moc"
