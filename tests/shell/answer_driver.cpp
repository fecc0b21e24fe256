// Helper for tst_termination: plays the way the game saves, with the game's
// own handling of SIGTERM, SIGINT and SIGHUP. Every few milliseconds it
// "answers": the progress and the counter become n, a save is asked for, and
// "answered n" is printed. On a signal it quits as the game does: the event
// loop ends, the last write is finished, and it exits 0.
#include "TerminationSignals.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    UserDefaults::setStandardFilePath(QString::fromLocal8Bit(argv[1]));
    UserDefaults& store = UserDefaults::standard();
    TerminationSignals::quitOnSignals(&application);
    qint64 answered = 0;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        ++answered;
        store.setObject(QByteArray::number(answered), QStringLiteral("CategoryProgress"));
        store.setInteger(answered, QStringLiteral("CompletedCategoriesCount"));
        store.synchronize();
        std::printf("answered %lld\n", static_cast<long long>(answered));
        std::fflush(stdout);
    });
    answers.start(3);
    const int status = application.exec();
    store.waitForWrites();
    return status;
}
