// The language the game speaks: chosen by code or by the environment, its
// plural forms, its numbers, and the bank in that language where there is one.
#include "BankFixture.h"
#include "BankRead.h"
#include "Bundle.h"
#include "Language.h"
#include "QuestionManager.h"
#include "RoundMessages.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {
// Turns literals into the QStringList that a test column holds; a row must stream exactly the type
// its column was declared with.
QStringList words(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}
} // namespace

// The tests share one Language::instance() and, where a bank is loaded, one shared
// QuestionManager. What a test sets there outlives it unless it is put back.
class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and every data row, also after a failed one, so each starts
    // in English whatever was spoken before.
    void cleanup() { Language::instance()->use(QStringLiteral("en")); }

    void systemLanguageFollowsTheEnvironment_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        // The values stand in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG and the expected code.
        // An empty string plays the part of a variable that is not set.
        QTest::newRow("nothing set") << "" << "" << "" << "" << "en";
        QTest::newRow("LANG German") << "" << "" << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("LANG Austrian German") << "" << "" << "" << "de_AT@euro" << "de";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "fr_CA.UTF-8" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LC_ALL over LC_MESSAGES") << "" << "es_MX.UTF-8" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "es";
        QTest::newRow("LANGUAGE over the locale") << "es:fr" << "" << "" << "de_DE.UTF-8" << "es";
        // LANGUAGE is a list in order of preference. Neither pt_BR nor it is spoken, so the third
        // entry wins, still ahead of the German LANG.
        QTest::newRow("LANGUAGE: first one spoken") << "pt_BR:it:fr" << "" << "" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LANGUAGE: none spoken, the locale's") << "pt:it" << "" << "" << "de_DE.UTF-8" << "de";
        QTest::newRow("a language not spoken") << "" << "" << "" << "pt_PT.UTF-8" << "en";
        // The plain C locale switches LANGUAGE off, while C.UTF-8 further down leaves it in force
        // and speaks English only when LANGUAGE is empty.
        QTest::newRow("C locale ignores LANGUAGE") << "de" << "" << "" << "C" << "en";
        // LC_ALL decides even when it names no language: the result is English, not the French of
        // LANG.
        QTest::newRow("POSIX") << "" << "POSIX" << "" << "fr_FR" << "en";
        QTest::newRow("C.UTF-8 keeps LANGUAGE") << "fr" << "" << "" << "C.UTF-8" << "fr";
        QTest::newRow("C.UTF-8 alone") << "" << "" << "" << "C.UTF-8" << "en";
        QTest::newRow("English") << "" << "" << "" << "en_GB.UTF-8" << "en";
    }
    void systemLanguageFollowsTheEnvironment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        // The lookup is handed in as a function, so the rows never touch the environment of the
        // test process. A name that is not in the hash would give an empty string.
        const QHash<QByteArray, QString> environment{
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        QCOMPARE(Language::systemLanguage([&](const char* name) { return environment.value(name); }), expected);
    }

    void unknownCodesSpeakEnglish()
    {
        // German comes first so that the fall back to English is a real change; from English, a
        // call that ignored "xx" would pass unnoticed. The question text then shows that the
        // translations follow, not just the code returned by current().
        Language::instance()->use(QStringLiteral("de"));
        QCOMPARE(Language::instance()->current(), QStringLiteral("de"));
        Language::instance()->use(QStringLiteral("xx"));
        QCOMPARE(Language::instance()->current(), QStringLiteral("en"));
        QCOMPARE(RoundMessages::questionsText(2), QStringLiteral("2 questions"));
    }

    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        // Both lists run parallel to counts in pluralForms(): entry i is the text for counts[i]. A
        // count added there needs an entry in every row and a higher loop limit.
        QTest::addColumn<QStringList>("questions"); // for 0, 1, 2, 5 and 21
        QTest::addColumn<QStringList>("seconds");
        QTest::newRow("en") << "en"
                            << words({"0 questions", "1 question", "2 questions", "5 questions", "21 questions"})
                            << words({"0 seconds left", "1 second left", "2 seconds left", "5 seconds left",
                                           "21 seconds left"});
        QTest::newRow("de") << "de" << words({"0 Fragen", "1 Frage", "2 Fragen", "5 Fragen", "21 Fragen"})
                            << words({"noch 0 Sekunden", "noch 1 Sekunde", "noch 2 Sekunden", "noch 5 Sekunden",
                                           "noch 21 Sekunden"});
        QTest::newRow("es") << "es"
                            << words({"0 preguntas", "1 pregunta", "2 preguntas", "5 preguntas", "21 preguntas"})
                            << words({"quedan 0 segundos", "queda 1 segundo", "quedan 2 segundos",
                                           "quedan 5 segundos", "quedan 21 segundos"});
        // French counts zero as singular.
        QTest::newRow("fr") << "fr"
                            << words({"0 question", "1 question", "2 questions", "5 questions", "21 questions"})
                            << words({"encore 0 seconde", "encore 1 seconde", "encore 2 secondes",
                                           "encore 5 secondes", "encore 21 secondes"});
    }
    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, seconds);
        Language::instance()->use(language);
        // 0 and 1 sit on either side of the difference between French and the others, and 21 shows
        // that a last digit of 1 does not make a singular in these languages.
        const int counts[] = {0, 1, 2, 5, 21};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(RoundMessages::questionsText(counts[i]), questions.at(i));
            // Context and source must match the catalogue letter by letter. If they do not,
            // translate() returns the source with the number filled in, such as "5 second(s)
            // left", and the comparison fails.
            QCOMPARE(QCoreApplication::translate("QuestionsViewController", "%n second(s) left", nullptr, counts[i]),
                     seconds.at(i));
        }
    }

    void numbersAndPercentages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("big");
        QTest::addColumn<QString>("percent");
        // Four digits stay together; a space that does not break keeps "45 %" whole.
        QTest::newRow("en") << "en" << "1868" << "123,456" << "45%";
        QTest::newRow("de") << "de" << "1868" << "123.456" << QStringLiteral("45\u00A0%");
        QTest::newRow("es") << "es" << "1868" << "123.456" << QStringLiteral("45\u00A0%");
        // French groups digits with the narrow space U+202F but sets U+00A0 before the percent
        // sign. The two look nearly alike in a failure message, so the escapes are what tells them
        // apart.
        QTest::newRow("fr") << "fr" << "1868" << QStringLiteral("123\u202F456") << QStringLiteral("45\u00A0%");
    }
    void numbersAndPercentages()
    {
        QFETCH(QString, language);
        QFETCH(QString, thousands);
        QFETCH(QString, big);
        QFETCH(QString, percent);
        Language::instance()->use(language);
        QCOMPARE(Language::number(1868), thousands);
        QCOMPARE(Language::number(123456), big);
        QCOMPARE(Language::percent(45), percent);
    }

    void aLanguageChangeIsAnnounced()
    {
        // The spy counts from here on. cleanup() left English behind after the test before, so
        // French is a change and the first signal.
        QSignalSpy changed(Language::instance(), &Language::changed);
        Language::instance()->use(QStringLiteral("fr"));
        QCOMPARE(changed.size(), 1);
        Language::instance()->use(QStringLiteral("fr")); // already spoken: nothing to draw again
        QCOMPARE(changed.size(), 1);
        Language::instance()->use(QStringLiteral("en"));
        QCOMPARE(changed.size(), 2);
    }

    // A bank in the player's language, beside the English one; the English
    // bank where the language has none or the folder holds no bank.
    void theBankInTheLanguage()
    {
        BankFixture bank;
        const QString resources = bank.bundle().resourceDirectory();
        // Three cases are laid out under one resource folder: es holds a questions.json, fr is an
        // empty folder, and de has no folder at all.
        QVERIFY(QDir(resources).mkpath(QStringLiteral("es")));
        QFile spanish(resources + QStringLiteral("/es/questions.json"));
        QVERIFY(spanish.open(QIODevice::WriteOnly));
        // An empty list is enough, as the expected result depends on the file being there and not
        // on any question in it.
        spanish.write("[]");
        spanish.close();
        QVERIFY(QDir(resources).mkpath(QStringLiteral("fr"))); // a folder without a bank

        QCOMPARE(Bundle::languageBankDirectory(resources, QStringLiteral("es")), resources + QStringLiteral("/es"));
        QCOMPARE(Bundle::languageBankDirectory(resources, QStringLiteral("fr")), std::nullopt);
        QCOMPARE(Bundle::languageBankDirectory(resources, QStringLiteral("de")), std::nullopt);
        // English has no folder of its own here; its bank is the resource folder itself, so the
        // answer is empty as for a language without a bank.
        QCOMPARE(Bundle::languageBankDirectory(resources, QStringLiteral("en")), std::nullopt);
        // Only the game's languages: a code never names another folder.
        QCOMPARE(Bundle::languageBankDirectory(resources, QStringLiteral("../es")), std::nullopt);
    }

    // Switching to a language with a bank of its own plays that bank, with
    // the same ids, and the answers given so far count in it.
    void anotherLanguagesBankKeepsTheProgress()
    {
        BankFixture bank;
        // Comes before the shared manager is started, so the standard store already points at a
        // file in the fixture's folder when progress is first written.
        UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
        bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1000, 4));
        // The English and the Spanish folder get the same two files, science with four questions
        // and questions with none.
        bank.writeFile(QStringLiteral("questions"), QJsonArray{});
        const QString spanish = bank.bundle().resourceDirectory() + QStringLiteral("/es");
        QVERIFY(QDir().mkpath(spanish));
        QJsonArray preguntas;
        // The ids 1000 to 1003 repeat those of the English file, since progress can carry over
        // only if both banks name their questions alike. Only the wording is replaced, and it is
        // how the checks below tell which bank is being played.
        for (qint64 id = 1000; id < 1004; ++id) {
            QJsonObject q = BankFixture::question(id, QStringLiteral("science"));
            q[QStringLiteral("questionText")] = QStringLiteral("¿Pregunta %1?").arg(id);
            preguntas.append(q);
        }
        // The file is closed when the lambda returns, so each bank file is complete on disk before
        // the switch reads it.
        const auto write = [&spanish](const QString& name, const QJsonArray& questions) {
            QFile file(spanish + u'/' + name + QStringLiteral(".json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(questions).toJson());
        };
        write(QStringLiteral("science"), preguntas);
        write(QStringLiteral("questions"), QJsonArray{});

        // The callable owns a copy of the bundle, so it does not depend on a local variable if it
        // runs later or on another thread.
        QuestionManager::startLoadingShared([english = bank.bundle()] { return readBank(english); });
        QuestionManager& first = QuestionManager::shared();
        // One answered question is the progress the rest of the test follows: the count must be 1
        // here, in the Spanish bank and in the English one again.
        first.setCategory(QStringLiteral("science"), QuizMode::normal);
        first.markQuestionAsAttempted(QStringLiteral("science"), QuizMode::normal);
        QCOMPARE(first.answeredCount(QStringLiteral("science")), 1);
        // Lets pending writes finish before the bank changes, so that the count after the switch
        // cannot hinge on a write still under way.
        UserDefaults::standard().waitForWrites();

        QuestionManager::switchSharedBank(Bundle(spanish));
        // Asks shared() anew instead of using first, which was taken before the switch. This
        // reference likewise is read only up to the next switch.
        const QuestionList& science = QuestionManager::shared().questionsInCategory(QStringLiteral("science"));
        QCOMPARE(science.size(), 4);
        QCOMPARE(science.first().id, 1000);
        QCOMPARE(science.first().questionText, QStringLiteral("¿Pregunta 1000?"));
        QCOMPARE(science.first().correctAnswerIndex, 0);
        QCOMPARE(QuestionManager::shared().answeredCount(QStringLiteral("science")), 1);

        // The same bank again changes nothing; back to English, still one answered.
        const QuestionManager* spanishManager = &QuestionManager::shared();
        // The address shows that the manager is the very same object; an equal but rebuilt one
        // would fail.
        QuestionManager::switchSharedBank(Bundle(spanish));
        QCOMPARE(&QuestionManager::shared(), spanishManager);
        QuestionManager::switchSharedBank(bank.bundle());
        QCOMPARE(QuestionManager::shared().questionsInCategory(QStringLiteral("science")).first().questionText,
                 QStringLiteral("Question 1000?"));
        QCOMPARE(QuestionManager::shared().answeredCount(QStringLiteral("science")), 1);
    }

    // The shipped bank in Spanish, read as the game reads it: every file
    // whole, with the English file's ids in its order, and each question of
    // the same category and level, with as many options and the right one in
    // the same place; its words are its own.
    void theShippedSpanishBankMatchesTheEnglish()
    {
        // Both banks are read in full before anything is compared. The files are matched by
        // position, so their order counts as well as their names.
        const BankRead english = readBank(Bundle(QStringLiteral(TRIVORA_SOURCE_DIR "/resources")));
        const BankRead spanish = readBank(Bundle(QStringLiteral(TRIVORA_SOURCE_DIR "/resources/es")));
        // The sizes are compared before the loops, here for the files and below for the questions,
        // because at() and question() take the index of the English side for both banks.
        QCOMPARE(spanish.files.size(), english.files.size());
        qsizetype questions = 0;
        qsizetype sameText = 0;
        for (qsizetype f = 0; f < english.files.size(); ++f) {
            const BankFileRead& en = english.files.at(f);
            const BankFileRead& es = spanish.files.at(f);
            QCOMPARE(es.name, en.name);
            QCOMPARE(es.outcome, BankFileRead::Outcome::decoded);
            // A file can decode and still have lines left out; the skipped lines themselves become
            // the message of the failure.
            QVERIFY2(es.skippedLines.isEmpty(), qPrintable(es.skippedLines.join(u'\n')));
            QCOMPARE(es.questions.size(), en.questions.size());
            for (qsizetype i = 0; i < en.questions.size(); ++i) {
                const Question a = en.questions.question(i);
                const Question b = es.questions.question(i);
                // Names the file and the English id, so that a failure among thousands of
                // comparisons points at one question. It is a variable because the checks below
                // pass its characters on by pointer.
                const QByteArray where = en.name.toUtf8() + " #" + QByteArray::number(a.id);
                QVERIFY2(b.id == a.id, where.constData());
                QVERIFY2(b.category == a.category, where.constData());
                QVERIFY2(b.difficulty == a.difficulty, where.constData());
                QVERIFY2(b.options.size() == a.options.size(), where.constData());
                // Progress and answers go by id and option index, so a Spanish question with its
                // options in another order would mark the wrong one as right.
                QVERIFY2(b.correctAnswerIndex == a.correctAnswerIndex, where.constData());
                // The comparison adds 1 for a question whose wording equals the English one. The
                // total must stay 0, so a single untranslated question, or one that happens to
                // read the same in both languages, fails the test.
                sameText += b.questionText == a.questionText;
                ++questions;
            }
        }
        // Two banks without files or questions would agree on everything above, so at least one
        // question must have been compared.
        QVERIFY(questions > 0);
        QCOMPARE(sameText, 0);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
