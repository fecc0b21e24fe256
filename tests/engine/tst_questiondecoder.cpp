#include "QuestionDecoder.h"

#include <QTest>

namespace {
const QByteArray goodObject =
    R"({"id": 7, "category": "science", "questionText": "Q?", "options": ["a", "b"],
        "correctAnswerIndex": 1, "explanation": "E."})";

QByteArray withMember(const QByteArray& member, const QByteArray& value)
{
    QByteArray object = goodObject;
    const qsizetype at = object.indexOf('"' + member + '"');
    const qsizetype colon = object.indexOf(':', at);
    qsizetype end = colon + 1;
    int depth = 0;
    for (; end < object.size(); ++end) {
        const char c = object.at(end);
        if (c == '[')
            ++depth;
        if (c == ']')
            --depth;
        if ((c == ',' || c == '}') && depth == 0)
            break;
    }
    object.replace(colon + 1, end - colon - 1, ' ' + value);
    return '[' + object + ']';
}

QByteArray withoutMember(const QByteArray& member)
{
    QByteArray bytes = withMember(member, "0");
    bytes.replace('"' + member + "\": 0,", "");
    bytes.replace(", \"" + member + "\": 0", "");
    return bytes;
}
} // namespace

class TestQuestionDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesEveryField()
    {
        const DecodedQuestions decoded = decodeQuestions('[' + goodObject + ']');
        QVERIFY(decoded.ok);
        QCOMPARE(decoded.questions.size(), 1);
        const Question& q = decoded.questions.first();
        QCOMPARE(q.id, 7);
        QCOMPARE(q.category, QStringLiteral("science"));
        QCOMPARE(q.questionText, QStringLiteral("Q?"));
        QCOMPARE(q.options, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(q.correctAnswerIndex, 1);
        QCOMPARE(q.explanation, QStringLiteral("E."));
    }

    void acceptsUncheckedRelationsAndExtremes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<qint64>("correctAnswerIndex");
        QTest::newRow("extra key") << withMember("explanation", R"("E.", "difficulty": "hard")")
                                   << qint64(7) << qint64(1);
        QTest::newRow("largest id") << withMember("id", "9223372036854775807")
                                    << std::numeric_limits<qint64>::max() << qint64(1);
        QTest::newRow("smallest id") << withMember("id", "-9223372036854775808")
                                     << std::numeric_limits<qint64>::min() << qint64(1);
        QTest::newRow("2^53 + 1 exact") << withMember("id", "9007199254740993")
                                        << Q_INT64_C(9007199254740993) << qint64(1);
        QTest::newRow("negative answer") << withMember("correctAnswerIndex", "-3") << qint64(7)
                                         << qint64(-3);
        QTest::newRow("huge answer")
            << withMember("correctAnswerIndex", "9223372036854775807") << qint64(7)
            << std::numeric_limits<qint64>::max();
        QTest::newRow("no options") << withMember("options", "[]") << qint64(7) << qint64(1);
    }
    void acceptsUncheckedRelationsAndExtremes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, id);
        QFETCH(qint64, correctAnswerIndex);
        const DecodedQuestions decoded = decodeQuestions(bytes);
        QVERIFY2(decoded.ok, qPrintable(decoded.error.description));
        QCOMPARE(decoded.questions.first().id, id);
        QCOMPARE(decoded.questions.first().correctAnswerIndex, correctAnswerIndex);
    }

    void emptyArrayIsAnEmptyFile()
    {
        const DecodedQuestions decoded = decodeQuestions("[]");
        QVERIFY(decoded.ok);
        QVERIFY(decoded.questions.isEmpty());
    }

    void rejectsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("not valid JSON");
        QTest::newRow("object at top level")
            << goodObject << QStringLiteral("top level must be an array of questions, found an object");
        QTest::newRow("number at top level") << QByteArray("42")
                                             << QStringLiteral("not valid JSON");
        QTest::newRow("missing explanation")
            << withoutMember("explanation")
            << QStringLiteral("question 0: key \"explanation\" is missing");
        QTest::newRow("string id") << withMember("id", R"("7")")
                                   << QStringLiteral("\"id\" must be a 64-bit integer, found a string");
        QTest::newRow("fractional id")
            << withMember("id", "7.5")
            << QStringLiteral("\"id\" must be a 64-bit integer, found the number 7.5");
        QTest::newRow("fraction in exponent form") << withMember("id", "75e-1")
                                             << QStringLiteral("\"id\" must be a 64-bit integer");
        QTest::newRow("id past 2^63 - 1") << withMember("id", "9223372036854775808")
                                          << QStringLiteral("\"id\" must be a 64-bit integer");
        QTest::newRow("null answer index")
            << withMember("correctAnswerIndex", "null")
            << QStringLiteral("\"correctAnswerIndex\" must be a 64-bit integer, found null");
        QTest::newRow("non-string option")
            << withMember("options", R"(["a", 2])")
            << QStringLiteral("\"options\"[1] must be a string, found a number");
        QTest::newRow("options not an array") << withMember("options", R"("a")")
                                              << QStringLiteral("\"options\" must be an array");
        QTest::newRow("number as text") << withMember("questionText", "12")
                                        << QStringLiteral("\"questionText\" must be a string");
        QTest::newRow("bad second object")
            << QByteArray('[' + goodObject + ", 5]")
            << QStringLiteral("question 1: must be an object, found a number");
        QTest::newRow("invalid UTF-8")
            << withMember("questionText", "\"caf\xC3\x28\"") << QStringLiteral("not valid JSON");
        QTest::newRow("nesting 2000 deep")
            << QByteArray(2000, '[') + QByteArray(2000, ']') << QStringLiteral("not valid JSON");
        QTest::newRow("truncated") << QByteArray('[' + goodObject)
                                   << QStringLiteral("not valid JSON");
    }
    void rejectsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const DecodedQuestions decoded = decodeQuestions(bytes);
        QVERIFY(!decoded.ok);
        QVERIFY(decoded.questions.isEmpty());
        QVERIFY2(decoded.error.description.contains(reason),
                 qPrintable(decoded.error.description));
    }

    void syntaxErrorsTellLineAndColumn()
    {
        const DecodedQuestions decoded = decodeQuestions("[\n  {\"id\": 1,\n   \"x\" 2}\n]");
        QVERIFY(!decoded.ok);
        QCOMPARE(decoded.error.line, 3);
        QVERIFY2(decoded.error.column >= 7 && decoded.error.column <= 9,
                 qPrintable(decoded.error.description));
        QVERIFY(decoded.error.description.contains(QStringLiteral("at line 3, column")));
    }
};

QTEST_GUILESS_MAIN(TestQuestionDecoder)
#include "tst_questiondecoder.moc"
