// Helper for tst_userdefaults: saves state after state into the store named
// on the command line until it is killed. In state n the progress is n
// bytes of one letter after "n:", and the completion counter is n.
#include "UserDefaults.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    UserDefaults store(QString::fromLocal8Bit(argv[1]));
    for (qint64 n = 1;; ++n) {
        const QByteArray progress =
            QByteArray::number(n) + ':' + QByteArray(1000 + n * 37 % 20000, char('a' + n % 26));
        store.setObject(progress, QStringLiteral("CategoryProgress"));
        store.setInteger(n, QStringLiteral("CompletedCategoriesCount"));
        store.synchronize();
        QCoreApplication::processEvents();
        store.waitForWrites();
        if (n == 1) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}
