#include "Symbols.h"

#include <QHash>

namespace {

// Symbol name -> Material Icons code point (the icon's name in that font).
const QHash<QString, char16_t>& glyphTable()
{
    static const QHash<QString, char16_t> table = {
        {QStringLiteral("atom"), 0xea4b},                  // science
        {QStringLiteral("book.closed.fill"), 0xea3e},      // history_edu
        {QStringLiteral("globe.americas.fill"), 0xe80b},   // public
        {QStringLiteral("globe"), 0xe894},                 // language
        {QStringLiteral("figure.run.circle.fill"), 0xe566}, // directions_run
        {QStringLiteral("film.fill"), 0xe02c},             // movie
        {QStringLiteral("music.note.list"), 0xe03d},       // queue_music
        {QStringLiteral("text.book.closed.fill"), 0xea19}, // menu_book
        {QStringLiteral("questionmark.circle.fill"), 0xe887}, // help
        {QStringLiteral("xmark.circle.fill"), 0xe5c9},     // cancel
        {QStringLiteral("checkmark.circle.fill"), 0xe86c}, // check_circle
        {QStringLiteral("gamecontroller.fill"), 0xea28},   // sports_esports
        {QStringLiteral("heart.fill"), 0xe87d},            // favorite
        {QStringLiteral("bolt.fill"), 0xea0b},             // bolt
        {QStringLiteral("gearshape.fill"), 0xe8b8},        // settings
        {QStringLiteral("envelope"), 0xe0e1},              // mail_outline
        {QStringLiteral("star.fill"), 0xe838},             // star
        {QStringLiteral("apps.iphone"), 0xe5c3},           // apps
        {QStringLiteral("chart.bar.fill"), 0xe26b},        // bar_chart (statistics)
        {QStringLiteral("person.3.fill"), 0xe7fb},         // people (host a party)
        {QStringLiteral("circle.grid.2x1.fill"), 0xe3d1},  // filter_2 (fifty-fifty)
        {QStringLiteral("repeat.circle.fill"), 0xe040},    // repeat (double dip)
        {QStringLiteral("person.circle.fill"), 0xe853},    // account_circle (expert)
        {QStringLiteral("arrow.right"), 0xe5c8},           // arrow_forward
        {QStringLiteral("arrow.counterclockwise"), 0xe042}, // replay (review mistakes, reset progress)
        {QStringLiteral("speaker.slash.fill"), 0xe04f},    // volume_off
        {QStringLiteral("speaker.wave.1.fill"), 0xe04d},   // volume_down
        {QStringLiteral("speaker.wave.3.fill"), 0xe050},   // volume_up
    };
    return table;
}

} // namespace

QString Symbols::glyph(const QString& name)
{
    const auto found = glyphTable().constFind(name);
    return found == glyphTable().constEnd() ? QString() : QString(QChar(found.value()));
}

QStringList Symbols::knownNames()
{
    QStringList names = glyphTable().keys();
    names.sort();
    return names;
}
