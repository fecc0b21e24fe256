/*
 * Holds the fixed list of question file names, built once on first use and returned by reference.
 */
#include "BankFiles.h"

const QString& mainQuestionFile()
{
    static const QString name = QStringLiteral("questions");
    return name;
}

const QStringList& categoryQuestionFiles()
{
    static const QStringList names = {
        QStringLiteral("science"),   QStringLiteral("sports"),  QStringLiteral("entertainment"),
        QStringLiteral("geography"), QStringLiteral("history"), QStringLiteral("literature"),
        QStringLiteral("music"),     QStringLiteral("general"),
    };
    return names;
}

bool isKnownCategory(const QString& key)
{
    // The match is exact and case-sensitive: "science" is known, "Science" and "questions" are
    // not.
    return categoryQuestionFiles().contains(key);
}
