#include "SingleInstance.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// One game per store: a second launch on the same store brings the running
// game to the front and ends; a lock left by a game that died is taken over;
// a store held by another program is refused with a message.
class TestSingleInstance : public QObject
{
    Q_OBJECT

    QProcessEnvironment offscreen() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data->path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_data->path());
        env.remove(QStringLiteral("TRIVORA_STORE"));
        return env;
    }

    std::unique_ptr<QProcess> startGame(const QString& store) const
    {
        auto game = std::make_unique<QProcess>();
        game->setProcessEnvironment(offscreen());
        game->start(QStringLiteral(TRIVORA_EXECUTABLE), {QStringLiteral("--store"), store});
        return game;
    }

    static void waitUntilUp(QProcess& game)
    {
        QByteArray out;
        while (!out.contains("Successfully loaded")) {
            QVERIFY2(game.waitForReadyRead(30000), game.readAllStandardError().constData());
            out += game.readAllStandardOutput();
        }
    }

    static void quit(QProcess& game)
    {
        game.terminate();
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

    std::unique_ptr<QTemporaryDir> m_data;

private Q_SLOTS:
    void init()
    {
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_data->path()));
    }

    // The game launched while one holds its store asks that one to the front
    // and ends at once, without reading or writing the store.
    void aSecondLaunchBringsTheFirstToTheFront()
    {
        const QString store = m_data->filePath(QStringLiteral("store.dat"));
        SingleInstance running(store);
        QCOMPARE(running.claim(), SingleInstance::Claim::first);
        QVERIFY(running.listen());
        QSignalSpy asked(&running, &SingleInstance::activationRequested);
        auto second = startGame(store);
        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 15000);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(asked.size(), 1);
        QVERIFY(!QFile::exists(store));
    }

    // Two copies of the game on one store: the second hands over to the
    // first, which plays on alone and ends normally.
    void twoGamesOnOneStorePlayAsOne()
    {
        const QString store = m_data->filePath(QStringLiteral("store.dat"));
        auto first = startGame(store);
        waitUntilUp(*first);
        auto second = startGame(store);
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(!second->readAllStandardOutput().contains("Successfully loaded"),
                 "the second copy loaded the game");
        QCOMPARE(first->state(), QProcess::Running);
        quit(*first);
    }

    // A game killed outright leaves its lock and socket behind; the next
    // launch takes both over and plays.
    void aDeadGamesLockIsTakenOver()
    {
        const QString store = m_data->filePath(QStringLiteral("store.dat"));
        auto killed = startGame(store);
        waitUntilUp(*killed);
        killed->kill();
        QVERIFY(killed->waitForFinished(10000));
        QVERIFY(QFile::exists(store + QStringLiteral(".lock")));
        auto next = startGame(store);
        waitUntilUp(*next);
        qint64 pid = 0;
        QString host;
        QString application;
        QVERIFY(QLockFile(store + QStringLiteral(".lock")).getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, next->processId());
        // And it answers later launches in its turn.
        auto third = startGame(store);
        QVERIFY(third->waitForFinished(15000));
        QCOMPARE(third->exitCode(), 0);
        quit(*next);
    }

    // A program other than the game holding the store: the game says who has
    // it and ends with 1, leaving it alone.
    void aStoreHeldByAnotherProgramIsRefused()
    {
        const QString store = m_data->filePath(QStringLiteral("store.dat"));
        QLockFile other(store + QStringLiteral(".lock"));
        QVERIFY(other.tryLock());
        auto game = startGame(store);
        QVERIFY(game->waitForFinished(30000));
        QCOMPARE(game->exitStatus(), QProcess::NormalExit);
        QCOMPARE(game->exitCode(), 1);
        const QString said = QString::fromLocal8Bit(game->readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("trivora: %1 is in use by ").arg(store)), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("(process %1)").arg(QCoreApplication::applicationPid())),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("close it and start again")), qPrintable(said));
        QVERIFY(!QFile::exists(store));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
