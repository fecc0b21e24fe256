// The German, Spanish and French catalogues hold every text of the game,
// each finished, with its placeholders and one form per plural form of the
// language; the English one holds every plural text. The texts of the code
// are gathered afresh with lupdate, so a text added without a translation fails.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file. A key read from the code's catalogue and one read from a translated
// catalogue are equal only if context, source and comment all agree.
struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool unfinished = false;
    bool obsolete = false;
    QStringList forms; // one for a plain text, one per plural form otherwise

    // The separator U+001F does not occur in ordinary text, so the parts cannot run together:
    // context "A" with source "BC" and context "AB" with source "C" give different keys.
    QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
};

QString catalogue(const QString& language)
{
    return QStringLiteral(TRIVORA_SOURCE_DIR "/translations/trivora_%1.ts").arg(language);
}

// Reads the file as a stream, in one pass. A file that does not open gives an empty list, and
// broken XML gives the messages completed before the error, with a warning; the callers then
// report the texts they do not find.
QList<Message> readCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // A message is stored at its end tag, when all its children have been read.
        // readElementText() consumes the end tag of its own element, so those never arrive here.
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message")
                messages.append(message);
            continue;
        }
        if (xml.name() == u"name") {
            // The name stands once, ahead of the messages of its context, so it is kept for all of
            // them until the next name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starts from a blank entry: a message without a comment or a type must not inherit
            // those of the one before, and its plural forms must not pile up on the old ones.
            message = Message();
            message.context = context;
            message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            message.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            message.unfinished = type == u"unfinished";
            // Both types mark an entry whose text lupdate no longer found in the code.
            message.obsolete = type == u"obsolete" || type == u"vanished";
            // A plural translation holds numerusform elements instead of text. readElementText()
            // would raise an error on them, so the loop goes on and collects them one by one.
            if (!message.numerus)
                message.forms = {xml.readElementText()};
        } else if (xml.name() == u"numerusform") {
            message.forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The texts the code holds today, gathered by lupdate into a fresh catalogue.
QList<Message> textsOfTheCode()
{
    // Runs lupdate once per process, as the list is static, and the later calls return the same
    // texts. The temporary folder goes when the lambda ends, by which time the catalogue has been
    // read into memory.
    static const QList<Message> texts = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("all.ts"));
        QProcess lupdate;
        // Puts the error output into the same stream, so that the readAll() in the warning shows
        // it too.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(TRIVORA_LUPDATE),
                      {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-extensions"),
                       QStringLiteral("cpp,h,qml"), QStringLiteral(TRIVORA_SOURCE_DIR "/src"), QStringLiteral("-ts"), path});
        // Waits up to two minutes. A failure only warns here; if no catalogue was written, the
        // list stays empty and theCodeHasTexts() fails.
        if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
            qWarning("lupdate failed: %s", lupdate.readAll().constData());
        return readCatalogue(path);
    }();
    return texts;
}

// "%1", "%2", "%n" and "\n" as a set: a translation keeps every one.
QStringList markersOf(const QString& text)
{
    // The last alternative matches a real line break. "%1 of %2" and "%2 von %1" both give "%1",
    // "%2": sorting makes the order in the sentence irrelevant, and dropping duplicates lets a
    // translation repeat a marker.
    static const QRegularExpression marker(QStringLiteral("%(?:\\d+|n)|\\n"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test slots run in the order of their declaration, so this one reports an empty gathering
    // ahead of the others.
    void theCodeHasTexts()
    {
        // Guards every other test here: an empty gathering would pass them all.
        QVERIFY2(textsOfTheCode().size() > 100, "lupdate found too few texts in src/");
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "es", "fr"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QHash<QString, Message> translated;
        for (const Message& message : readCatalogue(catalogue(language)))
            translated.insert(message.key(), message);
        // Problems are gathered and shown together at the end, so one run lists every text that
        // needs work.
        QStringList problems;
        for (const Message& text : textsOfTheCode()) {
            const auto found = translated.constFind(text.key());
            const QString where = text.context + QStringLiteral(": \"") + text.source + u'"';
            if (found == translated.cend()) {
                problems.append(QStringLiteral("missing ") + where);
                continue;
            }
            if (found->unfinished || found->obsolete)
                problems.append(QStringLiteral("unfinished ") + where);
            // German, Spanish and French have two plural forms in Qt's rules.
            const qsizetype forms = text.numerus ? 2 : 1;
            // A plain text with an empty translation still has one form and is caught as empty
            // below; a plural without any form is caught here, as the loop below has nothing to
            // visit.
            if (found->forms.size() != forms)
                problems.append(QStringLiteral("%1 forms instead of %2: ").arg(found->forms.size()).arg(forms) + where);
            for (const QString& form : found->forms) {
                if (form.trimmed().isEmpty()) {
                    problems.append(QStringLiteral("empty ") + where);
                    continue;
                }
                QStringList wanted = markersOf(text.source);
                QStringList have = markersOf(form);
                // A singular may say "one" in words instead of "%n"; every other marker stays.
                if (text.numerus && &form == &found->forms.constFirst()) {
                    // The first form is told by its address, not its words, as both forms may read
                    // alike. "%n" is dropped from both sides, so "one question of %1" and "%n
                    // question of %1" both pass, while losing "%1" does not.
                    wanted.removeAll(QStringLiteral("%n"));
                    have.removeAll(QStringLiteral("%n"));
                }
                if (have != wanted)
                    problems.append(QStringLiteral("markers %1 instead of %2 in \"%3\" for ")
                                        .arg(have.join(u' '), wanted.join(u' '), form)
                                    + where);
            }
        }
        // The other direction: a finished entry whose text has left the code is reported unless
        // lupdate has already marked it. Each call of textsOfTheCode() returns a copy, but QList
        // copies share the data of the static list, so cbegin() and cend() from two calls belong
        // to one array. A function that built a new list per call would break this search.
        for (const Message& message : translated)
            if (!message.obsolete
                && std::none_of(textsOfTheCode().cbegin(), textsOfTheCode().cend(),
                                [&](const Message& text) { return text.key() == message.key(); }))
                problems.append(QStringLiteral("no longer in the code: ") + message.context + QStringLiteral(": \"")
                                + message.source + u'"');
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // English needs only its plural texts: every other text is its own source.
    void englishHasEveryPluralForm()
    {
        QHash<QString, Message> english;
        for (const Message& message : readCatalogue(catalogue(QStringLiteral("en"))))
            english.insert(message.key(), message);
        QStringList problems;
        int plurals = 0;
        for (const Message& text : textsOfTheCode()) {
            if (!text.numerus)
                continue;
            ++plurals;
            // The order of the conditions matters: at(1) is reached only when there are two forms.
            // A plural that still reads "(s)", as in "%n second(s) left", was copied from the
            // source and counts as not written.
            const auto found = english.constFind(text.key());
            if (found == english.cend() || found->unfinished || found->forms.size() != 2
                || found->forms.contains(QString()) || found->forms.at(1).contains(QStringLiteral("(s)")))
                problems.append(text.context + QStringLiteral(": \"") + text.source + u'"');
        }
        // Without a single plural text the loop would skip everything and the test would pass on
        // nothing.
        QVERIFY(plurals > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("English plural forms missing for:\n")
                                                + problems.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
