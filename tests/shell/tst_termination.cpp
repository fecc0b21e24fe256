/*
 * Starts child processes, sends them a termination signal and checks how they exit and what they
 * leave on disk. One test runs a driver that prints each answer it gives and compares the last
 * number printed with the store; the other runs the game and looks at its lock file. Both read the
 * child's output first, so the signal goes to a process that is known to be up.
 */
#include "StoreFile.h"
#include "UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>


// A desktop logout (SIGTERM), Ctrl+C (SIGINT) and a closed terminal (SIGHUP)
// end the game the way closing its window does: the last answer's write is
// finished and the exit code is 0.
class TestTermination : public QObject
{
    Q_OBJECT

    static QProcessEnvironment offscreen(const QTemporaryDir& data)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), data.path());
        // Removed so that a value inherited from the surrounding shell does not reach the game,
        // which gets its store on the command line.
        env.remove(QStringLiteral("TRIVORA_STORE"));
        return env;
    }

    static void addSignals()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

private Q_SLOTS:
    // Signals at random short delays after an answer, with writes slowed by
    // a 16 MB key the game does not know: every answer printed is on disk.
    void aSignalAfterAnAnswerKeepsIt_data() { addSignals(); }
    void aSignalAfterAnAnswerKeepsIt()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        const QByteArray planted(16 * 1024 * 1024, 'x');
        {
            // The inner scope closes this store before the driver opens the same file.
            UserDefaults first(path);
            first.setObject(planted, QStringLiteral("SomethingElse"));
        }
        // A fixed seed for each signal, 28 + 15 = 43 for SIGTERM, so a failing run uses the same
        // delays when repeated.
        QRandomGenerator chance(28 + signalNumber);
        for (int run = 0; run < 8; ++run) {
            QProcess driver;
            driver.start(QStringLiteral(ANSWER_DRIVER), {path});
            // The upper bound is excluded: 1 to 11 answers, and below a pause of 0 to 11 ms.
            const int answers = chance.bounded(1, 12);
            QByteArray out;
            // Counts in all the output so far, because one read may bring several answers or part
            // of one.
            while (out.count("answered") < answers) {
                QVERIFY2(driver.waitForReadyRead(10000), "the driver did not answer");
                out += driver.readAllStandardOutput();
            }
            QTest::qSleep(chance.bounded(0, 12));
            QCOMPARE(::kill(pid_t(driver.processId()), signalNumber), 0);
            QVERIFY(driver.waitForFinished(20000));
            // A process that the signal itself ends counts as a crash, so this shows that the
            // signal was handled.
            QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
            QCOMPARE(driver.exitCode(), 0);
            // Picks up answers printed between the last read and the exit; these must be in the
            // store as well.
            out += driver.readAllStandardOutput();
            const QList<QByteArray> lines = out.trimmed().split('\n');
            const qint64 last = lines.last().mid(int(qstrlen("answered "))).toLongLong();
            // The driver may have answered more often before the signal reached it, but not less.
            QVERIFY(last >= answers);

            const UserDefaults store(path);
            // No damaged copy means that the file could be read in full.
            QVERIFY(store.damagedCopyPath().isEmpty());
            QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), last);
            QCOMPARE(store.dataForKey(QStringLiteral("CategoryProgress")).value(), QByteArray::number(last));
            QCOMPARE(store.dataForKey(QStringLiteral("SomethingElse"))->size(), planted.size());
            // Hidden files are listed too, so a leftover lock or temporary file fails here.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("store.dat")});
        }
    }

    // The game itself: told to quit once its menu is up, it ends with 0 and
    // lets go of its store.
    void theGameQuitsOnASignal_data() { addSignals(); }
    void theGameQuitsOnASignal()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir data;
        const QString store = data.filePath(QStringLiteral("store.dat"));
        QProcess game;
        game.setProcessEnvironment(offscreen(data));
        game.start(QStringLiteral(TRIVORA_EXECUTABLE), {QStringLiteral("--store"), store});
        QByteArray out;
        while (!out.contains("Successfully loaded")) {
            QVERIFY2(game.waitForReadyRead(30000), game.readAllStandardError().constData());
            out += game.readAllStandardOutput();
        }
        QCOMPARE(::kill(pid_t(game.processId()), signalNumber), 0);
        QVERIFY(game.waitForFinished(20000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
        // With the lock gone, the next launch has nothing to take over.
        QVERIFY(!QFile::exists(store + QStringLiteral(".lock")));
    }
};

// The windows belong to the child processes; this one needs only an event loop.
QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
