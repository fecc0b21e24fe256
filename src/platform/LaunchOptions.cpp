#include "LaunchOptions.h"

#include "Bundle.h"
#include "Device.h"
#include "UserDefaults.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

LaunchOptions parseLaunchOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Trivora: an offline trivia quiz in eight categories and three modes."));
    parser.addHelpOption();
    parser.addVersionOption();

    const QCommandLineOption storeOption(
        QStringLiteral("store"),
        QStringLiteral("Keep progress and lifeline counts in <file> instead of the default store "
                       "(also TRIVORA_STORE)."),
        QStringLiteral("file"));
    const QCommandLineOption resourcesOption(
        QStringLiteral("resources"),
        QStringLiteral("Play the question bank and sounds in <dir>."), QStringLiteral("dir"));
    const QCommandLineOption deviceOption(
        QStringLiteral("device"), QStringLiteral("Run as a phone or a tablet (default: phone)."),
        QStringLiteral("phone|tablet"), QStringLiteral("phone"));
    const QCommandLineOption appearanceOption(
        QStringLiteral("appearance"),
        QStringLiteral("Light or dark colours (default: follow the system)."),
        QStringLiteral("light|dark"));
    const QCommandLineOption adsOption(
        QStringLiteral("ads"),
        QStringLiteral("Where advertisements come from: offline (none load; the default) or demo "
                       "(local house advertisements)."),
        QStringLiteral("offline|demo"), QStringLiteral("offline"));
    const QCommandLineOption reduceMotionOption(
        QStringLiteral("reduce-motion"),
        QStringLiteral("Show every change at once: no slides, pulses or fades (default: as the "
                       "desktop's animation setting says)."));
    parser.addOption(storeOption);
    parser.addOption(resourcesOption);
    parser.addOption(deviceOption);
    parser.addOption(appearanceOption);
    parser.addOption(adsOption);
    parser.addOption(reduceMotionOption);
    parser.process(application);

    const QString device = parser.value(deviceOption);
    if (device != u"phone" && device != u"tablet") {
        std::fprintf(stderr, "trivora: --device takes phone or tablet, not \"%s\"\n",
                     qPrintable(device));
        std::exit(2);
    }
    Device::setIdiom(device == u"tablet" ? Device::Idiom::tablet : Device::Idiom::phone);

    LaunchOptions options;
    options.storeFile = parser.value(storeOption);
    options.resourceDirectory = parser.value(resourcesOption);
    options.appearance = parser.value(appearanceOption);
    if (!options.appearance.isEmpty() && options.appearance != u"light"
        && options.appearance != u"dark") {
        std::fprintf(stderr, "trivora: --appearance takes light or dark, not \"%s\"\n",
                     qPrintable(options.appearance));
        std::exit(2);
    }
    options.reduceMotion = parser.isSet(reduceMotionOption);
    options.ads = parser.value(adsOption);
    if (options.ads != u"offline" && options.ads != u"demo") {
        std::fprintf(stderr, "trivora: --ads takes offline or demo, not \"%s\"\n",
                     qPrintable(options.ads));
        std::exit(2);
    }
    if (!options.storeFile.isEmpty())
        UserDefaults::setStandardFilePath(options.storeFile);
    if (!options.resourceDirectory.isEmpty())
        Bundle::setMainResourceDirectory(options.resourceDirectory);
    return options;
}
