#include "AppDelegate.h"
#include "DemoAds.h"
#include "Language.h"
#include "LaunchOptions.h"
#include "Motion.h"
#include "Preferences.h"
#include "QuestionManager.h"
#include "SceneDelegate.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Theme.h"
#include "UserDefaults.h"
#include "ViewController.h"
#include "Window.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Trivora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Trivora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRIVORA_VERSION));
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRIVORA_APP_ID));
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The language asked for by --language CODE or --language=CODE; empty when none.
QString languageArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--language" && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (arguments.at(i).startsWith(u"--language="))
            return arguments.at(i).section(u'=', 1);
    }
    return {};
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
        // The help in the language of --language, else the system's.
        Language::instance()->use(languageArgument(application.arguments()));
        parseLaunchOptions(application.arguments()); // prints and exits
        return 0;
    }

    // Options are read before a display is opened: a mistyped one must say so,
    // not fail to reach a display.
    const LaunchOptions options = parseLaunchOptions(argumentsOf(argc, argv));
    // One game per store: a second launch brings the first to the front and
    // ends, before it opens a display or reads the store.
    SingleInstance instance(UserDefaults::standardFilePath());
    switch (instance.claim()) {
    case SingleInstance::Claim::first:
        break;
    case SingleInstance::Claim::handedOver:
        return 0;
    case SingleInstance::Claim::refused:
        std::fprintf(stderr, "trivora: %s\n", qPrintable(instance.refusal()));
        return 1;
    }
    QGuiApplication application(argc, argv);
    describeApplication();
    instance.listen();
    // A logout, Ctrl+C or a closed terminal quits as closing the window does.
    TerminationSignals::quitOnSignals(&application);
    if (!options.appearance.isEmpty())
        Theme::instance()->setAppearance(options.appearance == u"dark" ? Theme::Appearance::dark
                                                                       : Theme::Appearance::light);
    // The sound level, appearance and language chosen in the settings (the
    // appearance only without --appearance, the language only without
    // --language), before the first frame.
    Preferences::setAppearanceFromCommandLine(!options.appearance.isEmpty());
    Preferences::setLanguageFromCommandLine(options.language);
    Preferences(UserDefaults::standard()).apply();
    if (options.reduceMotion)
        Motion::instance()->setReduced(true);

    // Offline stand-ins unless the demo's house advertisements were asked for.
    if (options.ads == u"demo")
        installDemoAds();

    AppDelegate appDelegate;
    appDelegate.didFinishLaunching();

    QQmlEngine engine;
    SceneDelegate sceneDelegate;
    if (options.party)
        sceneDelegate.openPartyOnConnect(quint16(options.partyPort));
    sceneDelegate.sceneWillConnect(engine);
    // The desktop is asked about animations once the menu is on screen:
    // nothing moves before the first tap, and the question (a portal call or
    // a gsettings process) would otherwise compete with the first frame.
    if (!options.reduceMotion)
        QObject::connect(sceneDelegate.window()->quickWindow(), &QQuickWindow::frameSwapped,
                         Motion::instance(), &Motion::followDesktopSetting, Qt::SingleShotConnection);
    // A smoke test reads what loading the bank said too: the game quits
    // once its first frame is up and the bank, read after it, has joined.
    if (options.exitAfterFirstFrame)
        QObject::connect(sceneDelegate.window()->quickWindow(), &QQuickWindow::frameSwapped, &application, [] {
            QuestionManager::whenSharedLoaded(QCoreApplication::instance(), [] { QCoreApplication::quit(); });
        }, static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    QObject::connect(&instance, &SingleInstance::activationRequested, sceneDelegate.window(),
                     &Window::bringToFront);
    const int status = application.exec();
    UserDefaults::standard().waitForWrites(); // the last answer is on disk before the game ends
    return status;
}
