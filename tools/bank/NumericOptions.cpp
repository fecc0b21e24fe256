#include "NumericOptions.h"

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

std::optional<NumericOption> numericOption(const QString& text)
{
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    NumericOption option;
    bool found = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = text.at(i);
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
        // Thousands groups: ",ddd" not followed by another digit.
        while (i + 3 < size && text.at(i) == u',' && text.at(i + 1).isDigit()
               && text.at(i + 2).isDigit() && text.at(i + 3).isDigit()
               && (i + 4 >= size || !text.at(i + 4).isDigit())) {
            ++i;
            takeDigits();
        }
        if (i + 1 < size && text.at(i) == u'.' && text.at(i + 1).isDigit()) {
            digits += u'.';
            ++i;
            takeDigits();
        }
        if (!found)
            option.value = (negative ? -1 : 1) * digits.toDouble();
        found = true;
        option.shape += u'#';
    }
    if (!found)
        return std::nullopt;
    const QString trimmed = option.shape.trimmed();
    if (trimmed.endsWith(QLatin1String(" BC")) || trimmed.endsWith(QLatin1String(" BCE")))
        option.value = -option.value;
    return option;
}

} // namespace

std::optional<QList<double>> numericValues(const QStringList& options)
{
    QList<double> values;
    QString shape;
    for (const QString& text : options) {
        const auto option = numericOption(text.trimmed());
        if (!option || (!values.isEmpty() && option->shape != shape))
            return std::nullopt;
        shape = option->shape;
        values.append(option->value);
    }
    if (values.size() < 2)
        return std::nullopt;
    return values;
}
