#include "UserDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestUserDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absentKeysReadAsNothingOrZero()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("store.dat")));
        QVERIFY(!store.dataForKey(QStringLiteral("CategoryProgress")).has_value());
        QVERIFY(!store.objectForKey(QStringLiteral("fiftyFiftyRemainingCount")).has_value());
        QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
    }

    void valuesSurviveARestartAfterSynchronize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        const QByteArray json = R"({"science":{"currentQuestionIndex":1}})";
        {
            UserDefaults store(path);
            store.setObject(json, QStringLiteral("CategoryProgress"));
            store.setInteger(4, QStringLiteral("doubleDipRemainingCount"));
            store.setInteger(0, QStringLiteral("expertOpinionRemainingCount"));
            store.setInteger(Q_INT64_C(9007199254740993), QStringLiteral("big"));
            QVERIFY(store.synchronize());
        }
        UserDefaults reopened(path);
        QCOMPARE(reopened.dataForKey(QStringLiteral("CategoryProgress")).value(), json);
        QCOMPARE(reopened.integerForKey(QStringLiteral("doubleDipRemainingCount")), 4);
        QCOMPARE(reopened.integerForKey(QStringLiteral("big")), Q_INT64_C(9007199254740993));
        // A stored 0 is present, unlike an absent key.
        QVERIFY(reopened.objectForKey(QStringLiteral("expertOpinionRemainingCount")).has_value());
    }

    void aNonNumberReadsAsZero()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("store.dat")));
        store.setObject(QStringLiteral("many"), QStringLiteral("fiftyFiftyRemainingCount"));
        QCOMPARE(store.integerForKey(QStringLiteral("fiftyFiftyRemainingCount")), 0);
    }

    void aDamagedFileReadsAsEmptyAndIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("text") << QByteArray("[General]\nCategoryProgress=oops\n");
        QTest::newRow("truncated") << QByteArray("\x54\x52\x56\x44\x00\x00\x00\x01\x00\x00\xff", 11);
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedFileReadsAsEmptyAndIsReplaced()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        {
            UserDefaults store(path);
            QVERIFY(!store.dataForKey(QStringLiteral("CategoryProgress")).has_value());
            QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(store.synchronize()); // the damaged file read earlier is no failed write
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(store.synchronize());
        }
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 2);
    }

    void synchronizeReportsAFileThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A directory stands where the store file should be.
        const QString path = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkpath(path));
        UserDefaults store(path);
        store.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        QVERIFY(!store.synchronize());
    }
};

QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
