#include "LaunchOptions.h"

#include "Bundle.h"
#include "UserDefaults.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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
    parser.addOption(storeOption);
    parser.addOption(resourcesOption);
    parser.process(application);

    LaunchOptions options;
    options.storeFile = parser.value(storeOption);
    options.resourceDirectory = parser.value(resourcesOption);
    if (!options.storeFile.isEmpty())
        UserDefaults::setStandardFilePath(options.storeFile);
    if (!options.resourceDirectory.isEmpty())
        Bundle::setMainResourceDirectory(options.resourceDirectory);
    return options;
}
