#pragma once

#include <QByteArray>
#include <QString>

// The texts of the players' page of a party, in one of the game's languages:
// the language a phone's browser asks for first (its Accept-Language) among
// the game's, else the host's. The page carries them as JSON:
// {"language": "de", "texts": {key: text}, "plurals": {key: [one, other]}};
// a "%1" in a text stands for what the page fills in (a name, a number).
namespace PartyPageTexts {
// The game's language that `acceptLanguage` asks for first ("es-MX,es;q=0.9,
// en;q=0.5" asks for Spanish); `hostLanguage` where it asks for none of them.
QString languageFor(const QByteArray& acceptLanguage, const QString& hostLanguage);
// The page's texts in `language` (one of Language::codes()).
QByteArray json(const QString& language);
} // namespace PartyPageTexts
