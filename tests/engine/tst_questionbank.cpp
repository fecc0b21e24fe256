/*
 * Puts the same few questions into a QuestionBank one by one, through the JSON decoder and by
 * joining banks, and reads them back field by field. samples() supplies the awkward cases and
 * compareWhole() the check, and most tests lean on both. Further tests remove questions by
 * position, read a shared bank through QuestionList, and limit the memory that a bank read from a
 * file may take.
 */
#include "BankRead.h"
#include "Bundle.h"
#include "QuestionBank.h"
#include "QuestionDecoder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Nothing is checked here, so samples() can build questions whose answer index fits no option,
// such as -4.
Question make(qint64 id, const QString& category, const QString& text, const QStringList& options,
              qint64 correct, const QString& explanation, Difficulty difficulty = Difficulty::untagged)
{
    Question q;
    q.id = id;
    q.category = category;
    q.questionText = text;
    q.options = options;
    q.correctAnswerIndex = correct;
    q.explanation = explanation;
    q.difficulty = difficulty;
    return q;
}

// Every field, not only the id that operator== compares.
void compareWhole(const Question& got, const Question& expected)
{
    // A failed QCOMPARE returns from this helper only; the calling test goes on, already marked as
    // failed.
    QCOMPARE(got.id, expected.id);
    QCOMPARE(got.category, expected.category);
    QCOMPARE(got.questionText, expected.questionText);
    QCOMPARE(got.options, expected.options);
    QCOMPARE(got.correctAnswerIndex, expected.correctAnswerIndex);
    QCOMPARE(got.explanation, expected.explanation);
    QCOMPARE(got.difficulty, expected.difficulty);
}

// The difficulty is left out, so a question that took this way comes back untagged.
QJsonObject toJson(const Question& q)
{
    return {{QStringLiteral("id"), q.id},
            {QStringLiteral("category"), q.category},
            {QStringLiteral("questionText"), q.questionText},
            {QStringLiteral("options"), QJsonArray::fromStringList(q.options)},
            {QStringLiteral("correctAnswerIndex"), q.correctAnswerIndex},
            {QStringLiteral("explanation"), q.explanation}};
}

const QList<Question>& samples()
{
    // Tests pick these by index, so keep the order: 0 and 2 are science, 1 is history, 3 has an
    // empty category. Between them they cover negative and largest ids, characters beyond 16 bits,
    // a text starting with a null character, an empty option, no options at all, and an answer at
    // index 10.
    static const QList<Question> questions = {
        make(1, QStringLiteral("science"), QStringLiteral("Plain?"), {QStringLiteral("a"), QStringLiteral("b")}, 1,
             QStringLiteral("Because.")),
        make(-9, QStringLiteral("history"), QString::fromUtf16(u"Caf\u00e9 \u20ac \U0001F600?"),
             {QString::fromUtf16(u"\u00fcber"), QString(), QStringLiteral("x\ny\t\"z\"")}, 2,
             QString(), Difficulty::hard),
        make(std::numeric_limits<qint64>::max(), QStringLiteral("science"), QString(QChar(0)) + QStringLiteral("nul"),
             {}, -4, QString::fromUtf16(u"\uffff"), Difficulty::easy),
        make(3, QStringLiteral(""), QStringLiteral("no category"),
             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
              QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
              QStringLiteral("11")},
             10, QStringLiteral("eleven options"), Difficulty::medium),
    };
    return questions;
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What goes in comes out whole: texts of any kind, empty ones, no
    // options or many, every number.
    void keepsEveryFieldOfEveryQuestion()
    {
        QuestionBank bank;
        for (const Question& q : samples())
            bank.append(q);
        QCOMPARE(bank.size(), samples().size());
        // Read only after all were added, so a later append that disturbed earlier texts would be
        // noticed.
        for (qsizetype i = 0; i < samples().size(); ++i) {
            const Question& expected = samples().at(i);
            compareWhole(bank.question(i), expected);
            // The single-field getters must agree with the whole question; they reach the bank's
            // data without building one.
            QCOMPARE(bank.id(i), expected.id);
            QCOMPARE(bank.category(i), expected.category);
            QCOMPARE(bank.difficulty(i), expected.difficulty);
            QCOMPARE(bank.optionCount(i), expected.options.size());
            QCOMPARE(bank.correctAnswerIndex(i), expected.correctAnswerIndex);
        }
    }

    // The reader puts the file's texts straight into the bank, escapes
    // undone, and the bank gives back what a tree reader reads.
    void readsAFileIntoTheBankAsATreeReaderDoes()
    {
        QJsonArray array;
        for (const Question& q : samples())
            array.append(toJson(q));
        // The writer escapes the quotes, the line break and the null character. The largest id
        // also has to be read as an integer, because a double is exact only up to 2^53.
        const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Compact);
        const DecodedQuestionBank decoded = decodeQuestionBank(bytes);
        QVERIFY(decoded.ok);
        QCOMPARE(decoded.questions.size(), samples().size());
        for (qsizetype i = 0; i < samples().size(); ++i) {
            Question expected = samples().at(i);
            expected.difficulty = Difficulty::untagged; // the sample files carry no tag
            compareWhole(decoded.questions.question(i), expected);
        }
    }

    void leavesOutTheQuestionsAskedAndKeepsTheOrder_data()
    {
        // Positions in the bank, not ids. The rows cover both ends, a gap in the middle and a bank
        // left empty.
        QTest::addColumn<QList<int>>("dropped");
        QTest::newRow("none") << QList<int>{};
        QTest::newRow("first") << QList<int>{0};
        QTest::newRow("last") << QList<int>{3};
        QTest::newRow("middle two") << QList<int>{1, 2};
        QTest::newRow("all") << QList<int>{0, 1, 2, 3};
    }

    void leavesOutTheQuestionsAskedAndKeepsTheOrder()
    {
        QFETCH(QList<int>, dropped);
        QuestionBank bank;
        for (const Question& q : samples())
            bank.append(q);
        // One flag for each question, by its position before the removal. Dropping 1 and 2 moves
        // question 3 to position 1, and the mask does not have to follow that shift.
        std::vector<bool> drop(size_t(samples().size()));
        for (const int i : dropped)
            drop[size_t(i)] = true;
        bank.remove(drop);
        QList<Question> expected;
        for (qsizetype i = 0; i < samples().size(); ++i)
            if (!drop[size_t(i)])
                expected.append(samples().at(i));
        QCOMPARE(bank.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            compareWhole(bank.question(i), expected.at(i));
        // What is left still takes more.
        bank.append(samples().first());
        // In the row that drops everything, this append starts again from an empty bank.
        compareWhole(bank.question(bank.size() - 1), samples().first());
    }

    void joinsABankAfterAnother_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("copied") << false;
        QTest::newRow("moved, its texts kept where they are") << true;
    }

    // Joining a file's bank to another: categories named in a different
    // order in each still come out right, and more can follow.
    void joinsABankAfterAnother()
    {
        // Both ways of joining must give the same questions in the same order; only the handling
        // of the second bank differs.
        QFETCH(bool, moved);
        QuestionBank first;
        // The first bank knows history alone, while the second meets science, then the empty
        // category, then history. Anything kept by a category's place in its own bank has to be
        // translated on joining.
        first.append(samples().at(1)); // history
        QuestionBank second;
        second.append(samples().at(0)); // science
        second.append(samples().at(3)); // no category
        second.append(samples().at(1)); // history
        if (moved)
            first.append(std::move(second));
        else
            first.append(second);
        // Joined to a bank that is itself the result of a join, and followed by a single append,
        // so both must work on top of earlier joins.
        QuestionBank third;
        third.append(samples().at(2));
        first.append(std::move(third));
        first.append(samples().at(0));
        const QList<Question> expected = {samples().at(1), samples().at(0), samples().at(3), samples().at(1),
                                          samples().at(2), samples().at(0)};
        QCOMPARE(first.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            compareWhole(first.question(i), expected.at(i));
    }

    // Lists over a bank share it and read it by position.
    void listsReadTheBankAtTheirPositions()
    {
        // Held by a shared pointer because the lists below refer to this one bank instead of
        // copying its questions.
        auto bank = std::make_shared<QuestionBank>();
        for (const Question& q : samples())
            bank->append(q);
        const QuestionList all = QuestionList::leading(bank, bank->size());
        QCOMPARE(all.size(), samples().size());
        // The order given is kept: position 3 comes first, although it is last in the bank.
        const QuestionList some = QuestionList::ofPositions(bank, {3, 0});
        QCOMPARE(some.size(), 2);
        compareWhole(some.at(0), samples().at(3));
        QCOMPARE(some.id(1), samples().at(0).id);
        QCOMPARE(some.category(0), samples().at(3).category);
        // Counts within the list, not the bank: entry 1 of the list {3, 0} is bank position 0.
        const QuestionList picked = some.pick({1});
        QCOMPARE(picked.size(), 1);
        compareWhole(picked.first(), samples().at(0));
        QList<qint64> ids;
        for (const Question& q : all)
            ids.append(q.id);
        QCOMPARE(ids, (QList<qint64>{1, -9, std::numeric_limits<qint64>::max(), 3}));
        const QList<Question> made = all.toList();
        for (qsizetype i = 0; i < made.size(); ++i)
            compareWhole(made.at(i), samples().at(i));
        // A list of values makes a bank of its own.
        const QuestionList fromValues(samples());
        compareWhole(fromValues.at(1), samples().at(1));
        // A list made without any bank can still be asked whether it is empty.
        QVERIFY(QuestionList().isEmpty());
    }

    // A bank read from files holds its texts in about the bytes they take
    // as UTF-8, and little beside per question.
    void holdsAReadBankCompactly()
    {
        QTemporaryDir dir;
        QJsonArray array;
        // Enough questions that fixed costs hardly count in the averages below.
        for (int id = 1; id <= 20000; ++id)
            array.append(QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("category"), QStringLiteral("science")},
                {QStringLiteral("questionText"), QStringLiteral("Which of these is the answer to question %1?").arg(id)},
                {QStringLiteral("options"), QJsonArray{QStringLiteral("First"), QStringLiteral("Second"),
                                                       QStringLiteral("Third"), QStringLiteral("Fourth")}},
                {QStringLiteral("correctAnswerIndex"), id % 4},
                {QStringLiteral("explanation"), QStringLiteral("A sentence that explains it.")}});
        QFile file(dir.filePath(QStringLiteral("science.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Indented on purpose: a bank that kept the file's bytes, with their spaces and keys,
        // would not stay within the text limit.
        file.write(QJsonDocument(array).toJson(QJsonDocument::Indented));
        // Closed before reading, so that no buffered bytes are missing from the file.
        file.close();

        const BankRead read = readBank(Bundle(dir.path()));
        // Points into the result of the read, which therefore has to stay alive until the end of
        // the test. It stays null if no file of that name was read.
        const QuestionBank* bank = nullptr;
        for (const BankFileRead& f : read.files)
            if (f.name == u"science")
                bank = &f.questions;
        QVERIFY(bank);
        QCOMPARE(bank->size(), 20000);
        // The texts as UTF-8, then the numbers and six text ends a question.
        const double perQuestion = double(bank->memoryUse() - bank->textSize()) / double(bank->size());
        // What remains after the texts may take 96 bytes a question at most.
        QVERIFY2(perQuestion <= 96, qPrintable(QString::number(perQuestion)));
        const double textPerQuestion = double(bank->textSize()) / double(bank->size());
        // Question text, options and explanation come to at most 47 + 22 + 28 = 97 bytes as UTF-8.
        // The limit of 110 leaves a little room, while two bytes a character would need 194 and
        // fail.
        QVERIFY2(textPerQuestion <= 110, qPrintable(QString::number(textPerQuestion)));
        // Ids start at 1, so the last position, 19999, holds question 20000; saving space must not
        // have cost any text.
        QCOMPARE(bank->question(19999).questionText, QStringLiteral("Which of these is the answer to question 20000?"));
    }
};

// No application object is created; nothing in these tests needs an event loop.
QTEST_APPLESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
