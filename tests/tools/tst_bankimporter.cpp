/*
 * Checks the import of trivia questions from two source formats into a bank folder, from parsing
 * bytes in memory up to running the command line tool. The parsing tests feed bytes to readSource
 * and compare the ImportResult it fills; the folder tests call importFiles on a temporary
 * directory and then look at what is on disk, since a refused or failed import must leave it as it
 * was. The good path goes further and reads the written bank back through the decoder, the bank
 * checker and QuestionManager. Qt Test runs a test once per row of the function of the same name
 * ending in _data.
 */
#include "BankChecker.h"
#include "BankFiles.h"
#include "BankImporter.h"
#include "Bundle.h"
#include "HostileSounds.h"
#include "QuestionDecoder.h"
#include "QuestionManager.h"
#include "UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The macro comes from the build and must expand to a quoted string, because QStringLiteral
// accepts nothing but a literal.
const QString fixtures = QStringLiteral(TRIVORA_IMPORT_FIXTURES);

QString fixture(const QString& name)
{
    return fixtures + u'/' + name;
}

// One question as a test row expects it after import. Rows fill it with braces, so the field order
// matters: swapping two strings would still compile and compare the wrong things. The index in
// correct is zero-based and points into options as reordered by the import, not as listed in the
// source.
struct Expected
{
    QString category;
    QString text;
    QStringList options;
    int correct;
    QString difficulty;
};

// Reads one written file back with the same decoder the round trip test uses. A file that can't be
// opened and one that fails to decode both give an empty list, so a caller looping over the result
// must check separately that the file exists and that the expected number of questions came out.
QList<Question> bankFile(const QString& directory, const QString& name)
{
    QFile file(directory + u'/' + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const DecodedQuestions decoded = decodeQuestions(file.readAll());
    return decoded.ok ? decoded.questions : QList<Question>{};
}

// A small source made here: `count` questions of one category whose right
// answer is always listed first.
QByteArray sameAnswerFirst(int count)
{
    // Each question is a #Q line, a ^ line repeating the text of the right answer, lettered
    // options and a blank line. One arg call replaces every %1, so with i = 2 the right answer
    // reads "Right 2" and the others "Wrong a2", "Wrong b2" and "Wrong c2"; the number ties an
    // answer to its question.
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("#Q Question %1?\n^ Right %1\nA Right %1\nB Wrong a%1\nC Wrong b%1\nD Wrong c%1\n\n")
                    .arg(i)
                    .toUtf8();
    return text;
}
} // namespace

// Both types are used as test data columns, which store values through Qt's meta type system. The
// macro has to stand outside any namespace and after the full definition of the type.
Q_DECLARE_METATYPE(ImportFormat)
Q_DECLARE_METATYPE(Expected)

class TestBankImporter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEachFormat_data()
    {
        QTest::addColumn<ImportFormat>("format");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("counts"); // read, imported, no right answer, repeated, incomplete
        QTest::addColumn<QList<Expected>>("questions");

        // The three files go into one result in this order, so the questions are expected in file
        // order. The counts add up: 9 read = 6 imported + 1 without a right answer + 1 with
        // repeated options + 1 incomplete. video-games maps to entertainment, and knitting, which
        // has no category of its own, to general. The staff question keeps its numbers ascending,
        // which puts the right answer 5 at index 2.
        QTest::newRow("OpenTriviaQA: categories from file names, CRLF and Latin-1 text")
            << ImportFormat::openTriviaQA
            << QStringList{QStringLiteral("music.txt"), QStringLiteral("video-games.txt"), QStringLiteral("knitting.txt")}
            << QList<int>{9, 6, 1, 1, 1}
            << QList<Expected>{
                   {QStringLiteral("music"), QStringLiteral("Which instrument has 88 keys in its standard modern form?"),
                    {QStringLiteral("Piano"), QStringLiteral("Organ"), QStringLiteral("Harpsichord"), QStringLiteral("Accordion")}, 0, {}},
                   {QStringLiteral("music"), QStringLiteral("True or false: A violin has four strings."),
                    {QStringLiteral("True"), QStringLiteral("False")}, 0, {}},
                   {QStringLiteral("music"), QStringLiteral("How many lines does a musical staff have?"),
                    {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}, 2, {}},
                   {QStringLiteral("entertainment"), QStringLiteral("Which studio made the game with the plumber named Mario?"),
                    {QStringLiteral("Nintendo"), QStringLiteral("Sega"), QStringLiteral("Atari")}, 0, {}},
                   {QStringLiteral("entertainment"), QStringLiteral("Which caf\u00e9 chain uses a green siren logo?"),
                    {QStringLiteral("Costa"), QStringLiteral("Starbucks"), QStringLiteral("Nero"), QStringLiteral("Tim Hortons")}, 1, {}},
                   {QStringLiteral("general"), QStringLiteral("Which knot is used to join two ropes of equal thickness?"),
                    {QStringLiteral("Reef knot"), QStringLiteral("Bowline"), QStringLiteral("Clove hitch"), QStringLiteral("Sheepshank")}, 0, {}},
               };
        // Here 7 read = 5 imported + 1 without a right answer + 1 with repeated options. The
        // volleyball options are numbers and come out ascending, so 6 is right at index 1, while
        // the other four questions, each the first of its category, have the right answer at index
        // 0. The knitting question expects no difficulty at all.
        QTest::newRow("Open Trivia DB: entities decoded, both types, difficulty kept")
            << ImportFormat::openTdb << QStringList{QStringLiteral("opentdb.json")} << QList<int>{7, 5, 1, 1, 0}
            << QList<Expected>{
                   {QStringLiteral("literature"), QStringLiteral("Who wrote \"The Hobbit\"?"),
                    {QStringLiteral("J. R. R. Tolkien"), QStringLiteral("C. S. Lewis"), QStringLiteral("Terry Pratchett"),
                     QStringLiteral("Ursula K. Le Guin")}, 0, QStringLiteral("easy")},
                   {QStringLiteral("science"), QStringLiteral("True or false: Water boils at 100 \u00b0C at sea level."),
                    {QStringLiteral("True"), QStringLiteral("False")}, 0, QStringLiteral("medium")},
                   {QStringLiteral("geography"), QStringLiteral("Which city's name means \u201cgood airs\u201d?"),
                    {QStringLiteral("Buenos Aires"), QStringLiteral("Montevideo"), QStringLiteral("Asunci\u00f3n"), QStringLiteral("Santiago")},
                    0, QStringLiteral("hard")},
                   {QStringLiteral("sports"), QStringLiteral("How many players does a volleyball team have on court?"),
                    {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("9"), QStringLiteral("11")}, 1, QStringLiteral("easy")},
                   {QStringLiteral("general"), QStringLiteral("Which tool holds the loops while knitting?"),
                    {QStringLiteral("Needle"), QStringLiteral("Hook"), QStringLiteral("Thimble"), QStringLiteral("Bobbin")}, 0, QString()},
               };
    }
    // Calls readSource once per file on the same result, so questions and counts pile up across
    // files and total() sums over all of them. The name passed along is the bare file name, from
    // which the OpenTriviaQA rows get their category.
    void readsEachFormat()
    {
        QFETCH(ImportFormat, format);
        QFETCH(QStringList, files);
        QFETCH(QList<int>, counts);
        QFETCH(QList<Expected>, questions);
        ImportResult result;
        for (const QString& name : files) {
            QFile file(fixture(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            readSource(format, name, file.readAll(), result);
        }
        QVERIFY(result.ok());
        const ImportCounts total = result.total();
        // The parentheses around the list keep the commas inside its braces from being taken as
        // separators of macro arguments.
        QCOMPARE((QList<int>{total.read, total.imported, total.noRightAnswer, total.duplicateOptions, total.incomplete}),
                 counts);
        // Comparing the sizes first ends the test on a mismatch, so at(i) below can't run past the
        // end of the imported list.
        QCOMPARE(result.questions.size(), questions.size());
        for (qsizetype i = 0; i < questions.size(); ++i) {
            const ImportedQuestion& got = result.questions.at(i);
            const Expected& want = questions.at(i);
            QCOMPARE(got.category, want.category);
            QCOMPARE(got.questionText, want.text);
            QCOMPARE(got.options, want.options);
            QCOMPARE(got.correctAnswerIndex, want.correct);
            QCOMPARE(got.difficulty, want.difficulty);
            QCOMPARE(got.explanation, QString());
        }
    }

    // The source lists every right answer first, so leaving the order alone would give index 0
    // eight times. The expected cycle 0, 1, 2, 3 repeats after four questions, the number of
    // options each one has.
    void rightAnswersSpreadOverThePositions()
    {
        ImportResult result;
        readSource(ImportFormat::openTriviaQA, QStringLiteral("history"), sameAnswerFirst(8), result);
        QList<int> positions;
        for (const ImportedQuestion& q : std::as_const(result.questions)) {
            positions.append(q.correctAnswerIndex);
            // Checks that the index moved together with the answer. For "Question 3?", mid(9)
            // drops "Question ", chopped(1) drops the question mark, and the rest becomes "Right
            // 3", which must be the option the index points at.
            QCOMPARE(q.options.at(q.correctAnswerIndex), q.questionText.mid(9).chopped(1).prepend(QStringLiteral("Right ")));
        }
        QCOMPARE(positions, (QList<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    }

    // A source in Spanish: its true/false questions worded in Spanish, its
    // numbers (decimal commas) in ascending order.
    void readsASourceInItsLanguage()
    {
        ImportResult result;
        readSource(ImportFormat::openTriviaQA, QStringLiteral("science"),
                   QStringLiteral("#Q El Sol es una estrella.\n^ Verdadero\nA Verdadero\nB Falso\n\n"
                                  "#Q Verdadero o falso: la Luna es una estrella.\n^ Falso\nA Falso\nB Verdadero\n\n"
                                  "#Q ¿Cuánto mide?\n^ 2,75 m\nA 12,25 m\nB 2,75 m\nC 1,5 m\n")
                       .toUtf8(),
                   result, BankLanguage::of(QStringLiteral("es")));
        // The first statement has no true/false wording and gets the Spanish prefix. The second
        // already begins with it and must not get it twice; its source lists Falso first, yet the
        // expected index is 1, because Verdadero goes first.
        QCOMPARE(result.questions.size(), 3);
        QCOMPARE(result.questions.at(0).questionText, QStringLiteral("Verdadero o falso: El Sol es una estrella."));
        QCOMPARE(result.questions.at(0).options, (QStringList{QStringLiteral("Verdadero"), QStringLiteral("Falso")}));
        QCOMPARE(result.questions.at(0).correctAnswerIndex, 0);
        QCOMPARE(result.questions.at(1).questionText, QStringLiteral("Verdadero o falso: la Luna es una estrella."));
        QCOMPARE(result.questions.at(1).correctAnswerIndex, 1);
        // Ordering by value gives 1,5 then 2,75 then 12,25, while ordering as text would put 12,25
        // before 2,75. The right answer is the middle one in the source as well as in the sorted
        // list, so the option list is what proves the sort.
        QCOMPARE(result.questions.at(2).options,
                 (QStringList{QStringLiteral("1,5 m"), QStringLiteral("2,75 m"), QStringLiteral("12,25 m")}));
        QCOMPARE(result.questions.at(2).correctAnswerIndex, 1);
    }

    void decodesHtmlEntities_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes and apostrophes") << QStringLiteral("&quot;Hi&quot; &#039;you&#39; &apos;") << QStringLiteral("\"Hi\" 'you' '");
        // Decoding is a single pass: &amp;amp; becomes &amp; and stays that way. Decoding the
        // output again would turn it into a bare ampersand and change text that meant to show an
        // entity.
        QTest::newRow("ampersand once") << QStringLiteral("A &amp;amp; B") << QStringLiteral("A &amp; B");
        QTest::newRow("accents") << QStringLiteral("Pok&eacute;mon, &Uuml;ber, &ntilde;") << QStringLiteral("Pok\u00e9mon, \u00dcber, \u00f1");
        QTest::newRow("typography") << QStringLiteral("&ldquo;a&rdquo; &ndash; &hellip;") << QStringLiteral("\u201ca\u201d \u2013 \u2026");
        QTest::newRow("greek") << QStringLiteral("&pi; &Omega; &sigmaf;") << QStringLiteral("\u03c0 \u03a9 \u03c2");
        QTest::newRow("hexadecimal") << QStringLiteral("&#x201C;&#X41;") << QStringLiteral("\u201cA");
        // 1114112 is hexadecimal 110000, one past the last Unicode code point 10FFFF, so the
        // replacement character stands in for it.
        QTest::newRow("beyond Unicode") << QStringLiteral("&#1114112;") << QStringLiteral("\ufffd");
        // D800 is half of a UTF-16 surrogate pair and no character by itself. It gets the same
        // replacement character, which keeps the resulting string valid.
        QTest::newRow("a lone surrogate") << QStringLiteral("&#xD800;") << QStringLiteral("\ufffd");
        // An ampersand that begins no known entity is ordinary text, so this row and the next
        // expect the input back unchanged.
        QTest::newRow("unknown name") << QStringLiteral("&bogus; & x") << QStringLiteral("&bogus; & x");
        QTest::newRow("no semicolon") << QStringLiteral("AT&T rocks") << QStringLiteral("AT&T rocks");
    }
    void decodesHtmlEntities()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(decodeHtmlEntities(html), text);
    }

    void mapsCategories_data()
    {
        QTest::addColumn<ImportFormat>("format");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("category");
        QTest::newRow("opentdb books") << ImportFormat::openTdb << QStringLiteral("Entertainment: Books") << QStringLiteral("literature");
        QTest::newRow("opentdb music") << ImportFormat::openTdb << QStringLiteral("Entertainment: Music") << QStringLiteral("music");
        QTest::newRow("opentdb computers") << ImportFormat::openTdb << QStringLiteral("Science: Computers") << QStringLiteral("science");
        QTest::newRow("opentdb case and spaces") << ImportFormat::openTdb << QStringLiteral(" sports ") << QStringLiteral("sports");
        // A category missing from the table falls back to general instead of dropping the
        // question; the last row expects the same for the other format.
        QTest::newRow("opentdb unknown") << ImportFormat::openTdb << QStringLiteral("Cooking") << QStringLiteral("general");
        QTest::newRow("opentriviaqa movies") << ImportFormat::openTriviaQA << QStringLiteral("movies") << QStringLiteral("entertainment");
        QTest::newRow("opentriviaqa world") << ImportFormat::openTriviaQA << QStringLiteral("world") << QStringLiteral("geography");
        QTest::newRow("opentriviaqa unknown") << ImportFormat::openTriviaQA << QStringLiteral("misc") << QStringLiteral("general");
    }
    void mapsCategories()
    {
        QFETCH(ImportFormat, format);
        QFETCH(QString, source);
        QFETCH(QString, category);
        QCOMPARE(mapCategory(format, source), category);
        // Beyond the one mapping of the row, goes through the format's whole table, so an entry
        // added with a misspelled target category fails here even if no row names it.
        for (const auto& [name, key] : categoryTable(format))
            QVERIFY2(isKnownCategory(key), qPrintable(name));
    }

    // The written folder is a bank the game plays: nine files, sounds beside
    // them, unique ids, and every question in its category.
    void writesABankTheGamePlays()
    {
        // Declared first and therefore destroyed last: the folder is removed after the store,
        // bundle and manager that use paths inside it are gone.
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("bank"));
        const QString sounds = work.filePath(QStringLiteral("sounds"));
        QDir().mkpath(sounds);
        for (const char* name : {"correct_answer.mp3", "wrong_answer.wav"}) {
            QFile sound(sounds + u'/' + QLatin1String(name));
            QVERIFY(sound.open(QIODevice::WriteOnly));
            sound.write("sound");
        }
        // A file in the sounds folder that is not a sound. It must be neither copied nor reported
        // in copied, because a stray JSON file in the output would sit among the bank's own files.
        QFile(sounds + QStringLiteral("/notes.json")).open(QIODevice::WriteOnly);
        QStringList copied;
        const ImportResult result = importFiles(
            ImportFormat::openTriviaQA,
            {fixture(QStringLiteral("music.txt")), fixture(QStringLiteral("video-games.txt")), fixture(QStringLiteral("knitting.txt"))},
            out, sounds, &copied);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(copied, (QStringList{QStringLiteral("correct_answer.mp3"), QStringLiteral("wrong_answer.wav")}));
        QVERIFY(QFile::exists(out + QStringLiteral("/wrong_answer.wav")));
        QVERIFY(!QFile::exists(out + QStringLiteral("/notes.json")));

        // Shared by all the files of the bank, so an id used in two different categories is caught
        // as well as one repeated within a file.
        QSet<qint64> ids;
        for (const QString& name : QStringList{mainQuestionFile()} + categoryQuestionFiles()) {
            // Needed before the loop, since bankFile gives an empty list for a missing file and
            // the inner checks would then pass without running.
            QVERIFY2(QFile::exists(out + u'/' + name + QStringLiteral(".json")), qPrintable(name));
            for (const Question& q : bankFile(out, name)) {
                QCOMPARE(q.category, name);
                QVERIFY(!ids.contains(q.id));
                ids.insert(q.id);
                QVERIFY2(q.id > 9999, "far from the shipped bank's ids");
            }
        }
        // Six matches the imported count of the same three sources in readsEachFormat, and shows
        // that the loop above did see the questions: 3 in music, 2 in entertainment and 1 in
        // general.
        QCOMPARE(ids.size(), 6);
        QCOMPARE(bankFile(out, QStringLiteral("music")).first().id, qint64(70000001));

        const BankReport report = checkBank(out);
        QVERIFY(report.isClean());
        QCOMPARE(report.questionCount, 6);

        // The last step loads the folder the way the game does, through a Bundle and a
        // QuestionManager. The store lives in the temporary folder too, which keeps the test away
        // from real saved data.
        UserDefaults store(work.filePath(QStringLiteral("store.dat")));
        const Bundle bundle(out);
        QuestionManager manager(store, bundle);
        QCOMPARE(manager.questionCount(QStringLiteral("music")), qint64(3));
        QCOMPARE(manager.questionCount(QStringLiteral("entertainment")), qint64(2));
        QCOMPARE(manager.questionCount(QStringLiteral("general")), qint64(1));
    }

    // One bank file is enough to refuse the whole folder, even though history.json is just one of
    // the names an import writes. The test checks that science.json was not added beside it and
    // that the old bytes are unchanged.
    void neverWritesOverABank()
    {
        QTemporaryDir out;
        QFile existing(out.filePath(QStringLiteral("history.json")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("[1]");
        // Closing flushes the bytes to disk before the import looks at the folder, and lets the
        // same QFile be opened again for reading below.
        existing.close();
        const ImportResult result =
            importFiles(ImportFormat::openTdb, {fixture(QStringLiteral("opentdb.json"))}, out.path(), QString());
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QStringLiteral("already holds a bank (history.json)")), qPrintable(result.error));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("science.json"))));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("[1]"));
    }

    // --out must be a new name or an empty folder: anything in it (a sound
    // of the player's own, a link to somewhere else, a file of any kind) is
    // left as it is and nothing is written, there or through a link.
    // A sound the game would leave silent stops the import, named with the
    // reason, and nothing is written.
    void aSoundTheGameWouldNotPlayIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("200 MB, sparse") << QStringLiteral("wrong_answer.wav") << QStringLiteral("larger than 32 MB");
        QTest::newRow("hours at 1 kHz") << QStringLiteral("hint_taken.wav") << QStringLiteral("longer than 30 seconds");
        QTest::newRow("free-format MP3") << QStringLiteral("correct_answer.mp3") << QStringLiteral("free-format MP3");
    }

    void aSoundTheGameWouldNotPlayIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("bank"));
        const QString sounds = work.filePath(QStringLiteral("sounds"));
        QVERIFY(QDir().mkpath(sounds));
        const QString path = sounds + u'/' + name;
        // The name column also picks the bad content: wrong_answer.wav gets the sparse wave, any
        // other .wav the long one and an .mp3 the free-format data. A new row with another name
        // needs a look at this choice.
        if (name == QLatin1String("wrong_answer.wav"))
            QVERIFY(HostileSounds::writeSparseWave(path));
        else
            QVERIFY(HostileSounds::writeFile(path, name.endsWith(QLatin1String(".mp3")) ? HostileSounds::freeFormatMp3()
                                                                                       : HostileSounds::longWave()));
        const ImportResult result = importFiles(ImportFormat::openTriviaQA, {fixture(QStringLiteral("music.txt"))},
                                                out, sounds, nullptr);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QStringLiteral("the sound %1 would stay silent in the game").arg(name)),
                 qPrintable(result.error));
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        // The music source itself is good, so the sound alone must stop the import. The output
        // folder must not exist, and the listing below shows that no temporary folder stayed
        // beside it.
        QVERIFY(!QFileInfo::exists(out));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{QStringLiteral("sounds")}));
    }

    // The held column says what to put in the output folder: a link: or folder: prefix picks the
    // kind and the rest is the name, while no prefix means a plain file. A name that belongs to a
    // bank file gives the "already holds a bank" message, even for a dangling link; other names
    // give "is not empty".
    void aFolderHoldingAnythingIsRefused_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("error");
        QTest::newRow("a sound") << QStringLiteral("wrong_answer.wav") << QStringLiteral("is not empty (it holds wrong_answer.wav)");
        QTest::newRow("a dangling link") << QStringLiteral("link:science.json") << QStringLiteral("already holds a bank (science.json)");
        QTest::newRow("a link to a folder") << QStringLiteral("link:sounds") << QStringLiteral("is not empty (it holds sounds)");
        QTest::newRow("a hidden file") << QStringLiteral(".notes") << QStringLiteral("is not empty (it holds .notes)");
        QTest::newRow("a folder") << QStringLiteral("folder:correct_answer.mp3") << QStringLiteral("is not empty (it holds correct_answer.mp3)");
    }
    void aFolderHoldingAnythingIsRefused()
    {
        QFETCH(QString, held);
        QFETCH(QString, error);
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("bank"));
        const QString sounds = work.filePath(QStringLiteral("sounds"));
        QVERIFY(QDir().mkpath(out));
        QVERIFY(QDir().mkpath(sounds));
        for (const char* name : {"correct_answer.mp3", "wrong_answer.wav"}) {
            QFile sound(sounds + u'/' + QLatin1String(name));
            QVERIFY(sound.open(QIODevice::WriteOnly));
            sound.write("shipped sound");
        }
        // Never created, so a link to it dangles. If the import wrote through that link, this path
        // would come into being, which is checked after the import.
        const QString outside = work.filePath(QStringLiteral("outside"));
        // Takes the part after the last colon, or the whole string when there is none:
        // "link:science.json" gives science.json and ".notes" stays .notes.
        const QString name = held.section(u':', -1);
        if (held.startsWith(QStringLiteral("link:"))) {
            QVERIFY(QFile::link(name == u"sounds" ? sounds : outside, out + u'/' + name));
        } else if (held.startsWith(QStringLiteral("folder:"))) {
            QVERIFY(QDir().mkpath(out + u'/' + name));
            // Puts a file inside, so the folder in the way is not an empty one that could be
            // removed or replaced without loss.
            QFile(out + u'/' + name + QStringLiteral("/keep")).open(QIODevice::WriteOnly);
        } else {
            QFile mine(out + u'/' + name);
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("mine");
        }
        // Hidden is needed to list .notes, and System to list the dangling link, which Qt
        // otherwise leaves out. Without them the comparison after the import could not notice that
        // those entries had vanished.
        const QStringList before = QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const ImportResult result =
            importFiles(ImportFormat::openTdb, {fixture(QStringLiteral("opentdb.json"))}, out, sounds);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!QFileInfo(outside).isSymLink());
        // In the row with a link to the sounds folder, writing through the link would land on
        // these source files, so their content is compared and not just their presence.
        for (const char* name : {"correct_answer.mp3", "wrong_answer.wav"}) {
            QFile sound(sounds + u'/' + QLatin1String(name));
            QVERIFY(sound.open(QIODevice::ReadOnly));
            QCOMPARE(sound.readAll(), QByteArray("shipped sound"));
        }
        // The held sound has the same name as one in the sounds folder, so a copy could replace it
        // without changing the listing. Reading the bytes back tells "mine" from "shipped sound".
        if (name == u"wrong_answer.wav") {
            QFile mine(out + u'/' + name);
            QVERIFY(mine.open(QIODevice::ReadOnly));
            QCOMPARE(mine.readAll(), QByteArray("mine"));
        }
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("bank"), QStringLiteral("sounds")}));
    }

    // --out itself a link: refused, the folder it names untouched.
    void anOutThatIsALinkIsRefused()
    {
        QTemporaryDir work;
        const QString real = work.filePath(QStringLiteral("real"));
        QVERIFY(QDir().mkpath(real));
        const QString out = work.filePath(QStringLiteral("bank"));
        // The link points at an existing empty folder, which would be accepted if named directly.
        // The refusal therefore comes from the link itself and not from what the folder holds.
        QVERIFY(QFile::link(real, out));
        const ImportResult result =
            importFiles(ImportFormat::openTdb, {fixture(QStringLiteral("opentdb.json"))}, out, QString());
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(QStringLiteral("is a link")), qPrintable(result.error));
        QCOMPARE(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A write failing at any file (a full disk) leaves nothing: no file in
    // --out, no temporary folder beside it; an empty --out stays empty and
    // a new import then works.
    void aFailedWriteLeavesNothing_data()
    {
        QTest::addColumn<int>("failingFile");
        QTest::addColumn<bool>("outExists");
        QTest::newRow("first file, new folder") << 0 << false;
        QTest::newRow("fourth file, empty folder") << 3 << true;
        // Files are counted from zero in the order they are written. The nine bank files take 0 to
        // 8, so 9 is the first sound, and the failure comes when the whole bank has already been
        // written.
        QTest::newRow("a sound") << 9 << false;
    }
    void aFailedWriteLeavesNothing()
    {
        QFETCH(int, failingFile);
        QFETCH(bool, outExists);
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("bank"));
        const QString sounds = work.filePath(QStringLiteral("sounds"));
        QVERIFY(QDir().mkpath(sounds));
        QFile sound(sounds + QStringLiteral("/correct_answer.mp3"));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write("sound");
        sound.close();
        if (outExists)
            QVERIFY(QDir().mkpath(out));
        // Arms a failure that outlives this call, as it is state of the importer and not of the
        // result.
        failImportWritesForTesting(failingFile);
        const ImportResult failed =
            importFiles(ImportFormat::openTdb, {fixture(QStringLiteral("opentdb.json"))}, out, sounds);
        // Disarmed before the first check on the result, because a failing QVERIFY returns from
        // the function at once and would leave the failure armed for the tests that follow.
        failImportWritesForTesting(-1);
        QVERIFY(!failed.ok());
        QVERIFY2(failed.error.contains(QStringLiteral("No space left on device")), qPrintable(failed.error));
        QVERIFY(formatImport(failed, {}).endsWith(QStringLiteral("nothing written\n")));
        // A folder that was there before must survive the failure, and one that was not must not
        // appear.
        QCOMPARE(QDir(out).exists(), outExists);
        if (outExists)
            QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 outExists ? (QStringList{QStringLiteral("bank"), QStringLiteral("sounds")})
                           : QStringList{QStringLiteral("sounds")});

        // Repeats the import into the same place. Anything left by the failed run would make the
        // folder count as not empty and refuse this one.
        QStringList copied;
        const ImportResult again =
            importFiles(ImportFormat::openTdb, {fixture(QStringLiteral("opentdb.json"))}, out, sounds, &copied);
        QVERIFY2(again.ok(), qPrintable(again.error));
        QCOMPARE(copied, QStringList{QStringLiteral("correct_answer.mp3")});
        QVERIFY(checkBank(out).isClean());
    }

    void aBrokenSourceWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("not JSON") << QByteArray("{\"results\": [") << QStringLiteral("not valid JSON");
        QTest::newRow("no results") << QByteArray("{\"response_code\": 1}") << QStringLiteral("no \"results\" array");
        QTest::newRow("an array") << QByteArray("[]") << QStringLiteral("no \"results\" array");
    }
    void aBrokenSourceWritesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir work;
        QFile source(work.filePath(QStringLiteral("in.json")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(bytes);
        source.close();
        const QString out = work.filePath(QStringLiteral("bank"));
        // The good source goes first and the broken one second, so questions have been read by the
        // time the error turns up. One bad file must still stop the whole import, and the error is
        // kept on its own entry, the last in sources.
        const ImportResult result = importFiles(ImportFormat::openTdb,
                                                {fixture(QStringLiteral("opentdb.json")), source.fileName()}, out, QString());
        QVERIFY(!result.ok());
        QVERIFY2(result.sources.last().error.contains(error), qPrintable(result.sources.last().error));
        QVERIFY(!QDir(out).exists());
        QVERIFY(formatImport(result, {}).endsWith(QStringLiteral("nothing written\n")));
    }

    void theFileFormatRoundTrips()
    {
        ImportedQuestion q;
        q.category = QStringLiteral("science");
        // Holds what JSON must escape (quote, backslash, tab, newline and a control character)
        // plus an accented letter and an emoji outside the 16-bit range, which takes two QChars.
        q.questionText = QStringLiteral("Quote \" backslash \\ tab\t line\n control \x01 \u00e9 \U0001F600?");
        q.options = {QStringLiteral("A"), QStringLiteral("B")};
        q.correctAnswerIndex = 1;
        q.difficulty = QStringLiteral("hard");
        // Questions and ids are two lists matched by position, so they need the same length.
        const QByteArray json = bankFileJson({q}, {10000001});
        const DecodedQuestions decoded = decodeQuestions(json);
        QVERIFY(decoded.ok);
        QCOMPARE(decoded.questions.first().questionText, q.questionText);
        QCOMPARE(decoded.questions.first().id, qint64(10000001));
        QCOMPARE(decoded.questions.first().correctAnswerIndex, qint64(1));
        // Looks at the raw text, so it fixes the spacing after the colon as well as the value.
        QVERIFY(json.contains("\"difficulty\": \"hard\""));
        QCOMPARE(bankFileJson({}, {}), QByteArray("[]\n"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        const QString tdb = fixture(QStringLiteral("opentdb.json"));
        // The exit status tells the outcomes apart: 0 for a written bank, 1 for an import that
        // failed and 2 for arguments the tool can't use, such as an unknown format or no files.
        QTest::newRow("opentdb") << QStringList{QStringLiteral("--from"), QStringLiteral("opentdb"), tdb} << 0
                                 << QStringLiteral("all: 7 read, 5 imported; skipped: 1 with no right answer among the "
                                                   "options, 1 with repeated options, 0 incomplete\n");
        QTest::newRow("a file that is not there")
            << QStringList{QStringLiteral("--from"), QStringLiteral("opentriviaqa"), fixture(QStringLiteral("none.txt"))} << 1
            << QStringLiteral("nothing written\n");
        QTest::newRow("unknown format") << QStringList{QStringLiteral("--from"), QStringLiteral("csv"), tdb} << 2 << QString();
        QTest::newRow("no files") << QStringList{QStringLiteral("--from"), QStringLiteral("opentdb")} << 2 << QString();
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QTemporaryDir work;
        QProcess process;
        // Runs the built tool itself, so argument parsing, printed text and exit status are
        // covered together. The row's arguments follow the common options, with the source files
        // last.
        process.start(QStringLiteral(TRIVORA_BANK_TOOL),
                      QStringList{QStringLiteral("import"), QStringLiteral("--out"), work.filePath(QStringLiteral("bank")),
                                  QStringLiteral("--sounds"), work.path()}
                          + arguments);
        // Also false if the tool could not be started, and after ten seconds if it hangs.
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), status);
        QVERIFY2(QString::fromUtf8(process.readAllStandardOutput()).contains(output), qPrintable(output));
        // Ties the status to the disk: the bank must exist after status 0 and must not after any
        // other.
        QCOMPARE(QFile::exists(work.filePath(QStringLiteral("bank/science.json"))), status == 0);
    }
};

// Runs the class with a QCoreApplication and no window system, so the tests work on a machine
// without a display. The moc file is included below because a class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_GUILESS_MAIN(TestBankImporter)
#include "tst_bankimporter.moc"
