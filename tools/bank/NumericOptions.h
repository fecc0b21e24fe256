#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How a bank's language writes what the checks read: numbers, years before
// Christ and true/false questions. English unless the bank is in one of the
// game's other languages.
struct BankLanguage
{
    QString code = QStringLiteral("en");
    QChar decimalSeparator = u'.';
    // Between groups of three digits: "," in English; ".", a space, a space
    // that does not break or a narrow one in German, Spanish and French.
    QString groupSeparators = QStringLiteral(",");
    // The endings that count a year backwards ("44 BC", "44 a. C.").
    QStringList beforeChrist = {QStringLiteral(" BC"), QStringLiteral(" BCE")};
    QString trueWord = QStringLiteral("True");
    QString falseWord = QStringLiteral("False");
    QString trueOrFalsePrefix = QStringLiteral("True or false: ");

    // The language of `code` (en, de, es, fr); English for any other.
    static BankLanguage of(const QString& code);
    // The language of a bank folder: resources/es is Spanish, any other
    // folder English.
    static BankLanguage ofDirectory(const QString& directory);
};

// An option is numeric when it holds a number; a question's options are
// numeric when each holds one and, numbers aside, they read the same
// ("1868"/"1905", "12 yards (11 m)"/"10 yards (9.15 m)", "44 BC"/"49 BC").
// The first number is the option's value; "BC" at the end counts backwards.
// Numbers are read as `language` writes them ("1,5" is one and a half in
// German, "1.500" fifteen hundred).
// Gives the values of the options in their order, or nothing when they are
// not numeric (fewer than two options, or options that read differently).
std::optional<QList<double>> numericValues(const QStringList& options, const BankLanguage& language = {});
