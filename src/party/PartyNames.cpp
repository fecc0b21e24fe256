/*
 * Turns what a player typed into the name the room keeps, and makes room codes and player tokens
 * from the system's random source. clean drops unwanted characters before it trims and measures,
 * so a name made only of control characters ends as none.
 */
#include "PartyNames.h"

#include "PartyProtocol.h"

#include <QRandomGenerator>
#include <QTextBoundaryFinder>

namespace {
bool isBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isRemoved(char32_t c)
{
    // Tab and newline are control characters and vanish without leaving a space: "a", tab, "b"
    // becomes "ab". The zero-width joiner is a format character and stays, which keeps joined
    // emoji whole.
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph || category == QChar::Other_Surrogate
           || category == QChar::Other_NotAssigned || isBidiControl(c) || c == 0xFEFF;
}

constexpr char roomLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
} // namespace

std::optional<QString> PartyNames::clean(const QString& typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const char32_t c : typed.toUcs4()) {
        if (isRemoved(c))
            continue;
        if (QChar::requiresSurrogates(c)) {
            kept.append(QChar(QChar::highSurrogate(c)));
            kept.append(QChar(QChar::lowSurrogate(c)));
        } else {
            kept.append(QChar(char16_t(c)));
        }
    }
    kept = kept.simplified();
    if (kept.isEmpty() || kept.size() > PartyLimits::nameUnits)
        return std::nullopt;
    // One visible character can carry many combining marks, so the limit on units above is needed
    // beside this count.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, kept);
    int count = 0;
    while (graphemes.toNextBoundary() != -1)
        ++count;
    if (count > PartyLimits::nameCharacters)
        return std::nullopt;
    return kept;
}

QString PartyNames::key(const QString& name)
{
    return name.toCaseFolded();
}

bool PartyCodes::isRoomCodeLetter(QChar c)
{
    for (const char letter : roomLetters)
        if (letter != 0 && c == QLatin1Char(letter))
            return true;
    return false;
}

QString PartyCodes::makeRoomCode()
{
    // Leaves out the closing null: the index runs from 0 to 23.
    constexpr int letters = sizeof(roomLetters) - 1;
    QString code;
    for (int i = 0; i < 4; ++i)
        code.append(QLatin1Char(roomLetters[QRandomGenerator::system()->bounded(letters)]));
    return code;
}

QString PartyCodes::makeToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString token;
    // Padding to 8 digits keeps the length at 32: 0x1f becomes 0000001f.
    for (const quint32 word : words)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return token;
}
