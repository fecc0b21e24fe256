// The players' page of a party in the language a phone asks for: which
// language that is, and the page's texts in it with their plural forms.
#include "Language.h"
#include "PartyPageTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {
// Text that does not parse as a JSON object gives an empty object here, so the lookups that follow
// find empty strings and the comparisons fail instead of crashing.
QJsonObject textsIn(const QString& language)
{
    return QJsonDocument::fromJson(PartyPageTexts::json(language)).object();
}

// "%1", "%2": the places the page fills in.
QStringList placesOf(const QString& text)
{
    // One digit after the percent sign, so a place is numbered from "%0" to "%9". The pattern is
    // compiled once and shared by the calls.
    static const QRegularExpression place(QStringLiteral("%\\d"));
    QStringList places;
    for (auto it = place.globalMatch(text); it.hasNext();)
        places.append(it.next().captured());
    // Sorted, because a translation may put "%2" before "%1" without being wrong. Repeats stay in
    // the list: a text that uses "%1" twice does not match one that uses it once.
    places.sort();
    return places;
}
} // namespace

class TestPartyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLanguageAskedFor_data()
    {
        QTest::addColumn<QByteArray>("acceptLanguage");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("page");
        QTest::newRow("a country's Spanish") << QByteArray("es-MX,es;q=0.9,en;q=0.5") << "de" << "es";
        // The weight decides, not the place in the list: German at 0.8 beats French at 0.4 though
        // French is written first.
        QTest::newRow("the heaviest first") << QByteArray("fr;q=0.4, de;q=0.8") << "en" << "de";
        QTest::newRow("in order where equal") << QByteArray("fr, de") << "es" << "fr";
        // Portuguese and Japanese outrank French here, yet the page exists in neither, so French
        // at 0.5 is taken before the host's German is considered.
        QTest::newRow("past the languages the game lacks") << QByteArray("pt-BR, ja;q=0.9, fr;q=0.5") << "de" << "fr";
        QTest::newRow("none the game speaks: the host's") << QByteArray("pt-BR, ja") << "de" << "de";
        QTest::newRow("nothing asked: the host's") << QByteArray() << "fr" << "fr";
        QTest::newRow("any language: the host's") << QByteArray("*") << "es" << "es";
        // A weight of zero rules German out, while English at only 0.1 still counts as asked for
        // and wins over the host's Spanish.
        QTest::newRow("refused with q=0") << QByteArray("de;q=0, en;q=0.1") << "es" << "en";
        QTest::newRow("English asked") << QByteArray("en-GB") << "de" << "en";
        // The part after the slashes is a language the game has, but the code as a whole is not,
        // so the answer is the host's.
        QTest::newRow("a code that is no language") << QByteArray("../es") << "fr" << "fr";
    }
    void theLanguageAskedFor()
    {
        QFETCH(QByteArray, acceptLanguage);
        QFETCH(QString, host);
        QFETCH(QString, page);
        QCOMPARE(PartyPageTexts::languageFor(acceptLanguage, host), page);
    }

    // Every language has every text, with the places of the English one.
    void everyTextInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The rows come from the codes the game itself lists, so a language added there is tested
        // without a change here.
        for (const QString& code : Language::codes())
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextInEveryLanguage()
    {
        QFETCH(QString, language);
        const QJsonObject english = textsIn(QStringLiteral("en"));
        const QJsonObject page = textsIn(language);
        // The page names the language it is in, which shows an answer given in some other language
        // before the texts are compared.
        QCOMPARE(page.value(QStringLiteral("language")).toString(), language);
        const QJsonObject texts = page.value(QStringLiteral("texts")).toObject();
        const QJsonObject englishTexts = english.value(QStringLiteral("texts")).toObject();
        // QJsonObject returns its keys sorted, so the order in the JSON plays no part. A key too
        // many fails as surely as a missing one.
        QCOMPARE(texts.keys(), englishTexts.keys());
        for (const QString& key : texts.keys()) {
            const QString text = texts.value(key).toString();
            QVERIFY2(!text.isEmpty(), qPrintable(key));
            QVERIFY2(placesOf(text) == placesOf(englishTexts.value(key).toString()), qPrintable(key + QStringLiteral(": ") + text));
            // Only the title may be the same as in English. A translation that happens to equal
            // the English text fails here too.
            if (language != u"en" && key != u"title")
                QVERIFY2(text != englishTexts.value(key).toString(), qPrintable(key + QStringLiteral(" is English: ") + text));
        }
        const QJsonObject plurals = page.value(QStringLiteral("plurals")).toObject();
        QCOMPARE(plurals.keys(), english.value(QStringLiteral("plurals")).toObject().keys());
        for (const QString& key : plurals.keys()) {
            const QJsonArray forms = plurals.value(key).toArray();
            // Two forms in a fixed order: the one for a single thing first, the one for several
            // after it, as "%1 point" and "%1 points".
            QCOMPARE(forms.size(), 2);
            for (const QJsonValue& form : forms) {
                // The number has to stand in each form exactly once; a form with the number
                // written out as a word fails.
                QVERIFY2(placesOf(form.toString()) == QStringList{QStringLiteral("%1")}, qPrintable(key));
                // A bracket would be a form left undecided, in the manner of "point(s)".
                QVERIFY2(!form.toString().contains(u'('), qPrintable(key + QStringLiteral(": ") + form.toString()));
            }
        }
    }

    void theTextsReadInTheirLanguage()
    {
        const QJsonObject english = textsIn(QStringLiteral("en"));
        QCOMPARE(english.value(QStringLiteral("texts")).toObject().value(QStringLiteral("join")).toString(),
                 QStringLiteral("Join"));
        QCOMPARE(english.value(QStringLiteral("plurals")).toObject().value(QStringLiteral("points")).toArray(),
                 (QJsonArray{QStringLiteral("%1 point"), QStringLiteral("%1 points")}));
        const QJsonObject spanish = textsIn(QStringLiteral("es"));
        QCOMPARE(spanish.value(QStringLiteral("texts")).toObject().value(QStringLiteral("join")).toString(),
                 QStringLiteral("Unirse"));
        QCOMPARE(spanish.value(QStringLiteral("plurals")).toObject().value(QStringLiteral("secondsLeft")).toArray(),
                 (QJsonArray{QStringLiteral("queda %1 segundo"), QStringLiteral("quedan %1 segundos")}));
        const QJsonObject german = textsIn(QStringLiteral("de"));
        QCOMPARE(german.value(QStringLiteral("texts")).toObject().value(QStringLiteral("error.room-full")).toString(),
                 QStringLiteral("Der Raum ist voll."));
        // Whatever the host speaks: the page's language is its own.
        Language::instance()->use(QStringLiteral("fr"));
        // The application now speaks French and the page is asked for in German, so "Mitmachen"
        // can only come from the argument.
        QCOMPARE(textsIn(QStringLiteral("de")).value(QStringLiteral("texts")).toObject().value(QStringLiteral("join")).toString(),
                 QStringLiteral("Mitmachen"));
        // The language belongs to one shared instance, so it is put back for whatever runs next in
        // this process.
        Language::instance()->use(QStringLiteral("en"));
    }
};

// No window is opened, so the test runs on a plain core application without a display.
QTEST_GUILESS_MAIN(TestPartyPage)
#include "tst_partypage.moc"
