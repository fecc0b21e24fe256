#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The game's resources (question files and sounds), looked up by name and type
// in one resource directory.
class Bundle
{
public:
    explicit Bundle(QString resourceDirectory);

    // The bank the running game plays: --resources DIR when given, else
    // resources/ beside the executable, else the installed share folder.
    static const Bundle& main();
    static void setMainResourceDirectory(const QString& directory);
    static QString defaultResourceDirectory();
    // The question bank the running game plays, in the language it speaks:
    // resources/<language>/ (same file names and ids) where the shipped
    // resources have a bank in that language, else the English bank in the
    // resources themselves. A bank named by --resources plays as it is.
    static Bundle mainBank();
    // The folder of the bank in `language` under `resourceDirectory`, when it holds one.
    static std::optional<QString> languageBankDirectory(const QString& resourceDirectory, const QString& language);

    // The path of "{name}.{type}" when that file exists. Names and types are
    // plain file names: anything that would leave the directory gives nothing.
    std::optional<QString> pathForResource(const QString& name, const QString& type) const;
    std::optional<QUrl> urlForResource(const QString& name, const QString& type) const;

    const QString& resourceDirectory() const { return m_resourceDirectory; }

private:
    QString m_resourceDirectory;
};
