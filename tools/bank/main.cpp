// trivora-bank: tells a content author what is wrong with a question bank
// before it ships, and how its questions are spread; turns community question
// sets into a bank the game plays.
#include "BankChecker.h"
#include "BankImporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// Returns the exit code 2 so that callers can write "return usage()"; 1 stays reserved for a bank
// or an import that failed.
int usage()
{
    std::fputs("usage: trivora-bank check [--strict] [--language en|de|es|fr] [DIR]\n"
               "       trivora-bank stats [--language en|de|es|fr] [DIR]\n"
               "       trivora-bank import --from opentriviaqa|opentdb --out DIR [--sounds DIR]\n"
               "                           [--language en|de|es|fr] FILE...\n"
               "DIR is a resource directory holding questions.json and the eight category files\n"
               "(default: resources). check exits 0 when the bank is clean, 1 when it has errors;\n"
               "with --strict, warnings count as errors. The bank's language (its numbers, years\n"
               "and true/false wording) is --language, else the folder's name when it is de, es\n"
               "or fr (resources/es), else English.\n"
               "import writes a new bank into the --out folder (a new name or an empty folder) and\n"
               "copies the sounds of --sounds (default: the game's own resources) beside it; it\n"
               "exits 1 when a file cannot be read or the bank cannot be written. Its questions are\n"
               "read in --language, else in the language of the --out folder's name, else English.\n",
               stderr);
    return 2;
}

// Writes UTF-8 whatever the locale, by length rather than up to a terminating null.
void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// The shipped resources, found the way the game finds them.
QString defaultSoundDirectory()
{
    // Needs the QCoreApplication that main creates before it dispatches any command.
    const QString applicationDir = QCoreApplication::applicationDirPath();
    const QString besideExecutable = applicationDir + QStringLiteral("/resources");
    if (QFileInfo(besideExecutable).isDir())
        return besideExecutable;
    // Returned without checking that it exists. For a program in /usr/bin it is
    // /usr/share/trivora/resources.
    return QDir::cleanPath(applicationDir + QStringLiteral("/../share/trivora/resources"));
}

// Takes its own copy of the arguments after the command word and consumes it from the front, so
// options and files may come in any order. When an option is repeated, the last value wins.
int import(QStringList arguments)
{
    QString from;
    QString out;
    QString sounds = defaultSoundDirectory();
    QString language;
    QStringList files;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == u"--from" || argument == u"--out" || argument == u"--sounds" || argument == u"--language") {
            // The conditional below yields a reference to the chosen variable, so one takeFirst
            // fills whichever option was named. It needs an argument to be left, hence this check.
            if (arguments.isEmpty())
                return usage();
            (argument == u"--from"       ? from
             : argument == u"--out"      ? out
             : argument == u"--language" ? language
                                         : sounds) = arguments.takeFirst();
        } else if (argument.startsWith(u'-')) {
            // A file whose name begins with a dash has to be given with a path, such as
            // "./-set.txt".
            return usage();
        } else {
            files.append(argument);
        }
    }
    // These three have no default, unlike the sounds and the language.
    if ((from != u"opentriviaqa" && from != u"opentdb") || out.isEmpty() || files.isEmpty())
        return usage();
    if (!language.isEmpty() && language != u"en" && language != u"de" && language != u"es" && language != u"fr")
        return usage();
    QStringList copied;
    // An explicit --language wins over the folder name: "--out banks/es" reads Spanish by itself,
    // but English with "--language en". The copied list is handed to importFiles here and goes
    // into the summary afterwards.
    const ImportResult result =
        importFiles(from == u"opentdb" ? ImportFormat::openTdb : ImportFormat::openTriviaQA, files,
                    out, sounds, &copied,
                    language.isEmpty() ? BankLanguage::ofDirectory(out) : BankLanguage::of(language));
    // Printed before the result is judged, so a failed import gets its summary too.
    print(formatImport(result, copied));
    return result.ok() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString command = arguments.takeFirst();
    // Branches off before the parsing below, which allows one folder at most, while import takes a
    // list of files.
    if (command == u"import")
        return import(arguments);
    if (command != u"check" && command != u"stats")
        return usage();
    // Removed for check only. After stats the flag stays in the list, where the test for leftover
    // arguments turns it into a usage error.
    const bool strict = command == u"check" && arguments.removeAll(QStringLiteral("--strict")) > 0;
    QString language;
    // The option is taken out together with its value, so that at most DIR remains. A second
    // --language is left over and rejected further down, whereas import accepts repeats.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language")); at >= 0) {
        if (at + 1 >= arguments.size())
            return usage();
        language = arguments.at(at + 1);
        arguments.remove(at, 2);
        if (language != u"en" && language != u"de" && language != u"es" && language != u"fr")
            return usage();
    }
    if (arguments.size() > 1 || (!arguments.isEmpty() && arguments.first().startsWith(u'-')))
        return usage();
    const QString directory = arguments.value(0, QStringLiteral("resources"));
    // Tested before checkBank runs, and given the code 2 so that a mistyped folder is not mistaken
    // for a bank with errors.
    if (!QFileInfo(directory).isDir()) {
        std::fprintf(stderr, "trivora-bank: %s is not a directory\n", qPrintable(directory));
        return 2;
    }

    // With no --language the choice is left to checkBank, which gets only the folder.
    const BankReport report = language.isEmpty() ? checkBank(directory)
                                                 : checkBank(directory, BankLanguage::of(language));
    // Statistics exit with 0 whatever the report holds; only check turns its findings into an exit
    // code.
    if (command == u"stats") {
        print(formatStats(report));
        return 0;
    }
    // The same strict flag goes to the text and to the exit code, so both judge warnings by one
    // rule.
    print(formatCheck(report, strict));
    return report.passes(strict) ? 0 : 1;
}
