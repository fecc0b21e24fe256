/*
 * Chooses which language a joining phone's page is shown in and builds the JSON of texts for it.
 * languageFor settles the language from the browser's header and the host's own, and json then
 * looks up each table entry in that language's catalogue. Both tables are marked under the context
 * "PartyPage", which translated has to name as well for a lookup to succeed. The catalogue is
 * loaded for the one json call and is not installed in the application, so a phone can read a
 * different language from the host's screen. Wherever a translation is missing, the English source
 * text takes its place.
 */
#include "PartyPageTexts.h"

#include "Language.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// One table row. The text is at once the English wording and the key of the catalogue lookup, so
// rewording it loses its translations until the catalogues carry the new wording.
struct PageText
{
    const char* key;
    const char* text;
};

// Every text the page shows or has read out, by the key the page finds it
// under. The page carries the English ones too, for a host that sends none.
constexpr PageText pageTexts[] = {
    {"title", QT_TRANSLATE_NOOP("PartyPage", "Trivora Party")},
    {"joinTitle", QT_TRANSLATE_NOOP("PartyPage", "Join the quiz")},
    {"roomCode", QT_TRANSLATE_NOOP("PartyPage", "Room code")},
    {"yourName", QT_TRANSLATE_NOOP("PartyPage", "Your name")},
    {"join", QT_TRANSLATE_NOOP("PartyPage", "Join")},
    {"youreIn", QT_TRANSLATE_NOOP("PartyPage", "You're in!")},
    {"waitingForHost", QT_TRANSLATE_NOOP("PartyPage", "Waiting for the host to start.")},
    {"answerLocked", QT_TRANSLATE_NOOP("PartyPage", "Answer locked in")},
    {"partyOver", QT_TRANSLATE_NOOP("PartyPage", "The party is over")},
    {"who", QT_TRANSLATE_NOOP("PartyPage", "%1 · room %2")},
    {"questionOf", QT_TRANSLATE_NOOP("PartyPage", "Question %1 of %2")},
    {"placeOf", QT_TRANSLATE_NOOP("PartyPage", "Place %1 of %2")},
    {"timeUp", QT_TRANSLATE_NOOP("PartyPage", "Time's up")},
    {"right", QT_TRANSLATE_NOOP("PartyPage", "Right!")},
    {"wrong", QT_TRANSLATE_NOOP("PartyPage", "Wrong")},
    {"theAnswer", QT_TRANSLATE_NOOP("PartyPage", "The answer: %1")},
    {"finalSpoken", QT_TRANSLATE_NOOP("PartyPage", "The party is over. %1 with %2.")},
    {"removedTitle", QT_TRANSLATE_NOOP("PartyPage", "You were removed")},
    {"removedText", QT_TRANSLATE_NOOP("PartyPage", "The host removed you from the party.")},
    {"endedTitle", QT_TRANSLATE_NOOP("PartyPage", "The party has ended")},
    {"endedText", QT_TRANSLATE_NOOP("PartyPage", "Thanks for playing!")},
    {"somethingWrong", QT_TRANSLATE_NOOP("PartyPage", "Something went wrong.")},
    {"roomCodeLetters", QT_TRANSLATE_NOOP("PartyPage", "The room code has 4 letters.")},
    {"typeAName", QT_TRANSLATE_NOOP("PartyPage", "Type a name.")},
    // What the host answers a page that cannot do what it asked, by its code.
    {"error.rate-limited", QT_TRANSLATE_NOOP("PartyPage", "Too many messages: wait a moment.")},
    {"error.wrong-room", QT_TRANSLATE_NOOP("PartyPage", "There is no room with that code here.")},
    {"error.room-full", QT_TRANSLATE_NOOP("PartyPage", "The room is full.")},
    {"error.room-closed", QT_TRANSLATE_NOOP("PartyPage", "The room takes no more players.")},
    {"error.name-taken", QT_TRANSLATE_NOOP("PartyPage", "That name is taken: choose another.")},
    {"error.late", QT_TRANSLATE_NOOP("PartyPage", "Time was up: the answer earns nothing.")},
    {"error.already-answered", QT_TRANSLATE_NOOP("PartyPage", "Your answer is locked in already.")},
};

// Counted texts: the page picks the form by the language's rule.
constexpr PageText pagePlurals[] = {
    {"players", QT_TRANSLATE_N_NOOP("PartyPage", "%n player(s)")},
    {"secondsLeft", QT_TRANSLATE_N_NOOP("PartyPage", "%n second(s) left")},
    {"points", QT_TRANSLATE_N_NOOP("PartyPage", "%n point(s)")},
    {"plusPoints", QT_TRANSLATE_N_NOOP("PartyPage", "+%n point(s)")},
    {"plusPointsSpoken", QT_TRANSLATE_N_NOOP("PartyPage", "Plus %n point(s)")},
    {"pointsInAll", QT_TRANSLATE_N_NOOP("PartyPage", "%n point(s) in all")},
};

// The catalogue of `language`; English's holds only its plural forms.
std::unique_ptr<QTranslator> catalogueOf(const QString& language)
{
    // The ":/" path reads from the resources built into the program. A failed load gives null,
    // which translated accepts and answers with the English text.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/trivora/i18n/trivora_") + language + QStringLiteral(".qm")))
        return nullptr;
    return translator;
}

// An `n` of -1 means the text has no count; otherwise it selects the plural form. QTranslator only
// picks the form and leaves "%n" standing, unlike tr(), which is why the replacement below still
// finds it. Without a catalogue, "%n point(s)" comes out as "%1 point(s)".
QString translated(const QTranslator* catalogue, const char* text, int n = -1)
{
    QString result = catalogue ? catalogue->translate("PartyPage", text, nullptr, n) : QString();
    if (result.isEmpty())
        result = QString::fromUtf8(text);
    // The page fills in its own numbers: %n is %1 there.
    result.replace(QStringLiteral("%n"), QStringLiteral("%1"));
    return result;
}

} // namespace

namespace PartyPageTexts {

QString languageFor(const QByteArray& acceptLanguage, const QString& hostLanguage)
{
    // "de-CH, fr;q=0.8, *;q=0.1": each range with its weight, the first
    // of the heaviest the game speaks.
    struct Range
    {
        QString code;
        double weight;
        qsizetype order;
    };
    QList<Range> ranges;
    const QList<QByteArray> parts = acceptLanguage.split(',');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // split gives at least one field even for an empty part, so first() below is valid for an
        // empty header too.
        const QList<QByteArray> fields = parts.at(i).split(';');
        const QString tag = QString::fromLatin1(fields.first().trimmed()).toLower();
        // A range that states no weight counts as 1, the heaviest.
        double weight = 1;
        for (qsizetype f = 1; f < fields.size(); ++f) {
            const QByteArray field = fields.at(f).trimmed();
            if (field.startsWith("q=")) {
                bool ok = false;
                // A weight that is not a number becomes 0, which drops the range below instead of
                // letting it win.
                weight = field.mid(2).toDouble(&ok);
                if (!ok)
                    weight = 0;
            }
        }
        // Only the primary subtag is compared: "de-CH" was lowered to "de-ch" and gives "de". A
        // weight of 0 means the browser refuses that language, so such a range is left out.
        const QString code = tag.section(u'-', 0, 0);
        if (weight > 0 && Language::isKnown(code))
            ranges.append({code, weight, i});
    }
    // The host's language is checked as well, so the result is a known code or "en".
    if (ranges.isEmpty())
        return Language::isKnown(hostLanguage) ? hostLanguage : QStringLiteral("en");
    // Stable, so that ranges of equal weight keep the browser's order. With all three known,
    // "fr;q=0.8, de, es" sorts to de, es, fr and gives "de".
    std::stable_sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.weight > b.weight; });
    return ranges.first().code;
}

// An unknown language falls back to English, and the "language" field reports the code really
// used, not the one asked for.
QByteArray json(const QString& language)
{
    const QString code = Language::isKnown(language) ? language : QStringLiteral("en");
    const std::unique_ptr<QTranslator> catalogue = catalogueOf(code);
    // English plain texts come straight from the table, since the English catalogue has nothing
    // for them. Plurals go through the catalogue in English too, because the table's "(s)" wording
    // is only a source text.
    QJsonObject texts;
    for (const PageText& text : pageTexts)
        texts.insert(QLatin1String(text.key), code == u"en" ? QString::fromUtf8(text.text) : translated(catalogue.get(), text.text));
    // The counts 1 and 2 serve as samples that draw out the two forms. Their order is fixed: the
    // page expects the singular first and the other form second.
    QJsonObject plurals;
    for (const PageText& text : pagePlurals)
        plurals.insert(QLatin1String(text.key),
                       QJsonArray{translated(catalogue.get(), text.text, 1), translated(catalogue.get(), text.text, 2)});
    return QJsonDocument(QJsonObject{{QStringLiteral("language"), code},
                                     {QStringLiteral("texts"), texts},
                                     {QStringLiteral("plurals"), plurals}})
        .toJson(QJsonDocument::Compact);
}

} // namespace PartyPageTexts
