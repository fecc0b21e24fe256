/*
 * Reduces each answer option to a value and a shape, so that options can be compared by number
 * when nothing but their numbers differs. numericValues passes every option through numericOption
 * and keeps the values while the shapes agree. A BankLanguage, built from a code or a folder name,
 * supplies the separators and year endings for this reading.
 */
#include "NumericOptions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

struct NumericOption
{
    QString shape; // the text with each number replaced by '#'
    double value = 0;
};

bool isMinus(QChar c)
{
    return c == u'-' || c == QChar(0x2212);
}

std::optional<NumericOption> numericOption(const QString& text, const BankLanguage& language)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    NumericOption option;
    bool found = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text.at(i);
        // A minus is a sign only at the start or after a space or "(", so "1914-1918" keeps its
        // hyphen and gets the shape "#-#". A sign stays out of the shape, which lets "-5" and "5"
        // match.
        const bool signedNumber = isMinus(c) && i + 1 < size && text.at(i + 1).isDigit()
                                  && (i == 0 || text.at(i - 1).isSpace() || text.at(i - 1) == u'(');
        if (!c.isDigit() && !signedNumber) {
            option.shape += c;
            ++i;
            continue;
        }
        const bool negative = signedNumber;
        if (signedNumber)
            ++i;
        QString digits;
        auto takeDigits = [&] {
            while (i < size && text.at(i).isDigit())
                digits += QChar(u'0' + text.at(i).digitValue()), ++i;
        };
        takeDigits();
        // Thousands groups: ",ddd" (English), ".ddd" or " ddd" (German,
        // Spanish, French) not followed by another digit.
        while (i + 3 < size && language.groupSeparators.contains(text.at(i)) && text.at(i + 1).isDigit()
               && text.at(i + 2).isDigit() && text.at(i + 3).isDigit()
               && (i + 4 >= size || !text.at(i + 4).isDigit())) {
            // The condition rules out a fourth digit, so each pass takes exactly three:
            // "1,234,567" becomes 1234567 in two passes.
            ++i;
            takeDigits();
        }
        if (i + 1 < size && text.at(i) == language.decimalSeparator && text.at(i + 1).isDigit()) {
            digits += u'.';
            ++i;
            takeDigits();
        }
        // Later numbers only add a '#' to the shape: "12 yards (11 m)" gives 12 and "# yards (#
        // m)".
        if (!found)
            option.value = (negative ? -1 : 1) * digits.toDouble();
        found = true;
        option.shape += u'#';
    }
    if (!found)
        return std::nullopt;
    // "44 BC" has the shape "# BC" and becomes -44, so 49 BC (-49) sorts before it.
    const QString trimmed = option.shape.trimmed();
    if (std::any_of(language.beforeChrist.cbegin(), language.beforeChrist.cend(),
                    [&](const QString& ending) { return trimmed.endsWith(ending); }))
        option.value = -option.value;
    return option;
}

} // namespace

BankLanguage BankLanguage::of(const QString& code)
{
    BankLanguage language;
    // English and unknown codes keep the defaults of the struct, including the code "en".
    if (code != u"de" && code != u"es" && code != u"fr")
        return language;
    language.code = code;
    language.decimalSeparator = u',';
    language.groupSeparators = QStringLiteral(". \u00A0\u202F");
    if (code == u"de") {
        language.beforeChrist = {QStringLiteral(" v. Chr."), QStringLiteral(" v.Chr."), QStringLiteral(" v. u. Z.")};
        language.trueWord = QStringLiteral("Wahr");
        language.falseWord = QStringLiteral("Falsch");
        language.trueOrFalsePrefix = QStringLiteral("Wahr oder falsch: ");
    } else if (code == u"es") {
        language.beforeChrist = {QStringLiteral(" a. C."), QStringLiteral(" a.C."), QStringLiteral(" a. e. c.")};
        language.trueWord = QStringLiteral("Verdadero");
        language.falseWord = QStringLiteral("Falso");
        language.trueOrFalsePrefix = QStringLiteral("Verdadero o falso: ");
    } else {
        language.beforeChrist = {QStringLiteral(" av. J.-C."), QStringLiteral(" av. J.-C"), QStringLiteral(" av. n. è.")};
        language.trueWord = QStringLiteral("Vrai");
        language.falseWord = QStringLiteral("Faux");
        // French sets a space that does not break before the colon.
        language.trueOrFalsePrefix = QStringLiteral("Vrai ou faux\u00A0: ");
    }
    return language;
}

BankLanguage BankLanguage::ofDirectory(const QString& directory)
{
    // Without cleanPath a trailing slash, as in "resources/es/", would leave an empty file name
    // and so select English.
    return of(QFileInfo(QDir::cleanPath(directory)).fileName());
}

std::optional<QList<double>> numericValues(const QStringList& options, const BankLanguage& language)
{
    QList<double> values;
    QString shape;
    for (const QString& text : options) {
        const auto option = numericOption(text.trimmed(), language);
        // The first option has no shape to match and sets the one for the rest; a single mismatch
        // rejects the whole list.
        if (!option || (!values.isEmpty() && option->shape != shape))
            return std::nullopt;
        shape = option->shape;
        values.append(option->value);
    }
    if (values.size() < 2)
        return std::nullopt;
    return values;
}
