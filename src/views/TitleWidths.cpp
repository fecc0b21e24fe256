/*
 * Lays a text out as one unwrapped line and reads its widths off that line, two of them as
 * distances between cursor positions. The setters store and announce a value at once, but
 * measuring waits for componentComplete. After that each real change of text or font measures
 * again, and widthsChanged follows when a width differs.
 */
#include "TitleWidths.h"

#include <QTextLayout>
#include <QTextOption>

namespace {

// The first of the longest words (counted in characters), as [start, end).
std::pair<qsizetype, qsizetype> longestWordIn(const QString& text)
{
    std::pair<qsizetype, qsizetype> longest{0, 0};
    qsizetype start = 0;
    // Runs one step past the last character, so the end of the text closes the last word as a
    // space would.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        // Strictly longer, so the first of equals stays: in "tic tac" [0, 3) is kept over [4, 7).
        // Two spaces in a row give length 0 and never win.
        if (i - start > longest.second - longest.first)
            longest = {start, i};
        start = i + 1;
    }
    return longest;
}

qsizetype trailingSpaceCount(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count).isSpace())
        ++count;
    return count;
}

} // namespace

TitleWidths::TitleWidths(QObject* parent)
    : QObject(parent)
{
}

void TitleWidths::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    remeasure();
}

void TitleWidths::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    Q_EMIT fontChanged();
    remeasure();
}

void TitleWidths::componentComplete()
{
    m_complete = true;
    remeasure();
}

void TitleWidths::remeasure()
{
    // While the title is being made its text and font arrive one by one:
    // only the finished pair is measured.
    if (!m_complete)
        return;
    const Widths widths = measure(m_text, m_font);
    if (widths == m_widths)
        return;
    m_widths = widths;
    Q_EMIT widthsChanged();
}

TitleWidths::Widths TitleWidths::measure(const QString& text, const QFont& font)
{
    if (text.isEmpty())
        return {};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();

    const auto [wordStart, wordEnd] = longestWordIn(text);
    const qsizetype trailing = trailingSpaceCount(text);
    Widths widths;
    widths.whole = line.horizontalAdvance();
    widths.longestWord = line.cursorToX(static_cast<int>(wordEnd)) - line.cursorToX(static_cast<int>(wordStart));
    // For "Play" and two spaces this is x(6) - x(4); without trailing spaces both positions are
    // the same and the width is 0.
    widths.trailingSpace = line.cursorToX(static_cast<int>(text.size()))
                           - line.cursorToX(static_cast<int>(text.size() - trailing));
    return widths;
}
