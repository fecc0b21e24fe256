#include "UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

class TestUserDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absentKeysReadAsNothingOrZero()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("store.ini")));
        QVERIFY(!store.dataForKey(QStringLiteral("CategoryProgress")).has_value());
        QVERIFY(!store.objectForKey(QStringLiteral("fiftyFiftyRemainingCount")).has_value());
        QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
    }

    void valuesSurviveARestartAfterSynchronize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.ini"));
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
        UserDefaults store(dir.filePath(QStringLiteral("store.ini")));
        store.setObject(QStringLiteral("many"), QStringLiteral("fiftyFiftyRemainingCount"));
        QCOMPARE(store.integerForKey(QStringLiteral("fiftyFiftyRemainingCount")), 0);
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
