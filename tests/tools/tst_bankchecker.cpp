#include "BankChecker.h"
#include "BankFiles.h"
#include "BankFixture.h"

#include <QProcess>
#include <QTest>

namespace {
QStringList messagesOf(const BankReport& report, BankFinding::Severity severity)
{
    QStringList messages;
    for (const BankFinding& finding : report.findings)
        if (finding.severity == severity)
            messages.append(finding.file + QStringLiteral(": ") + finding.message);
    return messages;
}

QJsonObject question(qint64 id, const QString& category, const QString& text,
                     const QStringList& options, int correct, const QString& explanation)
{
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("category"), category},
                       {QStringLiteral("questionText"), text},
                       {QStringLiteral("options"), QJsonArray::fromStringList(options)},
                       {QStringLiteral("correctAnswerIndex"), correct},
                       {QStringLiteral("explanation"), explanation}};
}

// A complete, clean bank: five questions in each of the nine files.
void writeCleanBank(BankFixture& bank)
{
    bank.writeFile(QStringLiteral("questions"), BankFixture::questions(QStringLiteral("music"), 900, 5));
    qint64 firstId = 1000;
    for (const QString& name : categoryQuestionFiles()) {
        bank.writeFile(name, BankFixture::questions(name, firstId, 5));
        firstId += 1000;
    }
}
} // namespace

class TestBankChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCleanBankHasNoFindings()
    {
        BankFixture bank;
        writeCleanBank(bank);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.findings.isEmpty());
        QCOMPARE(report.questionCount, 45);
        QCOMPARE(report.stats.questionsPerFile.first(), qMakePair(QStringLiteral("questions.json"), 5));
        QVERIFY(report.stats.questionsPerCategory.contains(qMakePair(QStringLiteral("music"), 10)));
        QVERIFY(report.stats.questionsPerCategory.contains(qMakePair(QStringLiteral("science"), 5)));
        QCOMPARE(report.stats.optionCounts, (QList<QPair<int, int>>{{4, 45}}));
        QCOMPARE(report.stats.answerPositions, (QList<QPair<int, int>>{{0, 45}}));
    }

    void findsWhatBreaksPlay_data()
    {
        QTest::addColumn<QJsonObject>("question");
        QTest::addColumn<QString>("error");
        const QJsonObject good = BankFixture::question(1100, QStringLiteral("science"));
        auto with = [&](const char* key, const QJsonValue& value) {
            QJsonObject q = good;
            q.insert(QLatin1String(key), value);
            return q;
        };
        QTest::newRow("answer past the options")
            << with("correctAnswerIndex", 4)
            << QStringLiteral("question 1100 (position 5): correctAnswerIndex 4 is outside the 4 options");
        QTest::newRow("negative answer")
            << with("correctAnswerIndex", -1) << QStringLiteral("correctAnswerIndex -1 is outside");
        QTest::newRow("one option")
            << with("options", QJsonArray{QStringLiteral("Only")})
            << QStringLiteral("has 1 option(s); a question needs at least two");
        QTest::newRow("repeated option")
            << with("options", QJsonArray{QStringLiteral("Mars"), QStringLiteral("Venus"), QStringLiteral("Mars ")})
            << QStringLiteral("option 2 repeats \"Mars\"");
        QTest::newRow("empty option")
            << with("options", QJsonArray{QStringLiteral("Mars"), QStringLiteral("  ")})
            << QStringLiteral("option 1 is empty");
        QTest::newRow("empty question") << with("questionText", QString()) << QStringLiteral("questionText is empty");
        QTest::newRow("id repeated in the file")
            << with("id", 1001) << QStringLiteral("id 1001 is already used earlier in this file (the same category");
        QTest::newRow("id repeated across files")
            << with("id", 902) << QStringLiteral("id 902 is already used in questions.json (category \"music\")");
        QTest::newRow("unknown difficulty")
            << with("difficulty", QStringLiteral("expert"))
            << QStringLiteral("question 1100 (position 5): difficulty must be \"easy\", \"medium\" or "
                              "\"hard\", found \"expert\"");
        QTest::newRow("difficulty in capitals")
            << with("difficulty", QStringLiteral("Easy")) << QStringLiteral("found \"Easy\"");
        QTest::newRow("difficulty as a number") << with("difficulty", 2) << QStringLiteral("found 2");
        QTest::newRow("difficulty null") << with("difficulty", QJsonValue()) << QStringLiteral("found null");
    }
    void findsWhatBreaksPlay()
    {
        QFETCH(QJsonObject, question);
        QFETCH(QString, error);
        BankFixture bank;
        writeCleanBank(bank);
        QJsonArray science = BankFixture::questions(QStringLiteral("science"), 1000, 5);
        science.append(question);
        bank.writeFile(QStringLiteral("science"), science);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        const QStringList errors = messagesOf(report, BankFinding::Severity::error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(error), qPrintable(errors.first()));
        QVERIFY(!report.isClean());
    }

    void warnsWithoutFailing()
    {
        BankFixture bank;
        writeCleanBank(bank);
        QFile::remove(bank.bundle().resourceDirectory() + QStringLiteral("/music.json"));
        bank.writeFile(QStringLiteral("general"), BankFixture::questions(QStringLiteral("Poetry"), 8000, 1));
        bank.writeFile(QStringLiteral("notes"), QByteArray("[]"));
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.isClean());
        QCOMPARE(messagesOf(report, BankFinding::Severity::warning),
                 QStringList({QStringLiteral("music.json: file is missing; the game plays without it"),
                              QStringLiteral("general.json: question 8000 (position 0): category \"Poetry\" is "
                                             "not one of the eight known categories"),
                              QStringLiteral("notes.json: is not one of the nine bank files; the game ignores it")}));
    }

    // Questions added to a clean bank, and the warnings they must raise (none
    // for a row that shows what is not a give-away).
    void warnsOfGiveAways_data()
    {
        QTest::addColumn<QJsonArray>("science");
        QTest::addColumn<QJsonArray>("main");
        QTest::addColumn<QStringList>("warnings");
        const QString s = QStringLiteral("science");
        const QString because = QStringLiteral("Because.");
        auto one = [&](const QString& text, const QStringList& options, int correct = 0,
                       const QString& explanation = QStringLiteral("Because.")) {
            return QJsonArray{question(1100, s, text, options, correct, explanation)};
        };
        auto warning = [](const QString& text) {
            return QStringList{QStringLiteral("science.json: question 1100 (position 5): ") + text};
        };
        const QString unordered = QStringLiteral("numeric options are not in ascending order");

        QTest::newRow("years out of order")
            << one(QStringLiteral("When?"), {QStringLiteral("1905"), QStringLiteral("1868"), QStringLiteral("1889")})
            << QJsonArray{} << warning(unordered);
        QTest::newRow("years in order")
            << one(QStringLiteral("When?"), {QStringLiteral("1853"), QStringLiteral("1868"), QStringLiteral("1889")})
            << QJsonArray{} << QStringList{};
        QTest::newRow("units and thousands out of order")
            << one(QStringLiteral("How far?"), {QStringLiteral("About 30,000 km"), QStringLiteral("About 3,000,000 km"),
                                                QStringLiteral("About 300,000 km")})
            << QJsonArray{} << warning(unordered);
        QTest::newRow("two numbers each, ordered by the first")
            << one(QStringLiteral("How high?"), {QStringLiteral("9 feet (2.74 m)"), QStringLiteral("10 feet (3.05 m)")})
            << QJsonArray{} << QStringList{};
        QTest::newRow("signed values in order")
            << one(QStringLiteral("How cold?"), {QStringLiteral("\u2212459.67 \u00b0C"), QStringLiteral("\u2212273.15 \u00b0C"),
                                                 QStringLiteral("-100 \u00b0C"), QStringLiteral("0 \u00b0C")})
            << QJsonArray{} << QStringList{};
        QTest::newRow("years BC run backwards")
            << one(QStringLiteral("When?"), {QStringLiteral("49 BC"), QStringLiteral("44 BC"), QStringLiteral("27 BC")})
            << QJsonArray{} << QStringList{};
        QTest::newRow("years BC in the wrong order")
            << one(QStringLiteral("When?"), {QStringLiteral("27 BC"), QStringLiteral("44 BC")})
            << QJsonArray{} << warning(unordered);
        QTest::newRow("dates in other words are not numeric")
            << one(QStringLiteral("When?"), {QStringLiteral("6 June 1944"), QStringLiteral("22 June 1941"),
                                             QStringLiteral("8 May 1945")})
            << QJsonArray{} << QStringList{};

        const QStringList trueFalse = {QStringLiteral("True"), QStringLiteral("False")};
        QTest::newRow("true/false without the prefix")
            << one(QStringLiteral("The Nile flows north."), trueFalse) << QJsonArray{}
            << warning(QStringLiteral("a true/false question should begin with \"True or false: \""));
        QTest::newRow("true/false with the prefix")
            << one(QStringLiteral("True or false: The Nile flows north."), {QStringLiteral("False"), QStringLiteral("True")})
            << QJsonArray{} << QStringList{};

        QTest::newRow("an option more than twice as long")
            << one(QStringLiteral("Rosebud?"), {QStringLiteral("A sled"), QStringLiteral("A childhood sweetheart"),
                                               QStringLiteral("A yacht")})
            << QJsonArray{}
            << warning(QStringLiteral("option 1 is more than twice as long as every other option "
                                      "(22 characters, the others at most 7)"));
        QTest::newRow("an option exactly twice as long")
            << one(QStringLiteral("Which?"), {QStringLiteral("Abcd"), QStringLiteral("Abcdefgh"), QStringLiteral("Ab")})
            << QJsonArray{} << QStringList{};
        QTest::newRow("an option over 300 characters")
            << one(QStringLiteral("Which?"), {QString(301, u'a'), QString(200, u'b')}) << QJsonArray{}
            << warning(QStringLiteral("option 0 has 301 characters (more than 300)"));
        QTest::newRow("an option of 300 characters")
            << one(QStringLiteral("Which?"), {QString(300, u'a'), QString(200, u'b')}) << QJsonArray{}
            << QStringList{};
        QTest::newRow("a question over 1,000 characters")
            << one(QString(1001, u'q'), {QStringLiteral("A"), QStringLiteral("B")}) << QJsonArray{}
            << warning(QStringLiteral("questionText has 1001 characters (more than 1000)"));
        QTest::newRow("an empty explanation")
            << one(QStringLiteral("Which?"), {QStringLiteral("A"), QStringLiteral("B")}, 0, QStringLiteral(" "))
            << QJsonArray{} << warning(QStringLiteral("explanation is empty; nothing is shown after the answer"));
        QTest::newRow("an explanation over 1,000 characters")
            << one(QStringLiteral("Which?"), {QStringLiteral("A"), QStringLiteral("B")}, 0, QString(1001, u'e'))
            << QJsonArray{} << warning(QStringLiteral("explanation has 1001 characters (more than 1000)"));

        const QJsonObject inventor = question(1101, s, QStringLiteral("Who invented basketball?"),
                                              {QStringLiteral("Walter Camp"), QStringLiteral("James Naismith")}, 1, because);
        auto named = [&](const QString& text, const QString& explanation) {
            return QJsonArray{inventor, question(1100, s, text, {QStringLiteral("A"), QStringLiteral("B")}, 0, explanation)};
        };
        QTest::newRow("an answer in another question's text")
            << named(QStringLiteral("What did james naismith use as goals?"), because) << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1100 (position 6): its text names \"James Naismith\", "
                                          "the answer of question 1101")};
        QTest::newRow("a surname in another explanation")
            << named(QStringLiteral("How high is the rim?"), QStringLiteral("It dates back to Naismith's first game."))
            << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1100 (position 6): its explanation names \"Naismith\" "
                                          "(of \"James Naismith\"), the answer of question 1101")};
        QTest::newRow("a surname inside another name")
            << named(QStringLiteral("Who?"), QStringLiteral("Paul Naismith and Naismith Hall are someone else."))
            << QJsonArray{} << QStringList{};
        QTest::newRow("a place is not a person")
            << QJsonArray{question(1101, s, QStringLiteral("Which island?"), {QStringLiteral("Great Britain"), QStringLiteral("Iceland")},
                                   0, because),
                          question(1100, s, QStringLiteral("Who ruled Britain?"), {QStringLiteral("A"), QStringLiteral("B")}, 0, because)}
            << QJsonArray{} << QStringList{};
        QTest::newRow("a surname without its capital")
            << named(QStringLiteral("Who?"), QStringLiteral("The naismith rule is about walking.")) << QJsonArray{}
            << QStringList{};
        QTest::newRow("part of a longer word")
            << named(QStringLiteral("Who?"), QStringLiteral("The Naismithson prize.")) << QJsonArray{} << QStringList{};
        QTest::newRow("in another category")
            << QJsonArray{inventor}
            << QJsonArray{question(902, QStringLiteral("sports"), QStringLiteral("What did James Naismith use?"),
                                   {QStringLiteral("A"), QStringLiteral("B")}, 0, because)}
            << QStringList{};
        QTest::newRow("a main-bank question of the category")
            << QJsonArray{inventor}
            << QJsonArray{question(902, s, QStringLiteral("What did James Naismith use?"),
                                   {QStringLiteral("A"), QStringLiteral("B")}, 0, because)}
            << QStringList{QStringLiteral("questions.json: question 902 (position 2): its text names \"James Naismith\", "
                                          "the answer of question 1101")};
        const QJsonObject meiji = question(1101, s, QStringLiteral("When?"),
                                           {QStringLiteral("1853"), QStringLiteral("1868")}, 1, because);
        const QJsonObject oxygen = question(1102, s, QStringLiteral("Which gas?"),
                                            {QStringLiteral("Oxygen"), QStringLiteral("Neon")}, 0, because);
        const QJsonObject small = question(1103, s, QStringLiteral("How many?"),
                                           {QStringLiteral("206"), QStringLiteral("212")}, 0, because);
        QTest::newRow("a year, but not one word or a short number")
            << QJsonArray{meiji, oxygen, small,
                          question(1100, s, QStringLiteral("Which city was Edo until 1868?"), {QStringLiteral("A"), QStringLiteral("B")},
                                   0, QStringLiteral("Oxygen and 206 bones."))}
            << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1100 (position 8): its text names \"1868\", "
                                          "the answer of question 1101")};
    }
    void warnsOfGiveAways()
    {
        QFETCH(QJsonArray, science);
        QFETCH(QJsonArray, main);
        QFETCH(QStringList, warnings);
        BankFixture bank;
        writeCleanBank(bank);
        QJsonArray scienceFile = BankFixture::questions(QStringLiteral("science"), 1000, 5);
        for (const QJsonValue& q : science)
            scienceFile.append(q);
        bank.writeFile(QStringLiteral("science"), scienceFile);
        QJsonArray mainFile = BankFixture::questions(QStringLiteral("music"), 900, 2);
        for (const QJsonValue& q : main)
            mainFile.append(q);
        bank.writeFile(QStringLiteral("questions"), mainFile);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QCOMPARE(messagesOf(report, BankFinding::Severity::warning), warnings);
        QVERIFY(report.isClean());
        QCOMPARE(report.passes(true), warnings.isEmpty());
    }

    void statsShowDifficultyAndNumericAnswers()
    {
        BankFixture bank;
        writeCleanBank(bank);
        QJsonArray science;
        const char* levels[] = {"easy", "easy", "medium", "hard"};
        for (int i = 0; i < 4; ++i) {
            QJsonObject q = question(1000 + i, QStringLiteral("science"), QStringLiteral("When?"),
                                     {QStringLiteral("1850"), QStringLiteral("1860"), QStringLiteral("1870")}, i % 3,
                                     QStringLiteral("Because."));
            q.insert(QStringLiteral("difficulty"), QLatin1String(levels[i]));
            science.append(q);
        }
        science.append(question(1004, QStringLiteral("science"), QStringLiteral("Which?"),
                                {QStringLiteral("Mars"), QStringLiteral("Venus")}, 1, QStringLiteral("Because.")));
        bank.writeFile(QStringLiteral("science"), science);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.findings.isEmpty());

        const BankStats& stats = report.stats;
        QCOMPARE(stats.difficultyPerFile.at(1).first, QStringLiteral("science.json"));
        const DifficultySpread science_ = stats.difficultyPerFile.at(1).second;
        QCOMPARE(science_.easy, 2);
        QCOMPARE(science_.medium, 1);
        QCOMPARE(science_.hard, 1);
        QCOMPARE(science_.unset, 1);
        QCOMPARE(stats.difficulty.easy, 2);
        QCOMPARE(stats.difficulty.unset, 40 + 1);
        // "Option 1".."Option 4" of the fixture's questions read as numbers too.
        QCOMPARE(stats.numericQuestions, 40 + 4);
        QVERIFY(stats.numericAnswerPositions.contains(qMakePair(1, 1)));
        QVERIFY(stats.numericAnswerPositions.contains(qMakePair(2, 1)));

        const QString text = formatStats(report);
        QVERIFY2(text.contains(QStringLiteral("  science.json             2      1      1      1\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("  all                      2      1      1     41\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("                       50.0%  25.0%  25.0%\n")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("numeric options (44 questions)")));
    }

    void aFileThatDoesNotLoadSaysWhereAndWhy()
    {
        BankFixture bank;
        writeCleanBank(bank);
        bank.writeFile(QStringLiteral("history"), QByteArray("[\n  {\"id\": 1,\n   \"x\" 2}\n]"));
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        const QStringList errors = messagesOf(report, BankFinding::Severity::error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("history.json: does not load: the data is not valid JSON")),
                 qPrintable(errors.first()));
        QVERIFY(errors.first().contains(QStringLiteral("at line 3, column")));
        QVERIFY(formatCheck(report).contains(QStringLiteral("history.json: does not load\n")));
    }

    void exitStatusTellsTheOutcome_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("fault"); // 0 none, 1 an error, 2 a warning
        QTest::addColumn<int>("status");
        const QString check = QStringLiteral("check");
        const QString strict = QStringLiteral("--strict");
        QTest::newRow("clean") << QStringList{check} << 0 << 0;
        QTest::newRow("errors") << QStringList{check} << 1 << 1;
        QTest::newRow("warnings") << QStringList{check} << 2 << 0;
        QTest::newRow("clean, strict") << QStringList{check, strict} << 0 << 0;
        QTest::newRow("warnings, strict") << QStringList{check, strict} << 2 << 1;
        QTest::newRow("errors, strict") << QStringList{check, strict} << 1 << 1;
        QTest::newRow("stats of a broken bank") << QStringList{QStringLiteral("stats")} << 1 << 0;
        QTest::newRow("strict stats") << QStringList{QStringLiteral("stats"), strict} << 0 << 2;
        QTest::newRow("unknown command") << QStringList{QStringLiteral("fix")} << 0 << 2;
        QTest::newRow("unknown option") << QStringList{check, QStringLiteral("--loose")} << 0 << 2;
        QTest::newRow("no command") << QStringList{} << 0 << 2;
        QTest::newRow("not a directory") << QStringList{check, QStringLiteral("/nonexistent/bank")} << 0 << 2;
    }
    void exitStatusTellsTheOutcome()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, fault);
        QFETCH(int, status);
        BankFixture bank;
        writeCleanBank(bank);
        if (fault == 1)
            bank.writeFile(QStringLiteral("sports"), QByteArray("{}"));
        if (fault == 2)
            bank.writeFile(QStringLiteral("notes"), QByteArray("[]"));
        if (!arguments.isEmpty() && !arguments.contains(QStringLiteral("/nonexistent/bank")))
            arguments.append(bank.bundle().resourceDirectory());
        QProcess process;
        process.start(QStringLiteral(TRIVORA_BANK_TOOL), arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), status);
    }
};

QTEST_GUILESS_MAIN(TestBankChecker)
#include "tst_bankchecker.moc"
