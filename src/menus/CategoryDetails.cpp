/*
 * Maps a category key to what the menu shows for it. categoryDetails() compares the lower-cased
 * key with the known ones in turn and falls back to a title made by capitalizedKey(). Texts and
 * theme greys are read at each call, so after a change of language the details have to be asked
 * for again.
 */
#include "CategoryDetails.h"

#include "Theme.h"

#include <QCoreApplication>

namespace {
// Each part runs from 0 to 1. The casts allow the table to be written with plain decimals.
QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}
} // namespace

// Lowers the whole key first, then raises letters in place. Only white space starts a new word:
// "SCI-FI quiz" becomes "Sci-fi Quiz".
QString capitalizedKey(const QString& key)
{
    QString result = key.toLower();
    bool startOfWord = true;
    for (QChar& c : result) {
        if (c.isSpace()) {
            // Several spaces in a row just set the flag again, so the next word still gets its
            // capital.
            startOfWord = true;
        } else if (startOfWord) {
            // Raised one character at a time, so the length of the text stays the same while the
            // loop runs over it.
            c = c.toUpper();
            startOfWord = false;
        }
    }
    return result;
}

// Each branch returns exactly two gradient colours, and createCategoryCard() reads both by index:
// a new category must give two as well.
CategoryDetails categoryDetails(const QString& key)
{
    // "Science" and "SCIENCE" find the same entry. The names compared below must therefore be
    // written in lower case, or they would never match.
    const QString lower = key.toLower();
    if (lower == u"science")
        return {QStringLiteral("atom"), QCoreApplication::translate("CategoryDetails", "Science & Technology"),
                QCoreApplication::translate("CategoryDetails", "Explore the wonders of science and nature"),
                {rgb(0.2, 0.6, 1.0), rgb(0.0, 0.4, 0.8)}};
    if (lower == u"history")
        return {QStringLiteral("book.closed.fill"), QCoreApplication::translate("CategoryDetails", "History"),
                QCoreApplication::translate("CategoryDetails", "Journey through time and human civilization"),
                {rgb(0.8, 0.4, 0.2), rgb(0.6, 0.2, 0.0)}};
    if (lower == u"geography")
        return {QStringLiteral("globe.americas.fill"), QCoreApplication::translate("CategoryDetails", "Geography"),
                QCoreApplication::translate("CategoryDetails", "Discover places around the world"),
                {rgb(0.2, 0.8, 0.4), rgb(0.0, 0.6, 0.2)}};
    if (lower == u"general")
        return {QStringLiteral("globe"), QCoreApplication::translate("CategoryDetails", "General Knowledge"),
                QCoreApplication::translate("CategoryDetails", "Challenge yourself with a variety of general topics"),
                {rgb(0.6, 0.2, 0.8), rgb(0.4, 0.0, 0.6)}};
    if (lower == u"sports")
        return {QStringLiteral("figure.run.circle.fill"), QCoreApplication::translate("CategoryDetails", "Sports"),
                QCoreApplication::translate("CategoryDetails", "Challenge your sports expertise"),
                {rgb(1.0, 0.4, 0.2), rgb(0.8, 0.2, 0.0)}};
    if (lower == u"entertainment")
        return {QStringLiteral("film.fill"), QCoreApplication::translate("CategoryDetails", "Entertainment"),
                QCoreApplication::translate("CategoryDetails", "Test your pop culture knowledge"),
                {rgb(0.8, 0.2, 0.6), rgb(0.6, 0.0, 0.4)}};
    if (lower == u"music")
        return {QStringLiteral("music.note.list"), QCoreApplication::translate("CategoryDetails", "Music"),
                QCoreApplication::translate("CategoryDetails", "Challenge yourself with trivia on songs, artists, and instruments"),
                {rgb(0.8, 0.2, 0.2), rgb(0.5, 0.1, 0.1)}};
    if (lower == u"literature")
        return {QStringLiteral("text.book.closed.fill"), QCoreApplication::translate("CategoryDetails", "Literature"),
                QCoreApplication::translate("CategoryDetails", "Test your knowledge of books and authors"),
                {rgb(0.4, 0.4, 0.8), rgb(0.2, 0.2, 0.6)}};
    // The key goes in as it was given, since capitalizedKey() lowers it itself.
    return {QStringLiteral("questionmark.circle.fill"), capitalizedKey(key),
            QCoreApplication::translate("CategoryDetails", "Test your knowledge"),
            {Theme::instance()->systemGray(), Theme::instance()->systemGray2()}};
}
