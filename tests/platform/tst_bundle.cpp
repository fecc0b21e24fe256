/*
 * Checks how a Bundle turns a resource name and type into a path or URL within one directory. Each
 * test fills a temporary directory of its own with empty files, since only their existence counts,
 * and then queries a Bundle opened on it. One test covers a hit and two misses, and the other runs
 * once per row of names that should find nothing.
 */
#include "Bundle.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestBundle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsResourcesByNameAndType()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("science.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Bundle bundle(dir.path());
        QCOMPARE(bundle.pathForResource(QStringLiteral("science"), QStringLiteral("json")),
                 dir.filePath(QStringLiteral("science.json")));
        QCOMPARE(bundle.urlForResource(QStringLiteral("science"), QStringLiteral("json")),
                 QUrl::fromLocalFile(dir.filePath(QStringLiteral("science.json"))));
        QVERIFY(!bundle.pathForResource(QStringLiteral("science"), QStringLiteral("mp3")));
        QVERIFY(!bundle.pathForResource(QStringLiteral("sports"), QStringLiteral("json")));
    }

    void namesThatLeaveTheDirectoryFindNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("parent") << QStringLiteral("../secret") << QStringLiteral("json");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("json");
        // With type json this names bank/sub/inner.json, which the test creates, so the row fails
        // if a name may reach into a sub-folder.
        QTest::newRow("sub-folder") << QStringLiteral("sub/inner") << QStringLiteral("json");
        QTest::newRow("type with slash") << QStringLiteral("..") << QStringLiteral("/secret.json");
        QTest::newRow("empty name") << QString() << QStringLiteral("json");
    }
    void namesThatLeaveTheDirectoryFindNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("bank/sub"));
        QFile inner(dir.filePath(QStringLiteral("bank/sub/inner.json")));
        QVERIFY(inner.open(QIODevice::WriteOnly));
        inner.close();
        // This file sits beside bank, not in it. For the "parent" row, bank/../secret.json
        // therefore really exists, and an empty result can't be put down to a missing file.
        QFile secret(dir.filePath(QStringLiteral("secret.json")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.close();
        const Bundle bundle(dir.filePath(QStringLiteral("bank")));
        QVERIFY(!bundle.pathForResource(name, type).has_value());
    }
};

QTEST_GUILESS_MAIN(TestBundle)
#include "tst_bundle.moc"
