/*
 * Builds small question banks on disk, runs the bank checker over them and compares what it
 * reports, message by message, with what each case expects. Data flows one way: helpers make
 * question objects, BankFixture writes them as JSON files, checkBank reads the directory back, and
 * the findings, statistics or printed text are asserted. The same-fact comparison and the number
 * reader are also called directly, without files, and the last test starts the command-line tool
 * as a separate process to see its exit status. Most cases start from one bank without findings
 * and add a single deviation, so whatever is reported must come from that addition.
 */
#include "BankChecker.h"
#include "BankFiles.h"
#include "BankFixture.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

// Lets Question values travel through QTest::addColumn and QFETCH, which carry them by meta-type.
// The macro specialises a Qt template, so it has to stay at global scope, outside the anonymous
// namespace below, and after the include that defines Question.
Q_DECLARE_METATYPE(Question)

namespace {
// Keeps the findings of one severity and flattens each to "file: message", in the order of the
// report. Comparing the result with a whole list therefore checks the number, the wording and the
// order of the messages at once, while findings of the other severity cannot disturb the count.
QStringList messagesOf(const BankReport& report, BankFinding::Severity severity)
{
    QStringList messages;
    for (const BankFinding& finding : report.findings)
        if (finding.severity == severity)
            messages.append(finding.file + QStringLiteral(": ") + finding.message);
    return messages;
}

// Builds a question as it stands in a bank file. Nothing is validated here, and `correct` counts
// from 0. No "difficulty" key is written; the statistics test relies on that to get a question
// counted as unset.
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
    // The main file takes ids 900-904, all of category music. That leaves 902 as an id known to be
    // taken in another file, which the repeated-id row of findsWhatBreaksPlay_data uses.
    bank.writeFile(QStringLiteral("questions"), BankFixture::questions(QStringLiteral("music"), 900, 5));
    qint64 firstId = 1000;
    for (const QString& name : categoryQuestionFiles()) {
        bank.writeFile(name, BankFixture::questions(name, firstId, 5));
        // A step of 1000 gives each category file a range of its own: 1000-1004, 2000-2004 and so
        // on. Tests can then add ids such as 1100 or 5100 without repeating one by accident, which
        // would be an error of its own.
        firstId += 1000;
    }
}

// Fills the parsed form of a question directly, for the tests that hand two questions to
// askTheSameFact without writing a bank. `correct` is stored as given, even when it lies past the
// options; one row depends on that.
Question plainQuestion(qint64 id, const QString& category, const QString& text,
                       const QStringList& options, int correct,
                       const QString& explanation = QStringLiteral("Because."))
{
    Question q;
    q.id = id;
    q.category = category;
    q.questionText = text;
    q.options = options;
    q.correctAnswerIndex = correct;
    q.explanation = explanation;
    return q;
}

// A clean bank with questions added after the five of science.json and of
// history.json (their first additions sit at position 5).
BankReport checkWith(const QJsonArray& science, const QJsonArray& history)
{
    BankFixture bank;
    writeCleanBank(bank);
    // The order of this table matters, because the loop pairs it with first ids by position:
    // science comes first and gets 1000, history second and gets 5000. The arrays are held by
    // pointer, so both parameters have to outlive the loop, which they do as arguments of this
    // call.
    const std::pair<QString, const QJsonArray*> files[] = {{QStringLiteral("science"), &science},
                                                           {QStringLiteral("history"), &history}};
    qint64 firstId = 1000;
    for (const auto& [name, added] : files) {
        // Each file is written again in full: its five plain questions first, then the added ones.
        // An empty `added` array simply restores the five, so a row can leave either file alone.
        QJsonArray file = BankFixture::questions(name, firstId, 5);
        for (const QJsonValue& q : *added)
            file.append(q);
        bank.writeFile(name, file);
        // Set after the first pass, so any later entry of `files` would also start at 5000. A
        // third file would need an id range of its own, or its ids would repeat those of history.
        firstId = 5000;
    }
    return checkBank(bank.bundle().resourceDirectory());
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, whose body then runs once per row. The class has no
// fields, and each test that needs a bank writes its own, so no test depends on another having run
// before it.
class TestBankChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Proves the starting point of the other tests: the plain bank raises neither errors nor
    // warnings. If the fixture's questions ever trip a rule, this test shows it first, and the
    // exact message lists expected elsewhere stop matching for the same reason.
    void aCleanBankHasNoFindings()
    {
        BankFixture bank;
        writeCleanBank(bank);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.findings.isEmpty());
        // Nine files of five questions give 45.
        QCOMPARE(report.questionCount, 45);
        QCOMPARE(report.stats.questionsPerFile.first(), qMakePair(QStringLiteral("questions.json"), 5));
        // Categories are counted from the questions and not from the file names. Music reaches 10
        // because the five questions of questions.json are of that category too, on top of the
        // five in music.json, while science has just its own five.
        QVERIFY(report.stats.questionsPerCategory.contains(qMakePair(QStringLiteral("music"), 10)));
        QVERIFY(report.stats.questionsPerCategory.contains(qMakePair(QStringLiteral("science"), 5)));
        // One pair means all 45 questions fall in one group: each has four options, and in the
        // next line each has its answer at position 0. The extra parentheses are needed because
        // the preprocessor does not treat braces as grouping and would split the list at its
        // commas.
        QCOMPARE(report.stats.optionCounts, (QList<QPair<int, int>>{{4, 45}}));
        QCOMPARE(report.stats.answerPositions, (QList<QPair<int, int>>{{0, 45}}));
    }

    // Rows that each spoil one key of a good question, with a fragment of the error expected for
    // it. The fragment may leave out the prefix with the question's id and position, since the
    // test only looks for it within the message.
    void findsWhatBreaksPlay_data()
    {
        QTest::addColumn<QJsonObject>("question");
        QTest::addColumn<QString>("error");
        const QJsonObject good = BankFixture::question(1100, QStringLiteral("science"));
        // Copies the good question and replaces or adds a single key. The copy matters: `good`
        // stays intact for the next row, so no row carries the damage of an earlier one and
        // exactly one error can be expected.
        auto with = [&](const char* key, const QJsonValue& value) {
            QJsonObject q = good;
            q.insert(QLatin1String(key), value);
            return q;
        };
        // Four options have the positions 0 to 3, so 4 is the first value out of range. This row
        // also fixes the full prefix: the question follows ids 1000-1004, so it sits at position
        // 5.
        QTest::newRow("answer past the options")
            << with("correctAnswerIndex", 4)
            << QStringLiteral("question 1100 (position 5): correctAnswerIndex 4 is outside the 4 options");
        QTest::newRow("negative answer")
            << with("correctAnswerIndex", -1) << QStringLiteral("correctAnswerIndex -1 is outside");
        QTest::newRow("one option")
            << with("options", QJsonArray{QStringLiteral("Only")})
            << QStringLiteral("has 1 option(s); a question needs at least two");
        // Options are compared without the blanks around them: "Mars " at position 2 counts as a
        // repeat of "Mars" at position 0. The message points at the later one and quotes the text
        // without its trailing blank.
        QTest::newRow("repeated option")
            << with("options", QJsonArray{QStringLiteral("Mars"), QStringLiteral("Venus"), QStringLiteral("Mars ")})
            << QStringLiteral("option 2 repeats \"Mars\"");
        // Two blanks count as empty, so an option has to hold more than white space.
        QTest::newRow("empty option")
            << with("options", QJsonArray{QStringLiteral("Mars"), QStringLiteral("  ")})
            << QStringLiteral("option 1 is empty");
        QTest::newRow("empty question") << with("questionText", QString()) << QStringLiteral("questionText is empty");
        // 1001 is the second of science's own ids 1000-1004, so the clash is found within one
        // file.
        QTest::newRow("id repeated in the file")
            << with("id", 1001) << QStringLiteral("id 1001 is already used earlier in this file (the same category");
        // 902 belongs to a music question of questions.json. An id may not repeat anywhere in the
        // bank, even when the two questions differ in both file and category, and the error names
        // the place of the first use.
        QTest::newRow("id repeated across files")
            << with("id", 902) << QStringLiteral("id 902 is already used in questions.json (category \"music\")");
        QTest::newRow("unknown difficulty")
            << with("difficulty", QStringLiteral("expert"))
            << QStringLiteral("question 1100 (position 5): difficulty must be \"easy\", \"medium\" or "
                              "\"hard\", found \"expert\"");
        // The three difficulty words are matched with their case, so "Easy" is refused. Leaving
        // the key out altogether is allowed, as the questions of the plain bank show.
        QTest::newRow("difficulty in capitals")
            << with("difficulty", QStringLiteral("Easy")) << QStringLiteral("found \"Easy\"");
        QTest::newRow("difficulty as a number") << with("difficulty", 2) << QStringLiteral("found 2");
        // QJsonValue() is JSON null, and insert() keeps the key with that value; an undefined
        // value would have removed it instead. A difficulty that is present but null is thus an
        // error, while an absent one is not.
        QTest::newRow("difficulty null") << with("difficulty", QJsonValue()) << QStringLiteral("found null");
    }
    // Appends the row's question to science.json of a plain bank and expects one error and no
    // more. Warnings are left out of the comparison, since this test is about what makes a bank
    // fail.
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
        // Checked before first() is called, because QCOMPARE leaves the function on failure and
        // first() must not be used on an empty list. It also catches one mistake being reported
        // twice.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(error), qPrintable(errors.first()));
        QVERIFY(!report.isClean());
    }

    // Three departures that the game can live with: a missing file, an unknown category and a file
    // that does not belong. Together they give three warnings, and the report still counts as
    // clean because only errors spoil that.
    void warnsWithoutFailing()
    {
        BankFixture bank;
        writeCleanBank(bank);
        QFile::remove(bank.bundle().resourceDirectory() + QStringLiteral("/music.json"));
        // Replaces all of general.json, so its only question has position 0, and id 8000 is free
        // to be used again.
        bank.writeFile(QStringLiteral("general"), BankFixture::questions(QStringLiteral("Poetry"), 8000, 1));
        bank.writeFile(QStringLiteral("notes"), QByteArray("[]"));
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.isClean());
        // The order is part of the expectation: the findings on the bank's own files come first,
        // here music before general, and the stray file comes last.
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
        // Questions for questions.json. The test puts them after two music questions, so the first
        // one sits at position 2.
        QTest::addColumn<QJsonArray>("main");
        QTest::addColumn<QStringList>("warnings");
        const QString s = QStringLiteral("science");
        const QString because = QStringLiteral("Because.");
        // Makes a science list with one question, id 1100, which lands at position 5. The default
        // explanation is spelled out again because a default argument cannot use the local
        // variable `because`.
        auto one = [&](const QString& text, const QStringList& options, int correct = 0,
                       const QString& explanation = QStringLiteral("Because.")) {
            return QJsonArray{question(1100, s, text, options, correct, explanation)};
        };
        auto warning = [](const QString& text) {
            return QStringList{QStringLiteral("science.json: question 1100 (position 5): ") + text};
        };
        const QString unordered = QStringLiteral("numeric options are not in ascending order");

        // 1905 is followed by the smaller 1868, so the order is broken at the first step. That the
        // answer happens to be 1905 plays no part in the expected message.
        QTest::newRow("years out of order")
            << one(QStringLiteral("When?"), {QStringLiteral("1905"), QStringLiteral("1868"), QStringLiteral("1889")})
            << QJsonArray{} << warning(unordered);
        QTest::newRow("years in order")
            << one(QStringLiteral("When?"), {QStringLiteral("1853"), QStringLiteral("1868"), QStringLiteral("1889")})
            << QJsonArray{} << QStringList{};
        // The words and the unit are passed over and the commas group thousands: the values are
        // 30000, 3000000 and 300000, and the last step goes down.
        QTest::newRow("units and thousands out of order")
            << one(QStringLiteral("How far?"), {QStringLiteral("About 30,000 km"), QStringLiteral("About 3,000,000 km"),
                                                QStringLiteral("About 300,000 km")})
            << QJsonArray{} << warning(unordered);
        // Only the first number of each option counts: 9 and 10 ascend. Sorting the texts instead
        // would put "10 feet" before "9 feet", so this row also shows that values are compared and
        // not strings.
        QTest::newRow("two numbers each, ordered by the first")
            << one(QStringLiteral("How high?"), {QStringLiteral("9 feet (2.74 m)"), QStringLiteral("10 feet (3.05 m)")})
            << QJsonArray{} << QStringList{};
        // U+2212, the typographic minus, has to count as a sign just like the plain hyphen of
        // "-100". The values are then -459.67, -273.15, -100 and 0, which ascend; without the
        // signs they would run downwards and raise a warning.
        QTest::newRow("signed values in order")
            << one(QStringLiteral("How cold?"), {QStringLiteral("\u2212459.67 \u00b0C"), QStringLiteral("\u2212273.15 \u00b0C"),
                                                 QStringLiteral("-100 \u00b0C"), QStringLiteral("0 \u00b0C")})
            << QJsonArray{} << QStringList{};
        // Years before Christ count as negative, so 49, 44, 27 BC become -49, -44, -27 and ascend,
        // although the printed numbers fall. The next row is the reverse: -27 followed by -44 goes
        // down and is reported.
        QTest::newRow("years BC run backwards")
            << one(QStringLiteral("When?"), {QStringLiteral("49 BC"), QStringLiteral("44 BC"), QStringLiteral("27 BC")})
            << QJsonArray{} << QStringList{};
        QTest::newRow("years BC in the wrong order")
            << one(QStringLiteral("When?"), {QStringLiteral("27 BC"), QStringLiteral("44 BC")})
            << QJsonArray{} << warning(unordered);
        // The leading numbers 6, 22 and 8 are out of order and would be reported if these options
        // were taken as numeric. With different words around the numbers they are not, so the rule
        // about order does not apply.
        QTest::newRow("dates in other words are not numeric")
            << one(QStringLiteral("When?"), {QStringLiteral("6 June 1944"), QStringLiteral("22 June 1941"),
                                             QStringLiteral("8 May 1945")})
            << QJsonArray{} << QStringList{};

        const QStringList trueFalse = {QStringLiteral("True"), QStringLiteral("False")};
        QTest::newRow("true/false without the prefix")
            << one(QStringLiteral("The Nile flows north."), trueFalse) << QJsonArray{}
            << warning(QStringLiteral("a true/false question should begin with \"True or false: \""));
        // With the prefix in place nothing is reported, and the options may stand in either order:
        // here False comes before True.
        QTest::newRow("true/false with the prefix")
            << one(QStringLiteral("True or false: The Nile flows north."), {QStringLiteral("False"), QStringLiteral("True")})
            << QJsonArray{} << QStringList{};

        // "A childhood sweetheart" has 22 characters and the longest of the others, "A yacht", has
        // 7. Twice 7 is 14, so 22 is over the limit. The comparison is with the longest other
        // option, not with an average.
        QTest::newRow("an option more than twice as long")
            << one(QStringLiteral("Rosebud?"), {QStringLiteral("A sled"), QStringLiteral("A childhood sweetheart"),
                                               QStringLiteral("A yacht")})
            << QJsonArray{}
            << warning(QStringLiteral("option 1 is more than twice as long as every other option "
                                      "(22 characters, the others at most 7)"));
        // The limit itself is allowed: 8 characters against 4 is exactly twice, and only more than
        // twice raises a warning.
        QTest::newRow("an option exactly twice as long")
            << one(QStringLiteral("Which?"), {QStringLiteral("Abcd"), QStringLiteral("Abcdefgh"), QStringLiteral("Ab")})
            << QJsonArray{} << QStringList{};
        // The second option has 200 characters so that 301 stays under twice its length. Otherwise
        // the rule about one long option would add a second warning and blur what this row tests.
        QTest::newRow("an option over 300 characters")
            << one(QStringLiteral("Which?"), {QString(301, u'a'), QString(200, u'b')}) << QJsonArray{}
            << warning(QStringLiteral("option 0 has 301 characters (more than 300)"));
        QTest::newRow("an option of 300 characters")
            << one(QStringLiteral("Which?"), {QString(300, u'a'), QString(200, u'b')}) << QJsonArray{}
            << QStringList{};
        QTest::newRow("a question over 1,000 characters")
            << one(QString(1001, u'q'), {QStringLiteral("A"), QStringLiteral("B")}) << QJsonArray{}
            << warning(QStringLiteral("questionText has 1001 characters (more than 1000)"));
        // A single blank counts as empty. Unlike an empty questionText this is only a warning,
        // since the question can still be asked and answered.
        QTest::newRow("an empty explanation")
            << one(QStringLiteral("Which?"), {QStringLiteral("A"), QStringLiteral("B")}, 0, QStringLiteral(" "))
            << QJsonArray{} << warning(QStringLiteral("explanation is empty; nothing is shown after the answer"));
        QTest::newRow("an explanation over 1,000 characters")
            << one(QStringLiteral("Which?"), {QStringLiteral("A"), QStringLiteral("B")}, 0, QString(1001, u'e'))
            << QJsonArray{} << warning(QStringLiteral("explanation has 1001 characters (more than 1000)"));

        // The question whose answer, "James Naismith", the following rows give away. It always
        // comes first in the science list, at position 5.
        const QJsonObject inventor = question(1101, s, QStringLiteral("Who invented basketball?"),
                                              {QStringLiteral("Walter Camp"), QStringLiteral("James Naismith")}, 1, because);
        // Puts a second question behind `inventor`, at position 6, with a text and an explanation
        // chosen by the row. Its own options, A and B, name nobody, so only those two strings can
        // raise a warning.
        auto named = [&](const QString& text, const QString& explanation) {
            return QJsonArray{inventor, question(1100, s, text, {QStringLiteral("A"), QStringLiteral("B")}, 0, explanation)};
        };
        // The full name is found regardless of case. A surname alone is held to a stricter rule:
        // the row about a surname without its capital expects silence for "naismith".
        QTest::newRow("an answer in another question's text")
            << named(QStringLiteral("What did james naismith use as goals?"), because) << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1100 (position 6): its text names \"James Naismith\", "
                                          "the answer of question 1101")};
        // The last word of a person's name is enough when it stands alone with its capital, and
        // the possessive "'s" does not hide it. The message gives both the word found and the full
        // answer it comes from.
        QTest::newRow("a surname in another explanation")
            << named(QStringLiteral("How high is the rim?"), QStringLiteral("It dates back to Naismith's first game."))
            << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1100 (position 6): its explanation names \"Naismith\" "
                                          "(of \"James Naismith\"), the answer of question 1101")};
        // Next to another capitalised word the surname belongs to a different name, before it as
        // in "Paul Naismith" or after it as in "Naismith Hall". Neither gives the answer away.
        QTest::newRow("a surname inside another name")
            << named(QStringLiteral("Who?"), QStringLiteral("Paul Naismith and Naismith Hall are someone else."))
            << QJsonArray{} << QStringList{};
        // "Britain" is the last word of the answer "Great Britain", yet it must not be treated as
        // a surname, or many questions about places would be reported.
        QTest::newRow("a place is not a person")
            << QJsonArray{question(1101, s, QStringLiteral("Which island?"), {QStringLiteral("Great Britain"), QStringLiteral("Iceland")},
                                   0, because),
                          question(1100, s, QStringLiteral("Who ruled Britain?"), {QStringLiteral("A"), QStringLiteral("B")}, 0, because)}
            << QJsonArray{} << QStringList{};
        QTest::newRow("a surname without its capital")
            << named(QStringLiteral("Who?"), QStringLiteral("The naismith rule is about walking.")) << QJsonArray{}
            << QStringList{};
        // Names are matched as whole words, so "Naismith" is not found at the start of
        // "Naismithson".
        QTest::newRow("part of a longer word")
            << named(QStringLiteral("Who?"), QStringLiteral("The Naismithson prize.")) << QJsonArray{} << QStringList{};
        // This rule works within a category. The sports question names the full answer of a
        // science question and is left alone; the next row changes only its category to science,
        // and the warning appears, even though the two questions lie in different files.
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
        // Three answers of different strength for the last row: a year, a single ordinary word and
        // a three-digit number. Their options are in ascending order where they are numbers, so no
        // other rule speaks up.
        const QJsonObject meiji = question(1101, s, QStringLiteral("When?"),
                                           {QStringLiteral("1853"), QStringLiteral("1868")}, 1, because);
        const QJsonObject oxygen = question(1102, s, QStringLiteral("Which gas?"),
                                            {QStringLiteral("Oxygen"), QStringLiteral("Neon")}, 0, because);
        const QJsonObject small = question(1103, s, QStringLiteral("How many?"),
                                           {QStringLiteral("206"), QStringLiteral("212")}, 0, because);
        // The three questions take positions 5 to 7, which puts 1100 at 8. Of the answers it
        // mentions, only 1868 is distinctive enough to be reported; "Oxygen" and "206" in the
        // explanation turn up too easily by chance.
        QTest::newRow("a year, but not one word or a short number")
            << QJsonArray{meiji, oxygen, small,
                          question(1100, s, QStringLiteral("Which city was Edo until 1868?"), {QStringLiteral("A"), QStringLiteral("B")},
                                   0, QStringLiteral("Oxygen and 206 bones."))}
            << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1100 (position 8): its text names \"1868\", "
                                          "the answer of question 1101")};
    }
    // Writes both lists into a plain bank and compares the complete list of warnings, so an
    // unexpected extra one fails the row just like a missing one.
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
        // Two questions instead of the usual five, ids 900 and 901. That leaves id 902 free for
        // the rows and puts it at position 2.
        QJsonArray mainFile = BankFixture::questions(QStringLiteral("music"), 900, 2);
        for (const QJsonValue& q : main)
            mainFile.append(q);
        bank.writeFile(QStringLiteral("questions"), mainFile);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QCOMPARE(messagesOf(report, BankFinding::Severity::warning), warnings);
        QVERIFY(report.isClean());
        // passes(true) is the strict reading, in which a warning is enough to fail. Together with
        // the line above this pins down the difference: the report stays clean either way, but
        // passes strictly only without warnings.
        QCOMPARE(report.passes(true), warnings.isEmpty());
    }

    // Two questions that a round must not bring together, and two that may meet.
    void askTheSameFact_data()
    {
        QTest::addColumn<Question>("a");
        QTest::addColumn<Question>("b");
        QTest::addColumn<bool>("same");
        const QString s = QStringLiteral("science");
        const QString g = QStringLiteral("general");
        auto q = [](qint64 id, const QString& category, const QString& text, const QStringList& options,
                    int correct, const QString& explanation = QStringLiteral("Because.")) {
            return plainQuestion(id, category, text, options, correct, explanation);
        };
        const QStringList measures = {QStringLiteral("Time"), QStringLiteral("Distance")};
        // Case, the hyphen and the question mark are ignored, so the texts are the same. The
        // marked answers differ here, Distance and Time, which shows that equal wording is enough
        // without looking at the answers.
        QTest::newRow("word for word, other case and punctuation")
            << q(1001, s, QStringLiteral("What does a light-year measure?"), measures, 1)
            << q(8001, g, QStringLiteral("what does a light year measure"), measures, 0) << true;
        QTest::newRow("one word more")
            << q(1001, s, QStringLiteral("What does a light-year measure?"), measures, 1)
            << q(8001, g, QStringLiteral("What does a light-year usually measure?"), measures, 1) << true;
        const QStringList composers = {QStringLiteral("Leonard Bernstein"), QStringLiteral("Cole Porter")};
        // The texts share few words, but both have the answer Leonard Bernstein and both name
        // "West Side Story". An equal answer plus the names of one text found in the other makes
        // it one fact.
        QTest::newRow("one answer, the names of one text in the other")
            << q(3001, QStringLiteral("entertainment"), QStringLiteral("Who composed the music for “West Side Story”?"),
                 composers, 0)
            << q(7001, QStringLiteral("music"),
                 QStringLiteral("Which composer wrote the score of the 1957 musical “West Side Story”?"), composers, 0)
            << true;
        // The answers need not be written alike: "Vesuvius" is contained in "Mount Vesuvius". The
        // second text leaves out Herculaneum, so the names only have to be covered in one
        // direction.
        QTest::newRow("one answer, in more words")
            << q(4001, QStringLiteral("geography"), QStringLiteral("Which volcano buried Pompeii and Herculaneum in AD 79?"),
                 {QStringLiteral("Etna"), QStringLiteral("Vesuvius")}, 1)
            << q(5001, QStringLiteral("history"), QStringLiteral("Which volcano buried the town of Pompeii in AD 79?"),
                 {QStringLiteral("Mount Vesuvius"), QStringLiteral("Mount Etna")}, 0)
            << true;
        // The same answer, 4, and nearly the same wording. The instruments are what sets the
        // questions apart, so a shared number and sentence pattern must not be enough.
        QTest::newRow("one answer, other subjects")
            << q(7001, QStringLiteral("music"), QStringLiteral("How many strings does a standard violin have?"),
                 {QStringLiteral("4"), QStringLiteral("6")}, 0)
            << q(7002, QStringLiteral("music"), QStringLiteral("How many strings does a standard ukulele have?"),
                 {QStringLiteral("4"), QStringLiteral("6")}, 0)
            << false;
        // Both answers are Spain and both texts name the FIFA World Cup, but the years 2010 and
        // 1982 differ, and a year counts as much as a name in telling two questions apart.
        QTest::newRow("one answer, names that differ")
            << q(2001, QStringLiteral("sports"), QStringLiteral("Which country won the 2010 FIFA World Cup?"),
                 {QStringLiteral("Spain"), QStringLiteral("Italy")}, 0)
            << q(2002, QStringLiteral("sports"), QStringLiteral("Which country hosted the 1982 FIFA World Cup?"),
                 {QStringLiteral("Italy"), QStringLiteral("Spain")}, 1)
            << false;
        // The answers differ, but each question mentions the other's: the first explains NaCl, the
        // second sodium chloride. Asked in one round, either would answer the other, and both are
        // about common table salt.
        QTest::newRow("each names the other's answer, on one subject")
            << q(1001, s, QStringLiteral("What is the chemical name for common table salt?"),
                 {QStringLiteral("Sodium chloride"), QStringLiteral("Potassium chloride")}, 0,
                 QStringLiteral("Its formula is NaCl."))
            << q(8001, g, QStringLiteral("What is the chemical formula of common table salt?"),
                 {QStringLiteral("KCl"), QStringLiteral("NaCl")}, 1, QStringLiteral("Table salt is sodium chloride."))
            << true;
        // Again each question mentions the other's answer, Kingston and Jamaica, but one is about
        // a capital and the other about music. Without a common subject the mutual mention does
        // not make them one fact.
        QTest::newRow("each names the other's answer, on other subjects")
            << q(4001, QStringLiteral("geography"), QStringLiteral("What is the capital city of Jamaica?"),
                 {QStringLiteral("Kingston"), QStringLiteral("Montego Bay")}, 0)
            << q(7001, QStringLiteral("music"), QStringLiteral("Ska and reggae originated in which country?"),
                 {QStringLiteral("Cuba"), QStringLiteral("Jamaica")}, 1,
                 QStringLiteral("Both grew up in the dance halls of Kingston."))
            << false;
        QTest::newRow("answers apart by a number")
            << q(7001, QStringLiteral("music"), QStringLiteral("Gregorian chant is named after which pope?"),
                 {QStringLiteral("Gregory I"), QStringLiteral("Gregory XIII")}, 0)
            << q(8001, g, QStringLiteral("The Gregorian calendar is named after which pope?"),
                 {QStringLiteral("Gregory I"), QStringLiteral("Gregory XIII")}, 1)
            << false;
        // "It" is contained in "It Happened One Night", but a word that common carries no meaning
        // as an answer, so the containment does not count.
        QTest::newRow("answers that share only a common word")
            << q(3001, QStringLiteral("entertainment"), QStringLiteral("Which 1990 horror film was adapted from Stephen King?"),
                 {QStringLiteral("It"), QStringLiteral("Carrie")}, 0)
            << q(3002, QStringLiteral("entertainment"), QStringLiteral("Which 1934 comedy was adapted from a Samuel Adams story?"),
                 {QStringLiteral("It Happened One Night"), QStringLiteral("Carrie")}, 0)
            << false;
        const QStringList trueFalse = {QStringLiteral("True"), QStringLiteral("False")};
        // Both answers are True and both texts name Venus. In a true/false question the answer
        // says nothing about the fact, so the shared name must not join them.
        QTest::newRow("two true statements")
            << q(1001, s, QStringLiteral("True or false: Venus is hotter than Mercury."), trueFalse, 0)
            << q(8001, g, QStringLiteral("True or false: Venus is a planet named after a goddess."), trueFalse, 0)
            << false;
        // Position 3 lies past the single option, so neither question has an answer to compare.
        // The expected result is a plain false, even though the texts are close.
        QTest::newRow("an answer that names no option")
            << q(1001, s, QStringLiteral("Which planet is the largest?"), {QStringLiteral("Jupiter")}, 3)
            << q(8001, g, QStringLiteral("Which planet is the largest in the Solar System?"), {QStringLiteral("Jupiter")}, 3)
            << false;
    }
    // Asks in both directions, since the result must not depend on which question comes first. The
    // leading :: is needed: inside this class the plain name finds the slot itself, which takes no
    // arguments.
    void askTheSameFact()
    {
        QFETCH(Question, a);
        QFETCH(Question, b);
        QFETCH(bool, same);
        QCOMPARE(::askTheSameFact(a, b), same);
        QCOMPARE(::askTheSameFact(b, a), same);
    }

    // Questions added to science.json and history.json, and the warnings of
    // the whole-bank pass (none for a row that shows what may meet in a round).
    void warnsAcrossTheBank_data()
    {
        QTest::addColumn<QJsonArray>("science");
        QTest::addColumn<QJsonArray>("history");
        QTest::addColumn<QStringList>("warnings");
        const QString s = QStringLiteral("science");
        const QString h = QStringLiteral("history");
        const QString because = QStringLiteral("Because.");
        const QStringList ab = {QStringLiteral("A"), QStringLiteral("B")};

        const QJsonObject lightYear = question(1100, s, QStringLiteral("What does a light-year measure?"),
                                               {QStringLiteral("Time"), QStringLiteral("Distance")}, 1, because);
        // The hyphen is again no difference, and the options are swapped. The finding belongs to
        // the question read later, here the one in history.json, and points back to the earlier
        // one.
        QTest::newRow("asked word for word in two files")
            << QJsonArray{lightYear}
            << QJsonArray{question(5100, h, QStringLiteral("What does a light year measure?"),
                                   {QStringLiteral("Distance"), QStringLiteral("Time")}, 0, because)}
            << QStringList{QStringLiteral("history.json: question 5100 (position 5): asks word for word what "
                                          "question 1100 of science.json asks")};
        // Two extra words, "in space", make it the same fact and no longer the same wording, so
        // the message changes. The comparison also covers two questions of one file.
        QTest::newRow("the same fact twice in one file")
            << QJsonArray{lightYear, question(1101, s, QStringLiteral("What does a light-year measure in space?"),
                                              {QStringLiteral("Distance"), QStringLiteral("Time")}, 0, because)}
            << QJsonArray{}
            << QStringList{QStringLiteral("science.json: question 1101 (position 6): asks the same fact as "
                                          "question 1100 of science.json")};

        const QJsonObject emperor = question(5100, h, QStringLiteral("Which Mughal emperor built the Taj Mahal?"),
                                             {QStringLiteral("Akbar"), QStringLiteral("Shah Jahan")}, 1, because);
        // Makes the science question that is set against `emperor`. It takes id 1100 at position 5
        // and its first option as the answer, so that the rows differ only in where the name of
        // Shah Jahan appears.
        auto about = [&](const QString& text, const QStringList& options, const QString& explanation) {
            return QJsonArray{question(1100, s, text, options, 0, explanation)};
        };
        // %1 takes the part of the question that gives the answer away. The three rows below put
        // the same name in the text, the options and the explanation, and expect otherwise
        // identical messages.
        const QString giveAway = QStringLiteral("science.json: question 1100 (position 5): its %1 \"Shah Jahan\", "
                                                "the answer of question 5100 (history), on the same subject (\"Taj\")");
        QTest::newRow("an answer in the text of another category")
            << about(QStringLiteral("Which stone did Shah Jahan choose for the Taj Mahal?"),
                     {QStringLiteral("Marble"), QStringLiteral("Granite")}, because)
            << QJsonArray{emperor} << QStringList{giveAway.arg(QStringLiteral("text names"))};
        // Shah Jahan is a wrong option here. The name still counts, because seeing it beside the
        // Taj Mahal hints at the answer of the other question.
        QTest::newRow("an answer among the options of another category")
            << about(QStringLiteral("Which empress is buried in the Taj Mahal?"),
                     {QStringLiteral("Mumtaz Mahal"), QStringLiteral("Shah Jahan")}, because)
            << QJsonArray{emperor} << QStringList{giveAway.arg(QStringLiteral("options name"))};
        QTest::newRow("an answer in the explanation of another category")
            << about(QStringLiteral("Which stone covers the Taj Mahal?"), {QStringLiteral("Marble"), QStringLiteral("Granite")},
                     QStringLiteral("Shah Jahan chose white marble from Makrana."))
            << QJsonArray{emperor} << QStringList{giveAway.arg(QStringLiteral("explanation names"))};
        // With a common subject a single word is enough, unlike within one category, where
        // "Oxygen" passes. The warning goes to history.json, the question that names the answer,
        // and not to the one whose answer is named.
        QTest::newRow("an answer of one word, on the same subject")
            << QJsonArray{question(1100, s, QStringLiteral("In which city is the Taj Mahal?"),
                                   {QStringLiteral("Agra"), QStringLiteral("Delhi")}, 0, because)}
            << QJsonArray{question(5100, h, QStringLiteral("Which emperor built the Taj Mahal in Agra?"), ab, 0, because)}
            << QStringList{QStringLiteral("history.json: question 5100 (position 5): its text names \"Agra\", the answer "
                                          "of question 1100 (science), on the same subject (\"Taj\")")};
        // A year counts as a distinctive answer across categories as well: 1869 in the explanation
        // is reported because both questions are about the Suez Canal.
        QTest::newRow("a year, on the same subject")
            << QJsonArray{question(1100, s, QStringLiteral("Which sea does the Suez Canal reach in the south?"),
                                   {QStringLiteral("Red Sea"), QStringLiteral("Dead Sea")}, 0,
                                   QStringLiteral("The canal opened in 1869."))}
            << QJsonArray{question(5100, h, QStringLiteral("In which year did the Suez Canal open?"),
                                   {QStringLiteral("1859"), QStringLiteral("1869")}, 1, because)}
            << QStringList{QStringLiteral("science.json: question 1100 (position 5): its explanation names \"1869\", the "
                                          "answer of question 5100 (history), on the same subject (\"Suez\")")};
        // The full name appears, but the Red Fort and the Taj Mahal are different subjects.
        // Outside a category the name alone is not enough.
        QTest::newRow("an answer named on another subject")
            << about(QStringLiteral("Which gas fills the domes of the Red Fort?"), ab,
                     QStringLiteral("Shah Jahan also built the Red Fort."))
            << QJsonArray{emperor} << QStringList{};
        // Both questions name Mars and the second contains the answer "2" of the first. The
        // subject matches, but so small a number could appear in almost any question and is
        // ignored.
        QTest::newRow("a small number is in every count")
            << QJsonArray{question(1100, s, QStringLiteral("How many moons does Mars have?"),
                                   {QStringLiteral("2"), QStringLiteral("3")}, 0, because)}
            << QJsonArray{question(5100, h, QStringLiteral("In which year did Asaph Hall find the 2 moons of Mars?"),
                                   {QStringLiteral("1877"), QStringLiteral("1887")}, 0, because)}
            << QStringList{};
        // Both answers are India. Mentioning it in one question would name that question's own
        // answer, so this is no give-away, and the texts differ enough not to count as one fact.
        QTest::newRow("one answer for both is not a give-away")
            << QJsonArray{question(1100, s, QStringLiteral("Which country is home to Agra and the Taj Mahal?"),
                                   {QStringLiteral("India"), QStringLiteral("Nepal")}, 0,
                                   QStringLiteral("The city lies in India's north."))}
            << QJsonArray{question(5100, h, QStringLiteral("Which country did the Mughal emperors rule from Agra?"),
                                   {QStringLiteral("Persia"), QStringLiteral("India")}, 1, because)}
            << QStringList{};
        // No common subject is needed when each question names the other's answer and at least one
        // of the answers has two words or more. Although the naming runs both ways, one warning is
        // expected, placed on the later question.
        QTest::newRow("answers named in turn, one of them in two words or more")
            << QJsonArray{question(1100, s, QStringLiteral("What is the surname of the singing family in “The Sound of Music”?"),
                                   {QStringLiteral("von Trapp"), QStringLiteral("von Braun")}, 0, because)}
            << QJsonArray{question(5100, h, QStringLiteral("Which musical features the song “Do-Re-Mi”?"),
                                   {QStringLiteral("The Sound of Music"), QStringLiteral("Oklahoma!")}, 0,
                                   QStringLiteral("The show is about the von Trapp family."))}
            << QStringList{QStringLiteral("history.json: question 5100 (position 5): its explanation names \"von Trapp\", "
                                          "the answer of question 1100 (science), whose text names this question's "
                                          "answer \"The Sound of Music\"")};
        // Jamaica and Kingston are named in turn just like the pair above, but both are single
        // words, and without a common subject that is too little.
        QTest::newRow("answers of one word named in turn")
            << QJsonArray{question(1100, s, QStringLiteral("What is the capital city of Jamaica?"),
                                   {QStringLiteral("Kingston"), QStringLiteral("Montego Bay")}, 0, because)}
            << QJsonArray{question(5100, h, QStringLiteral("Ska originated in which country?"),
                                   {QStringLiteral("Jamaica"), QStringLiteral("Cuba")}, 0,
                                   QStringLiteral("Ska emerged in Kingston."))}
            << QStringList{};
        // The same pair of facts raised a warning when it was split between science and history.
        // Within one category the subject rule is not used, and the category rule does not report
        // a single word such as "Agra".
        QTest::newRow("within one category the category rules apply")
            << QJsonArray{question(1100, s, QStringLiteral("In which city is the Taj Mahal?"),
                                   {QStringLiteral("Agra"), QStringLiteral("Delhi")}, 0, because),
                          question(1101, s, QStringLiteral("Which emperor built the Taj Mahal in Agra?"), ab, 0, because)}
            << QJsonArray{} << QStringList{};

        // A name that six questions use is no subject: "Japan" here.
        QJsonArray yen;
        // Four questions, ids 5101-5104, that mention Japan with the years 1900 to 1903. The years
        // keep them from asking the same thing word for word.
        for (int i = 0; i < 4; ++i)
            yen.append(question(5101 + i, h, QStringLiteral("Who led Japan in %1?").arg(1900 + i), ab, 0, because));
        // Placed in front so that removeLast() below drops one of the four fillers and not this
        // question, whose answer "Yen" both rows depend on.
        yen.prepend(question(5100, h, QStringLiteral("What is the currency of Japan?"),
                             {QStringLiteral("Won"), QStringLiteral("Yen")}, 1, because));
        // Japan is used by the four fillers, the currency question and the science question: six
        // in all, so it no longer marks a subject and "Yen" goes unreported.
        QTest::newRow("a name that many questions use")
            << QJsonArray{question(1100, s, QStringLiteral("Which Japan-born physicist won in 1949?"), ab, 0,
                                   QStringLiteral("His face was never on a Yen note."))}
            << yen << QStringList{};
        // One filler fewer leaves five uses, just under the limit, and the next row expects the
        // warning. The row above is not affected, because it stored its own copy of the array when
        // it was added.
        yen.removeLast();
        QTest::newRow("the same name, when few questions use it")
            << QJsonArray{question(1100, s, QStringLiteral("Which Japan-born physicist won in 1949?"), ab, 0,
                                   QStringLiteral("His face was never on a Yen note."))}
            << yen
            << QStringList{QStringLiteral("science.json: question 1100 (position 5): its explanation names \"Yen\", the "
                                          "answer of question 5100 (history), on the same subject (\"Japan\")")};
    }
    // checkWith builds the bank, so this body only compares. None of these findings is an error:
    // the report stays clean and fails only in the strict reading.
    void warnsAcrossTheBank()
    {
        QFETCH(QJsonArray, science);
        QFETCH(QJsonArray, history);
        QFETCH(QStringList, warnings);
        const BankReport report = checkWith(science, history);
        QCOMPARE(messagesOf(report, BankFinding::Severity::warning), warnings);
        QVERIFY(report.isClean());
        QCOMPARE(report.passes(true), warnings.isEmpty());
    }

    // Numbers as the bank's language writes them: decimal commas, points or
    // spaces between thousands, its words for years before Christ.
    void readsNumbersInTheBanksLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("options");
        // An empty list stands for "these options are not numeric", not for a numeric reading
        // without values.
        QTest::addColumn<QList<double>>("values");
        // Turns plain literals into strings. They are decoded as UTF-8, which matters for the
        // French row with its special spaces.
        const auto list = [](std::initializer_list<const char*> texts) {
            QStringList options;
            for (const char* text : texts)
                options.append(QString::fromUtf8(text));
            return options;
        };
        QTest::newRow("en thousands and decimals") << "en" << list({"1,500 m", "2.5 m"}) << QList<double>{1500, 2.5};
        // Years before and after Christ in one set are not read as numbers at all: the words
        // around them differ. When all options carry BC, as in the next row, they become negative
        // years.
        QTest::newRow("en BC") << "en" << list({"44 BC", "14 AD"}) << QList<double>{};
        QTest::newRow("en BC years") << "en" << list({"49 BC", "44 BC"}) << QList<double>{-49, -44};
        QTest::newRow("es decimal comma") << "es" << list({"1,5 km", "12,25 km"}) << QList<double>{1.5, 12.25};
        // A point followed by three digits groups thousands in Spanish, so "1.500 m" is 1500. Read
        // the English way it would be one and a half.
        QTest::newRow("es thousands point") << "es" << list({"1.500 m", "800 m"}) << QList<double>{1500, 800};
        QTest::newRow("es a. C.") << "es" << list({"49 a. C.", "44 a. C."}) << QList<double>{-49, -44};
        QTest::newRow("de v. Chr.") << "de" << list({"753 v. Chr.", "509 v. Chr."}) << QList<double>{-753, -509};
        QTest::newRow("de Dezimalkomma") << "de" << list({"3,14", "2,72"}) << QList<double>{3.14, 2.72};
        // French separates thousands with a narrow no-break space (U+202F) or an ordinary no-break
        // space (U+00A0). Both have to be accepted inside a number; otherwise "12 000" would break
        // off at 12.
        QTest::newRow("fr espace fine") << "fr" << list({"1\u202F500 m", "12\u00A0000 m"}) << QList<double>{1500, 12000};
        QTest::newRow("fr av. J.-C.") << "fr" << list({"52 av. J.-C.", "44 av. J.-C."}) << QList<double>{-52, -44};
        // In Spanish "1,500" is one and a half, not fifteen hundred.
        QTest::newRow("es reads 1,500 as a decimal") << "es" << list({"1,500", "2"}) << QList<double>{1.5, 2};
    }
    void readsNumbersInTheBanksLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, options);
        QFETCH(QList<double>, values);
        const auto read = numericValues(options, BankLanguage::of(language));
        // Nothing may be read for such a row, and there is then no value to look at, so the test
        // ends here before the result is dereferenced.
        if (values.isEmpty()) {
            QVERIFY(!read);
            return;
        }
        QVERIFY(read);
        QCOMPARE(*read, values);
    }

    // A bank in resources/es: its true/false questions begin with
    // "Verdadero o falso: ", and its numbers are read the Spanish way.
    void checksABankInItsLanguage()
    {
        BankFixture bank;
        const QString spanish = bank.bundle().resourceDirectory() + QStringLiteral("/es");
        QVERIFY(QDir().mkpath(spanish));
        // Writes one file into the Spanish folder. QVERIFY leaves only the lambda, so a file that
        // cannot be opened marks the test as failed while the test itself goes on. The QFile
        // closes at the end of the lambda, so the data is on disk before the bank is checked.
        const auto write = [&spanish](const QString& name, const QJsonArray& questions) {
            QFile file(spanish + u'/' + name + QStringLiteral(".json"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(questions).toJson());
        };
        write(QStringLiteral("questions"), BankFixture::questions(QStringLiteral("music"), 900, 5));
        qint64 firstId = 1000;
        for (const QString& name : categoryQuestionFiles()) {
            write(name, BankFixture::questions(name, firstId, 5));
            firstId += 1000;
        }
        // The questions added below have the ids 1100 to 1109 and follow five plain ones, so id
        // 1100 + n sits at position 5 + n. The expected messages depend on that order.
        QJsonArray science = BankFixture::questions(QStringLiteral("science"), 1000, 5);
        // A true/false question without its prefix. It is recognised by the options Verdadero and
        // Falso, so it is reported only when the bank is read as Spanish.
        science.append(question(1100, QStringLiteral("science"), QStringLiteral("El Sol es una estrella."),
                                {QStringLiteral("Verdadero"), QStringLiteral("Falso")}, 0, QStringLiteral("Porque sí.")));
        science.append(question(1101, QStringLiteral("science"), QStringLiteral("Verdadero o falso: la Luna es una estrella."),
                                {QStringLiteral("Verdadero"), QStringLiteral("Falso")}, 1, QStringLiteral("Es un satélite.")));
        // Read with decimal commas the values are 1.5, 12.25 and 2.75, and the last one goes down.
        science.append(question(1102, QStringLiteral("science"), QStringLiteral("¿Cuánto mide?"),
                                {QStringLiteral("1,5 m"), QStringLiteral("12,25 m"), QStringLiteral("2,75 m")}, 0,
                                QStringLiteral("Porque sí.")));
        // Ascending in Spanish (800, 1500, 12000); in English 800, 1.5, 12.
        science.append(question(1103, QStringLiteral("science"), QStringLiteral("¿A qué altura?"),
                                {QStringLiteral("800 m"), QStringLiteral("1.500 m"), QStringLiteral("12.000 m")}, 1,
                                QStringLiteral("Porque sí.")));
        // A title in « » gives away the answer of another question as it would in curly quotes.
        science.append(question(1104, QStringLiteral("science"), QStringLiteral("¿Qué novela abre con un hidalgo de la Mancha?"),
                                {QStringLiteral("Don Quijote"), QStringLiteral("La Celestina")}, 0, QStringLiteral("Porque sí.")));
        science.append(question(1105, QStringLiteral("science"), QStringLiteral("¿En qué siglo se publicó «Don Quijote»?"),
                                {QStringLiteral("XV"), QStringLiteral("XVII")}, 1, QStringLiteral("Porque sí.")));
        // A place that ends in its side is no person's surname; a surname still is.
        science.append(question(1106, QStringLiteral("science"), QStringLiteral("¿Dónde está Belfast?"),
                                {QStringLiteral("Irlanda del Norte"), QStringLiteral("País de Gales")}, 0, QStringLiteral("Porque sí.")));
        // "Norte" is the last word of the answer "Irlanda del Norte". In Spanish it is recognised
        // as a side of the compass and passed over; the English reading further down takes it for
        // a surname and reports this question.
        science.append(question(1107, QStringLiteral("science"), QStringLiteral("¿Qué río desemboca en el mar del Norte en Róterdam?"),
                                {QStringLiteral("Rin"), QStringLiteral("Sena")}, 0, QStringLiteral("Porque sí.")));
        science.append(question(1108, QStringLiteral("science"), QStringLiteral("¿Quién escribió «Novelas ejemplares»?"),
                                {QStringLiteral("Miguel de Cervantes"), QStringLiteral("Lope de Vega")}, 0,
                                QStringLiteral("Porque sí.")));
        // The counterpart to the question about the river: "Cervantes" is a real surname, the end
        // of "Miguel de Cervantes", and is reported in both languages.
        science.append(question(1109, QStringLiteral("science"), QStringLiteral("¿En qué ciudad murió Cervantes?"),
                                {QStringLiteral("Madrid"), QStringLiteral("Sevilla")}, 0, QStringLiteral("Porque sí.")));
        // Replaces the five-question science.json written in the loop above.
        write(QStringLiteral("science"), science);
        const BankReport report = checkBank(spanish);
        QCOMPARE(messagesOf(report, BankFinding::Severity::warning),
                 (QStringList{QStringLiteral("science.json: question 1100 (position 5): a true/false question should "
                                             "begin with \"Verdadero o falso: \""),
                              QStringLiteral("science.json: question 1102 (position 7): numeric options are not in "
                                             "ascending order"),
                              QStringLiteral("science.json: question 1105 (position 10): its text names \"Don Quijote\", "
                                             "the answer of question 1104"),
                              QStringLiteral("science.json: question 1109 (position 14): its text names \"Cervantes\" "
                                             "(of \"Miguel de Cervantes\"), the answer of question 1108")}));
        // Read as English the points are decimal points, and "Verdadero" no "True".
        const BankReport english = checkBank(spanish, BankLanguage::of(QStringLiteral("en")));
        // Compared with the Spanish reading, the prefix warning for 1100 is gone, and 1103 (800,
        // 1.5, 12) and 1107 ("Norte") are new. The findings on 1102, 1105 and 1109 do not depend
        // on the language.
        QCOMPARE(messagesOf(english, BankFinding::Severity::warning),
                 (QStringList{QStringLiteral("science.json: question 1102 (position 7): numeric options are not in "
                                             "ascending order"),
                              QStringLiteral("science.json: question 1103 (position 8): numeric options are not in "
                                             "ascending order"),
                              QStringLiteral("science.json: question 1105 (position 10): its text names \"Don Quijote\", "
                                             "the answer of question 1104"),
                              QStringLiteral("science.json: question 1107 (position 12): its text names \"Norte\" "
                                             "(of \"Irlanda del Norte\"), the answer of question 1106"),
                              QStringLiteral("science.json: question 1109 (position 14): its text names \"Cervantes\" "
                                             "(of \"Miguel de Cervantes\"), the answer of question 1108")}));
    }

    // Read in Spanish, question words ("¿Cuántos", "¿Qué") and "Verdadero" and
    // "Falso" say nothing of a subject; read as English they are names.
    void asksTheSameFactInSpanish_data()
    {
        QTest::addColumn<Question>("a");
        QTest::addColumn<Question>("b");
        QTest::addColumn<bool>("inSpanish");
        // What the same pair gives when no language is passed. A row that expects false in Spanish
        // and true here shows that the word list of the language makes the difference.
        QTest::addColumn<bool>("asEnglish");
        auto q = [](qint64 id, const QString& category, const QString& text, const QStringList& options, int correct) {
            return plainQuestion(id, category, text, options, correct, QStringLiteral("Porque sí."));
        };
        const QStringList five = {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
        // Both answers are 5 and both texts open with "¿Cuántos". Taken for a name, that
        // capitalised word looks like a common subject, which is why the English reading joins the
        // two.
        QTest::newRow("one count, other subjects")
            << q(2001, QStringLiteral("sports"), QStringLiteral("¿Cuántos aros aparecen en la bandera olímpica?"), five, 1)
            << q(2002, QStringLiteral("sports"), QStringLiteral("¿Cuántos puntos vale un ensayo en el rugby?"), five, 1)
            << false << true;
        const QStringList countries = {QStringLiteral("Polonia"), QStringLiteral("Hungría")};
        QTest::newRow("one country, other subjects")
            << q(8001, QStringLiteral("general"), QStringLiteral("¿Qué país tiene como moneda el esloti?"), countries, 0)
            << q(5001, QStringLiteral("history"), QStringLiteral("¿Qué país invadió Alemania en 1939?"), countries, 0)
            << false << true;
        const QStringList trueFalse = {QStringLiteral("Verdadero"), QStringLiteral("Falso")};
        // Both answers are Falso. Unless "Verdadero" and "Falso" are known as the words of a
        // true/false question, they pass for a shared answer and a shared name.
        QTest::newRow("two false statements")
            << q(1001, QStringLiteral("science"), QStringLiteral("Verdadero o falso: la araña es un insecto."), trueFalse, 1)
            << q(8001, QStringLiteral("general"), QStringLiteral("Verdadero o falso: el tomate es una verdura."), trueFalse, 1)
            << false << true;
        // A real match, so that the Spanish reading is shown to find something and not just to
        // reject. Pompeya and the volcano agree, although one answer adds "Monte".
        QTest::newRow("one volcano, one town")
            << q(4001, QStringLiteral("geography"), QStringLiteral("¿Qué volcán sepultó Pompeya en el año 79?"),
                 {QStringLiteral("Etna"), QStringLiteral("Vesubio")}, 1)
            << q(5001, QStringLiteral("history"), QStringLiteral("¿Qué volcán sepultó la ciudad de Pompeya en el 79?"),
                 {QStringLiteral("Monte Vesubio"), QStringLiteral("Monte Etna")}, 0)
            << true << true;
    }
    void asksTheSameFactInSpanish()
    {
        QFETCH(Question, a);
        QFETCH(Question, b);
        QFETCH(bool, inSpanish);
        QFETCH(bool, asEnglish);
        const BankLanguage spanish = BankLanguage::of(QStringLiteral("es"));
        // Both orders are tried in Spanish. The last call leaves out the language and so uses the
        // default, which is the English reading.
        QCOMPARE(::askTheSameFact(a, b, spanish), inSpanish);
        QCOMPARE(::askTheSameFact(b, a, spanish), inSpanish);
        QCOMPARE(::askTheSameFact(a, b), asEnglish);
    }

    // Replaces science.json with five questions whose difficulties and answers are known, and
    // checks the counts first and then the printed table. The other eight files keep their forty
    // plain questions, which appear in the totals.
    void statsShowDifficultyAndNumericAnswers()
    {
        BankFixture bank;
        writeCleanBank(bank);
        QJsonArray science;
        const char* levels[] = {"easy", "easy", "medium", "hard"};
        const char* cities[] = {"Rome", "Paris", "Oslo", "Lima"};
        for (int i = 0; i < 4; ++i) {
            // A different city in each text keeps the four from repeating one another, and the
            // years ascend, so the bank stays without findings. i % 3 puts the answers at
            // positions 0, 1, 2 and 0.
            QJsonObject q = question(1000 + i, QStringLiteral("science"),
                                     QStringLiteral("When was %1 founded?").arg(QLatin1String(cities[i])),
                                     {QStringLiteral("1850"), QStringLiteral("1860"), QStringLiteral("1870")}, i % 3,
                                     QStringLiteral("Because."));
            q.insert(QStringLiteral("difficulty"), QLatin1String(levels[i]));
            science.append(q);
        }
        // The fifth question has neither a difficulty nor numeric options, so it adds one to the
        // unset count and nothing to the numeric one.
        science.append(question(1004, QStringLiteral("science"), QStringLiteral("Which?"),
                                {QStringLiteral("Mars"), QStringLiteral("Venus")}, 1, QStringLiteral("Because.")));
        bank.writeFile(QStringLiteral("science"), science);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.findings.isEmpty());

        const BankStats& stats = report.stats;
        // Index 1, because the main file comes first in the per-file lists. The trailing
        // underscore in the next line keeps the name apart from the array `science` in the same
        // scope.
        QCOMPARE(stats.difficultyPerFile.at(1).first, QStringLiteral("science.json"));
        const DifficultySpread science_ = stats.difficultyPerFile.at(1).second;
        QCOMPARE(science_.easy, 2);
        QCOMPARE(science_.medium, 1);
        QCOMPARE(science_.hard, 1);
        QCOMPARE(science_.unset, 1);
        QCOMPARE(stats.difficulty.easy, 2);
        // Eight untouched files with five questions each make 40 without a difficulty, plus
        // question 1004.
        QCOMPARE(stats.difficulty.unset, 40 + 1);
        // "Option 1".."Option 4" of the fixture's questions read as numbers too.
        QCOMPARE(stats.numericQuestions, 40 + 4);
        // Of the 44 numeric questions, one has its answer at position 1 and one at position 2,
        // from i = 1 and i = 2. The remaining 42 have it first.
        QVERIFY(stats.numericAnswerPositions.contains(qMakePair(1, 1)));
        QVERIFY(stats.numericAnswerPositions.contains(qMakePair(2, 1)));

        const QString text = formatStats(report);
        // These lines are compared with their padding, so a change to a column width in the
        // printed table has to be made here too.
        QVERIFY2(text.contains(QStringLiteral("  science.json             2      1      1      1\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("  all                      2      1      1     41\n")), qPrintable(text));
        // The shares are taken of the four questions that have a difficulty: 2 of 4 is 50%, 1 of 4
        // is 25%. Counting the unset ones as well would give far smaller figures.
        QVERIFY2(text.contains(QStringLiteral("                       50.0%  25.0%  25.0%\n")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("numeric options (44 questions)")));
    }

    // A file that cannot be parsed yields a single error with the reason and the place, and not a
    // string of follow-up findings about its questions.
    void aFileThatDoesNotLoadSaysWhereAndWhy()
    {
        BankFixture bank;
        writeCleanBank(bank);
        // The colon after "x" is missing, on the third line of the text. The line is checked
        // below, but the column is left open.
        bank.writeFile(QStringLiteral("history"), QByteArray("[\n  {\"id\": 1,\n   \"x\" 2}\n]"));
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        const QStringList errors = messagesOf(report, BankFinding::Severity::error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("history.json: does not load: the data is not valid JSON")),
                 qPrintable(errors.first()));
        QVERIFY(errors.first().contains(QStringLiteral("at line 3, column")));
        QVERIFY(formatCheck(report).contains(QStringLiteral("history.json: does not load\n")));
    }

    // Three outcomes: 0 when the command succeeds, 1 when a check fails, 2 when the command line
    // itself cannot be used. A warning turns into 1 only with --strict.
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
        // The stats command only counts, so an error in the bank does not change its status. In
        // the next row --strict is refused with 2, as it belongs to check alone.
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
        // A JSON object where a list of questions is expected gives an error. The stray notes file
        // below gives a warning only, as in warnsWithoutFailing.
        if (fault == 1)
            bank.writeFile(QStringLiteral("sports"), QByteArray("{}"));
        if (fault == 2)
            bank.writeFile(QStringLiteral("notes"), QByteArray("[]"));
        // Adds the bank's directory as the last argument. Two rows are left as they are: the one
        // without arguments, where the path would be taken for a command, and the one that brings
        // a directory of its own.
        if (!arguments.isEmpty() && !arguments.contains(QStringLiteral("/nonexistent/bank")))
            arguments.append(bank.bundle().resourceDirectory());
        QProcess process;
        // The path of the tool comes from a macro that the build has to define as a string
        // literal. Running the real program covers its handling of arguments and its exit status,
        // which calls to checkBank cannot show.
        process.start(QStringLiteral(TRIVORA_BANK_TOOL), arguments);
        // False when the program could not be started or runs for more than ten seconds. It has to
        // hold before exitCode() is read, which means nothing until the process has ended.
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), status);
    }
};

// Runs the tests with a core application only, so no display is needed. The include after it
// brings in the meta-object code that Q_OBJECT requires for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBankChecker)
#include "tst_bankchecker.moc"
