// Helper for tst_userdefaults.
//
// store_writer FILE: saves state after state into the store FILE until it is
// killed. In state n the progress is n bytes of one letter after "n:", and the
// completion counter is n. It prints "saving" once the first state is saved.
//
// store_writer FILE PREFIX COUNT: a second program sharing the store. It saves
// COUNT states, each adding the key PREFIX.n and setting PREFIX.count to n,
// then exits: 0 when every save worked, 1 otherwise.
#include "UserDefaults.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2 && argc != 4)
        return 2;
    UserDefaults store(QString::fromLocal8Bit(argv[1]));
    if (argc == 4) {
        const QString prefix = QString::fromLocal8Bit(argv[2]);
        const qint64 count = QByteArray(argv[3]).toLongLong();
        int failures = 0;
        for (qint64 n = 1; n <= count; ++n) {
            store.setObject(QByteArray(2000, char('a' + n % 26)), prefix + u'.' + QString::number(n));
            store.setInteger(n, prefix + QStringLiteral(".count"));
            store.synchronize();
            QCoreApplication::processEvents();
            store.waitForWrites();
            if (!store.synchronize())
                ++failures;
        }
        std::printf("%d failed\n", failures);
        return failures == 0 ? 0 : 1;
    }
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
