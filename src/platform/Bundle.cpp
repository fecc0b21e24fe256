/*
 * Chooses the directory the game's resources come from and turns a name and type into the path of
 * an existing file there. main() settles on its directory once, at the first call, while
 * mainBank() decides again on each call and so follows the current language.
 */
#include "Bundle.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& configuredMainDirectory()
{
    static QString directory;
    return directory;
}

// Keeps a joined path inside its directory by refusing separators, dot names and null characters.
// Dots within a longer part are allowed, so "a.b" passes.
bool isPlainFileNamePart(const QString& part)
{
    return !part.isEmpty() && !part.contains(u'/') && !part.contains(u'\\') && part != u".."
           && part != u"." && !part.contains(QChar(0));
}
} // namespace

Bundle::Bundle(QString resourceDirectory)
    : m_resourceDirectory(std::move(resourceDirectory))
{
}

void Bundle::setMainResourceDirectory(const QString& directory)
{
    // Has to happen before the first main(), which copies the directory and does not look again.
    configuredMainDirectory() = directory;
}

QString Bundle::defaultResourceDirectory()
{
    const QString applicationDir = QCoreApplication::applicationDirPath();
    const QString besideExecutable = applicationDir + QStringLiteral("/resources");
    if (QFileInfo(besideExecutable).isDir())
        return besideExecutable;
    // With the program in /usr/bin this gives /usr/share/trivora/resources. It is returned without
    // checking that it exists.
    return QDir::cleanPath(applicationDir + QStringLiteral("/../share/trivora/resources"));
}

const Bundle& Bundle::main()
{
    static const Bundle bundle(configuredMainDirectory().isEmpty() ? defaultResourceDirectory()
                                                                   : configuredMainDirectory());
    return bundle;
}

std::optional<QString> Bundle::languageBankDirectory(const QString& resourceDirectory, const QString& language)
{
    // English is the resources' own bank; only the game's languages have folders.
    if (language == u"en" || !Language::isKnown(language))
        return std::nullopt;
    const QString folder = resourceDirectory + u'/' + language;
    // A language folder counts as a bank only once it holds questions.json; otherwise the caller
    // falls back to main().
    if (!QFileInfo(folder + QStringLiteral("/questions.json")).isFile())
        return std::nullopt;
    return folder;
}

Bundle Bundle::mainBank()
{
    if (!configuredMainDirectory().isEmpty())
        return main();
    if (const auto folder = languageBankDirectory(main().resourceDirectory(), Language::instance()->current()))
        return Bundle(*folder);
    return main();
}

std::optional<QString> Bundle::pathForResource(const QString& name, const QString& type) const
{
    // An empty type is refused as well, so files without an extension cannot be looked up.
    if (!isPlainFileNamePart(name) || !isPlainFileNamePart(type))
        return std::nullopt;
    const QString path = m_resourceDirectory + u'/' + name + u'.' + type;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

std::optional<QUrl> Bundle::urlForResource(const QString& name, const QString& type) const
{
    if (const auto path = pathForResource(name, type))
        return QUrl::fromLocalFile(*path);
    return std::nullopt;
}
