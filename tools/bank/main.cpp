// trivora-bank: tells a content author what is wrong with a question bank
// before it ships, and how its questions are spread.
#include "BankChecker.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: trivora-bank check [--strict] [DIR]\n"
               "       trivora-bank stats [DIR]\n"

               "DIR is a resource directory holding questions.json and the eight category files\n"
               "(default: resources). check exits 0 when the bank is clean, 1 when it has errors;\n"
               "with --strict, warnings count as errors.\n",
               stderr);
    return 2;
}

void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.takeFirst();
    if (command != u"check" && command != u"stats")
        return usage();
    const bool strict = command == u"check" && arguments.removeAll(QStringLiteral("--strict")) > 0;
    if (arguments.size() > 1 || (!arguments.isEmpty() && arguments.first().startsWith(u'-')))
        return usage();
    const QString directory = arguments.value(0, QStringLiteral("resources"));
    if (!QFileInfo(directory).isDir()) {
        std::fprintf(stderr, "trivora-bank: %s is not a directory\n", qPrintable(directory));
        return 2;
    }

    const BankReport report = checkBank(directory);
    if (command == u"stats") {
        print(formatStats(report));
        return 0;
    }
    print(formatCheck(report, strict));
    return report.passes(strict) ? 0 : 1;
}
