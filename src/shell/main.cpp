#include "LaunchOptions.h"
#include "QuestionManager.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstring>

namespace {

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Trivora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Trivora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVORA_VERSION));
}

// --help and --version only print: they must work without a display.
bool onlyPrints(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (onlyPrints(argc, argv)) {
        QCoreApplication application(argc, argv);
        describeApplication();
        parseLaunchOptions(application); // prints and exits
        return 0;
    }

    QGuiApplication application(argc, argv);
    describeApplication();
    parseLaunchOptions(application);

    QQuickWindow window;
    window.setTitle(QStringLiteral("Trivora"));
    window.resize(393, 852);
    window.show();

    QuestionManager::shared();
    return application.exec();
}
