/*
 * Turns the command line into a LaunchOptions value and applies the settings that must be in place
 * early. The options are declared first, then the arguments are parsed, --help and --version are
 * answered, and each value is checked. A bad value ends the process through fail(). The log, store
 * and resource settings are applied only after the last check, while the device is set as soon as
 * its own value has passed.
 */
#include "LaunchOptions.h"

#include "Bundle.h"
#include "DebugLog.h"
#include "Device.h"
#include "Language.h"
#include "UserDefaults.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace {

// Options that QGuiApplication takes for itself from the same command line.
bool isWindowSystemOption(const QString& name)
{
    // Written without leading dashes, as the parser reports unknown names.
    static const QStringList names{
        QStringLiteral("platform"),     QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),  QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),      QStringLiteral("session"),
        QStringLiteral("display"),      QStringLiteral("geometry"),
    };
    // Only the part before "=" is compared, so "platform=offscreen" counts as "platform".
    return names.contains(name.section(u'=', 0, 0));
}

// Does not return, so the code after a failed check can rely on the value being valid.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "trivora: %s\n", qPrintable(message));
    std::exit(2);
}

} // namespace

LaunchOptions parseLaunchOptions(const QStringList& arguments)
{
    // Used with parse() further down rather than process(), which would itself end the program at
    // the first option it does not know, including the window system's.
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The help texts come from the catalogue installed when this runs; --language is read only
    // after help has been answered, so it does not change them.
    parser.setApplicationDescription(
        QCoreApplication::translate("LaunchOptions", "Trivora: an offline trivia quiz in eight categories and four modes "
                                                     "(Classic, Survival, Rapid Fire, Review Mistakes)."));
    parser.addHelpOption();
    parser.addVersionOption();

    const QCommandLineOption storeOption(
        QStringLiteral("store"),
        QCoreApplication::translate("LaunchOptions", "Keep progress and lifeline counts in <file> instead of the default store "
                                   "(also TRIVORA_STORE)."),
        QStringLiteral("file"));
    const QCommandLineOption resourcesOption(
        QStringLiteral("resources"),
        QCoreApplication::translate("LaunchOptions", "Play the question bank and sounds in <dir>."), QStringLiteral("dir"));
    // The default given here is what value() returns when the option is absent, so the checks
    // below also pass for a plain start. The same holds for --ads and --party-port.
    const QCommandLineOption deviceOption(
        QStringLiteral("device"), QCoreApplication::translate("LaunchOptions", "Run as a phone or a tablet (default: phone)."),
        QStringLiteral("phone|tablet"), QStringLiteral("phone"));
    const QCommandLineOption appearanceOption(
        QStringLiteral("appearance"),
        QCoreApplication::translate("LaunchOptions", "Light or dark colours (default: follow the system)."),
        QStringLiteral("light|dark"));
    const QCommandLineOption adsOption(
        QStringLiteral("ads"),
        QCoreApplication::translate("LaunchOptions", "Where advertisements come from: offline (none load; the default) or demo "
                                   "(local house advertisements)."),
        QStringLiteral("offline|demo"), QStringLiteral("offline"));
    const QCommandLineOption reduceMotionOption(
        QStringLiteral("reduce-motion"),
        QCoreApplication::translate("LaunchOptions", "Show every change at once: no slides, pulses or fades (default: as the "
                                   "desktop's animation setting says)."));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"),
        QCoreApplication::translate("LaunchOptions", "Print no debug lines (QT_LOGGING_RULES=\"trivora.game=false\" does the "
                                   "same)."));
    const QCommandLineOption partyOption(
        QStringLiteral("party"),
        QCoreApplication::translate("LaunchOptions", "Open straight into the lobby of a party of all categories (players join from "
                                   "their phones' browsers)."));
    const QCommandLineOption partyPortOption(
        QStringLiteral("party-port"),
        QCoreApplication::translate("LaunchOptions", "The party's port (default: 0, the system chooses)."), QStringLiteral("N"),
        QStringLiteral("0"));
    QCommandLineOption firstFrameOption(QStringLiteral("exit-after-first-frame"),
                                        QStringLiteral("Quit once the first frame is drawn and the bank has loaded."));
    firstFrameOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(storeOption);
    parser.addOption(resourcesOption);
    parser.addOption(deviceOption);
    parser.addOption(appearanceOption);
    parser.addOption(adsOption);
    parser.addOption(reduceMotionOption);
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QCoreApplication::translate("LaunchOptions", "Speak this language for this run: en (English), de (Deutsch), "
                                                     "es (Español) or fr (Français) (default: as chosen in the "
                                                     "settings)."),
        QStringLiteral("en|de|es|fr"));
    parser.addOption(languageOption);
    parser.addOption(quietOption);
    parser.addOption(partyOption);
    parser.addOption(partyPortOption);
    parser.addOption(firstFrameOption);

    // parse() also fails when an option lacks its value, and then there may be no unknown names at
    // all. The test for an empty list matters because all_of is true for one, which would let the
    // error through. A single unknown name outside the window system's list is enough to fail. In
    // "-platform offscreen" the word "offscreen" becomes a positional argument, which is not read
    // here.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const bool onlyWindowSystemOptions =
            !unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), isWindowSystemOption);
        if (!onlyWindowSystemOptions)
            fail(parser.errorText());
    }
    // Answered before the values are checked, so "--device watch --help" still prints the help; an
    // unknown option has already failed by now. Both calls end the process.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    // When an option is repeated, value() gives the last one.
    const QString device = parser.value(deviceOption);
    if (device != u"phone" && device != u"tablet")
        fail(QStringLiteral("--device takes phone or tablet, not \"%1\"").arg(device));
    Device::setIdiom(device == u"tablet" ? Device::Idiom::tablet : Device::Idiom::phone);

    LaunchOptions options;
    options.storeFile = parser.value(storeOption);
    options.resourceDirectory = parser.value(resourcesOption);
    options.appearance = parser.value(appearanceOption);
    // Empty means the option was not given, and "--appearance=" is treated the same way.
    if (!options.appearance.isEmpty() && options.appearance != u"light"
        && options.appearance != u"dark")
        fail(QStringLiteral("--appearance takes light or dark, not \"%1\"").arg(options.appearance));
    options.reduceMotion = parser.isSet(reduceMotionOption);
    options.ads = parser.value(adsOption);
    if (options.ads != u"offline" && options.ads != u"demo")
        fail(QStringLiteral("--ads takes offline or demo, not \"%1\"").arg(options.ads));
    options.language = parser.value(languageOption);
    // Tests isSet() rather than emptiness, so "--language=" is refused, while leaving the option
    // out keeps the empty string that stands for the language chosen in the settings. Codes match
    // exactly: "DE" is refused.
    if (parser.isSet(languageOption) && !Language::isKnown(options.language))
        fail(QStringLiteral("--language takes en, de, es or fr, not \"%1\"").arg(options.language));
    options.quiet = parser.isSet(quietOption);
    options.exitAfterFirstFrame = parser.isSet(firstFrameOption);
    options.party = parser.isSet(partyOption);
    bool portRead = false;
    // toInt() gives 0 for text it cannot read, and 0 is a valid choice here, so the flag has to be
    // checked too: "abc" fails by the flag, "70000" by the range.
    const int port = parser.value(partyPortOption).toInt(&portRead);
    if (!portRead || port < 0 || port > 65535)
        fail(QStringLiteral("--party-port takes a port from 0 to 65535, not \"%1\"").arg(parser.value(partyPortOption)));
    options.partyPort = port;
    if (options.quiet)
        setDebugLogQuiet(true);
    // An empty path leaves the store's own default alone, and likewise for the resource directory
    // below.
    if (!options.storeFile.isEmpty())
        UserDefaults::setStandardFilePath(options.storeFile);
    if (!options.resourceDirectory.isEmpty())
        Bundle::setMainResourceDirectory(options.resourceDirectory);
    return options;
}
