/*
 * Feeds byte strings to decodeQuestions and checks the outcome: the decoded questions on success,
 * or the error's text, line and column on failure. Small helpers build most inputs by editing the
 * text of one good question, so a case differs from a valid file in one chosen spot. The tests are
 * table-driven: a slot ending in _data fills rows, and the slot of the same name without the
 * suffix runs once per row. The last pair states no expected result by hand but compares the
 * decoder with QJsonDocument, using isQuestionFile for the rules that go beyond JSON itself.
 */
#include "QuestionDecoder.h"

#include "JsonValues.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// The helpers below and several rows edit this text by plain search, so its layout matters: one
// space after each colon, no comma or brace inside a string, "explanation" as the last member.
// Changing a value here also changes what the tables expect, such as id 7 and answer index 1.
const QByteArray goodObject =
    R"({"id": 7, "category": "science", "questionText": "Q?", "options": ["a", "b"],
        "correctAnswerIndex": 1, "explanation": "E."})";

// Swaps the value of one member and wraps the object in an array. withMember("id", "7.5") gives
// [{"id": 7.5, "category": ...}]. The value goes in unparsed, so it may be invalid JSON or may
// carry more members after a comma. The member has to be a key of goodObject.
QByteArray withMember(const QByteArray& member, const QByteArray& value)
{
    // A copy, so that the shared text stays intact for the other rows.
    QByteArray object = goodObject;
    const qsizetype at = object.indexOf('"' + member + '"');
    const qsizetype colon = object.indexOf(':', at);
    qsizetype end = colon + 1;
    int depth = 0;
    // Looks for the comma or closing brace that ends the old value. Square brackets are counted
    // because the value ["a", "b"] has a comma of its own at depth 1, which must not end the
    // search. Quotes and nested braces are not tracked, which is enough for the values in
    // goodObject.
    for (; end < object.size(); ++end) {
        const char c = object.at(end);
        if (c == '[')
            ++depth;
        if (c == ']')
            --depth;
        if ((c == ',' || c == '}') && depth == 0)
            break;
    }
    // The old value is cut together with the space before it, and one space is put back.
    // withoutMember searches for exactly that spacing.
    object.replace(colon + 1, end - colon - 1, ' ' + value);
    return '[' + object + ']';
}

// Removes a member by first giving it the known value 0, so that its whole text can be predicted
// and searched for.
QByteArray withoutMember(const QByteArray& member)
{
    QByteArray bytes = withMember(member, "0");
    // A member with others after it goes away with the comma that follows: "id": 0, is deleted.
    // The last one, "explanation", has no comma after it, so this finds nothing and the next
    // replacement takes it out with the comma in front. Either way the object remains valid JSON.
    bytes.replace('"' + member + "\": 0,", "");
    bytes.replace(", \"" + member + "\": 0", "");
    return bytes;
}

// The good question with one more member, whose value is never looked at.
QByteArray withExtra(const QByteArray& value)
{
    // The text closes the value of "explanation" and opens a new member, so the object ends in
    // "explanation": "E.", "extra": followed by the given bytes.
    return withMember("explanation", R"("E.", "extra": )" + value);
}

// Arrays inside one another, with nothing in the innermost: nested(3) is [[[]]]. The bytes are a
// document by themselves, or a value for withExtra.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// One JSON string literal in every kind of text field.
QByteArray withTextEverywhere(const QByteArray& literal)
{
    // The literal must bring its own quotes. It lands in five places, two of them options, and the
    // result is already wrapped in an array.
    return R"([{"id": 1, "category": )" + literal + R"(, "questionText": )" + literal
           + R"(, "options": [)" + literal + ", " + literal
           + R"(], "correctAnswerIndex": 0, "explanation": )" + literal + "}]";
}

// Whether a parsed document has the shape of a question file.
bool isQuestionFile(const QJsonDocument& document)
{
    // An empty array passes, since the loop then has nothing to object to. That matches
    // emptyArrayIsAnEmptyFile.
    if (!document.isArray())
        return false;
    const QJsonArray questions = document.array();
    for (const QJsonValue& value : questions) {
        const QJsonObject object = value.toObject();
        // toObject() turns a non-object into an empty object, hence the separate isObject() test.
        // A missing key yields an undefined value, which is neither a string nor an array, so
        // absent and wrongly typed texts are refused alike. Extra keys are not looked at, and the
        // answer index is not compared with the number of options.
        if (!value.isObject() || !strictInteger(object.value(QLatin1String("id")))
            || !object.value(QLatin1String("category")).isString()
            || !object.value(QLatin1String("questionText")).isString()
            || !object.value(QLatin1String("options")).isArray()
            || !strictInteger(object.value(QLatin1String("correctAnswerIndex")))
            || !object.value(QLatin1String("explanation")).isString())
            return false;
        const QJsonArray options = object.value(QLatin1String("options")).toArray();
        for (const QJsonValue& option : options) {
            if (!option.isString())
                return false;
        }
    }
    return true;
}
} // namespace

// QVERIFY and QCOMPARE return from the slot when they fail. Code after such a check may therefore
// rely on it, for example calling first() once the size has been compared.
class TestQuestionDecoder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesEveryField()
    {
        // goodObject is a bare object, and the decoder wants an array at the top level, so the
        // brackets are added here.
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

    // The optional tag is read where it is one of the three; anything else
    // leaves the question untagged, and the file still loads.
    void readsTheDifficultyTag_data()
    {
        QTest::addColumn<QByteArray>("extra");
        // The enum travels as an int, so the table needs no metatype for Difficulty, and a
        // mismatch prints as two numbers.
        QTest::addColumn<int>("difficulty");
        QTest::newRow("easy") << QByteArray(R"("easy")") << int(Difficulty::easy);
        QTest::newRow("medium") << QByteArray(R"("medium")") << int(Difficulty::medium);
        QTest::newRow("hard") << QByteArray(R"("hard")") << int(Difficulty::hard);
        // Matching is case-sensitive: "Hard" is not "hard", and the question ends up untagged
        // instead of causing an error.
        QTest::newRow("another word") << QByteArray(R"("Hard")") << int(Difficulty::untagged);
        // A tag of the wrong type is tolerated too, unlike the required members, where a wrong
        // type rejects the file. The nested value also has to be skipped correctly for the rest of
        // the object to be read.
        QTest::newRow("not a string") << QByteArray("[1, {\"a\": 2}]") << int(Difficulty::untagged);
        // The value carries a second "difficulty" member, so the object holds the key twice: first
        // "hard", then "easy".
        QTest::newRow("repeated, last wins") << QByteArray(R"("hard", "difficulty": "easy")") << int(Difficulty::easy);
    }
    void readsTheDifficultyTag()
    {
        QFETCH(QByteArray, extra);
        QFETCH(int, difficulty);
        const DecodedQuestions decoded =
            decodeQuestions(withMember("explanation", R"("E.", "difficulty": )" + extra));
        QVERIFY(decoded.ok);
        QCOMPARE(decoded.questions.size(), 1);
        QCOMPARE(int(decoded.questions.constFirst().difficulty), difficulty);
        // With no such key at all, the result must be the same untagged value as for an unusable
        // one.
        QCOMPARE(int(decodeQuestions('[' + goodObject + ']').questions.constFirst().difficulty),
                 int(Difficulty::untagged));
    }

    // Inputs that look doubtful but must load. The id and the answer index may be any 64-bit
    // integer, in whatever JSON notation, and the index is not checked against the options.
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
        // 9007199254740993 has no exact double; the nearest is 9007199254740992. The row fails if
        // the id is ever read through a double.
        QTest::newRow("2^53 + 1 exact") << withMember("id", "9007199254740993")
                                        << Q_INT64_C(9007199254740993) << qint64(1);
        QTest::newRow("negative answer") << withMember("correctAnswerIndex", "-3") << qint64(7)
                                         << qint64(-3);
        QTest::newRow("huge answer")
            << withMember("correctAnswerIndex", "9223372036854775807") << qint64(7)
            << std::numeric_limits<qint64>::max();
        // The answer index stays 1 although there is no option at all, so the two are not related
        // by the decoder.
        QTest::newRow("no options") << withMember("options", "[]") << qint64(7) << qint64(1);
        QTest::newRow("integral fraction") << withMember("id", "7.0") << qint64(7) << qint64(1);
        QTest::newRow("integral exponent") << withMember("id", "7e2") << qint64(700) << qint64(1);
        // 0.75 times 10 to the power 2 is 75. What counts is whether the number is an integer in
        // value, not whether it is written with a point or an exponent.
        QTest::newRow("exponent with sign and fraction")
            << withMember("id", "0.75E+2") << qint64(75) << qint64(1);
        QTest::newRow("negative zero") << withMember("id", "-0") << qint64(0) << qint64(1);
        QTest::newRow("zero with exponent") << withMember("id", "0.0e-5") << qint64(0) << qint64(1);
        QTest::newRow("largest id as a fraction")
            << withMember("id", "9223372036854775807.000") << std::numeric_limits<qint64>::max()
            << qint64(1);
        // Moving the point two places gives 9007199254740993 again, so exactness must hold for the
        // exponent form as well as for plain digits.
        QTest::newRow("2^53 + 1 with exponent") << withMember("id", "90071992547409.93e2")
                                                << Q_INT64_C(9007199254740993) << qint64(1);
        QTest::newRow("smallest id with exponent")
            << withMember("id", "-9.223372036854775808e18") << std::numeric_limits<qint64>::min()
            << qint64(1);
        QTest::newRow("repeated key, last wins") << withMember("id", R"(1, "id": 8)") << qint64(8)
                                                 << qint64(1);
        // The first "id" is a string, yet the file loads, because the later 9 replaces it. A type
        // fault must therefore not be final while the object can still repeat the key.
        QTest::newRow("repeated key, bad value overridden")
            << withMember("id", R"("x", "id": 9)") << qint64(9) << qint64(1);
        QTest::newRow("escaped key")
            << QByteArray(withMember("id", "5")).replace(R"("id")", R"("\u0069d")") << qint64(5)
            << qint64(1);
        QTest::newRow("every kind of value in an extra key")
            << withExtra(R"([true, false, null, -1.5e-3, 0, "s\n", {"a": {"b": []}}, [[]]])")
            << qint64(7) << qint64(1);
        // The question array and the object are two levels already, and 1022 more make 1024, the
        // deepest nesting accepted. The rejecting counterpart uses 1023.
        QTest::newRow("extra key nested to the limit")
            << withExtra(nested(1022)) << qint64(7) << qint64(1);
        // The three bytes EF BB BF are the UTF-8 byte order mark, which is skipped at the start of
        // the data.
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + withMember("id", "3") << qint64(3)
                                         << qint64(1);
        QTest::newRow("no whitespace at all")
            << QByteArray(R"([{"id":4,"category":"c","questionText":"q","options":["a"],)"
                          R"("correctAnswerIndex":0,"explanation":"e"}])")
            << qint64(4) << qint64(0);
        // Breaks, a tab and long runs of spaces stand between the colon and the value, so
        // whitespace skipping is tried over runs of 20 and 37 bytes and across the changes between
        // kinds.
        QTest::newRow("long indentation")
            << withMember("id", "\n" + QByteArray(20, ' ') + '\t' + QByteArray(37, ' ') + "\r\n 6")
            << qint64(6) << qint64(1);
        // Space, tab, carriage return and line feed are the whitespace of JSON. They appear here
        // before and after brackets, colons and commas, and at both ends of the data.
        QTest::newRow("all four whitespace characters")
            << QByteArray(" \t\r\n[ {\"id\"\t:\r5 ,\"category\":\"c\",\"questionText\":\"q\",\n"
                          "\"options\" : [ ] ,\"correctAnswerIndex\":2,\"explanation\":\"e\""
                          " } ]\r\n ")
            << qint64(5) << qint64(2);
    }
    void acceptsUncheckedRelationsAndExtremes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, id);
        QFETCH(qint64, correctAnswerIndex);
        const DecodedQuestions decoded = decodeQuestions(bytes);
        // The description is printed on failure, so a row that is wrongly refused shows the
        // decoder's reason.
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

    // Each literal is JSON source, quotes included, and the text beside it is what it must decode
    // to. Raw string literals keep the backslashes for the decoder; in ordinary literals they are
    // doubled.
    void decodesTexts_data()
    {
        QTest::addColumn<QByteArray>("literal");
        QTest::addColumn<QString>("text");
        // QString() is null while a decoded "" may be merely empty. Qt compares the two as equal,
        // so the row does not tell them apart.
        QTest::newRow("empty") << QByteArray(R"("")") << QString();
        QTest::newRow("short escapes") << QByteArray("\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"")
                                       << QStringLiteral("\"\\/\b\f\n\r\t");
        QTest::newRow("\\u escapes") << QByteArray(R"("\u0041\u00e9\u20AC\uFFFF")")
                                      << QString::fromUtf16(u"A\u00e9\u20ac\uffff");
        // The length 3 is passed because fromUtf16 would otherwise stop at the NUL and the
        // expected text would be just "a".
        QTest::newRow("escaped NUL") << QByteArray(R"("a\u0000b")")
                                     << QString::fromUtf16(u"a\0b", 3);
        // The two escapes form one character: 0x10000 + (0x3d << 10) + 0x200 is 0x1F600. The
        // exclamation mark shows that reading goes on at the right place after the pair.
        QTest::newRow("surrogate pair") << QByteArray(R"("\ud83d\ude00!")")
                                        << QString::fromUtf16(u"\U0001F600!");
        QTest::newRow("highest pair") << QByteArray(R"("\uDBFF\uDFFF")")
                                      << QString::fromUtf16(u"\U0010FFFF");
        QTest::newRow("two-byte UTF-8") << QByteArray("\"caf\xC3\xA9\"")
                                        << QString::fromUtf16(u"caf\u00e9");
        // First and last characters of the two- and three-byte forms: U+0080 and U+07FF, then
        // U+0800 and U+FFFF. U+D7FF and U+E000 sit on either side of the surrogate range, which
        // has no valid UTF-8 form.
        QTest::newRow("UTF-8 range edges")
            << QByteArray("\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\"")
            << QString::fromUtf16(u"\u0080\u07ff\u0800\ud7ff\ue000\uffff");
        // U+10000 and U+10FFFF are the lowest and highest characters that take four bytes.
        QTest::newRow("four-byte UTF-8") << QByteArray("\"\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\"")
                                         << QString::fromUtf16(u"\U00010000 \U0010FFFF");
        QTest::newRow("UTF-8 and escapes mixed")
            << QByteArray("\"\xC3\xA9\\n\xF0\x9F\x98\x80\\u00e9x\"")
            << QString::fromUtf16(u"\u00e9\n\U0001F600\u00e9x");
        QTest::newRow("escape after a long plain run")
            << QByteArray(R"("A rather long sentence without specials\tand a tab")")
            << QStringLiteral("A rather long sentence without specials\tand a tab");
        QTest::newRow("UTF-8 after a long plain run")
            << QByteArray("\"A rather long sentence without specials \xE2\x82\xAC\"")
            << QString::fromUtf16(u"A rather long sentence without specials \u20ac");
        // JSON forbids raw characters below 0x20 only, and DEL is 0x7F.
        QTest::newRow("DEL is not a control character")
            << QByteArray("\"a\x7F\"") << QString::fromUtf16(u"a\u007f");
    }
    void decodesTexts()
    {
        QFETCH(QByteArray, literal);
        QFETCH(QString, text);
        const DecodedQuestions decoded = decodeQuestions(withTextEverywhere(literal));
        QVERIFY2(decoded.ok, qPrintable(decoded.error.description));
        const Question& q = decoded.questions.first();
        QCOMPARE(q.category, text);
        QCOMPARE(q.questionText, text);
        QCOMPARE(q.options, QStringList({text, text}));
        QCOMPARE(q.explanation, text);
    }

    // The reason is a part of the expected message, so a row pins down only the words that matter
    // to it. The exact wording and position of syntax errors are covered by
    // syntaxErrorsSayWhatAndWhere.
    void rejectsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("not valid JSON");
        // Valid JSON of the wrong shape, so the message speaks of the array that was expected and
        // not of a syntax error. A bare number, in the next row, counts as a syntax error.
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
        // 75e-1 is 7.5: an exponent does not make a number an integer. Compare 7e2, which is
        // accepted as 700.
        QTest::newRow("fraction in exponent form") << withMember("id", "75e-1")
                                             << QStringLiteral("\"id\" must be a 64-bit integer");
        QTest::newRow("id past 2^63 - 1") << withMember("id", "9223372036854775808")
                                          << QStringLiteral("\"id\" must be a 64-bit integer");
        // Read through a double, this one would round to -2^63 and pass.
        QTest::newRow("id below -2^63") << withMember("id", "-9223372036854775809")
                                        << QStringLiteral("\"id\" must be a 64-bit integer");
        // As a double this would lose its .5 and look like the smallest valid id, so the fraction
        // has to be judged from the digits.
        QTest::newRow("fraction next to -2^63")
            << withMember("id", "-9223372036854775808.5")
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
        // The first question is good, but the result must still hold no questions: one bad entry
        // rejects them all. Entries are numbered from 0 in the message.
        QTest::newRow("bad second object")
            << QByteArray('[' + goodObject + ", 5]")
            << QStringLiteral("question 1: must be an object, found a number");
        // C3 announces a two-byte character, but 0x28 is not a continuation byte, which would lie
        // between 0x80 and 0xBF.
        QTest::newRow("invalid UTF-8")
            << withMember("questionText", "\"caf\xC3\x28\"") << QStringLiteral("not valid JSON");
        QTest::newRow("nesting 2000 deep")
            << QByteArray(2000, '[') + QByteArray(2000, ']') << QStringLiteral("not valid JSON");
        QTest::newRow("truncated") << QByteArray('[' + goodObject)
                                   << QStringLiteral("not valid JSON");
        // Two levels from the array and the object plus 1023 make 1025, one more than allowed. The
        // limit holds inside values that are otherwise ignored.
        QTest::newRow("extra key nested past the limit")
            << withExtra(nested(1023)) << QStringLiteral("not valid JSON: nesting too deep");
        // ED A0 80 would encode the surrogate U+D800. Ignored values must still be well-formed.
        QTest::newRow("bad UTF-8 in an extra key")
            << withExtra("\"\xED\xA0\x80\"") << QStringLiteral("not valid JSON: invalid UTF-8");
        QTest::newRow("repeated key, last one bad")
            << withMember("id", R"(1, "id": "x")")
            << QStringLiteral("question 0: \"id\" must be a 64-bit integer, found a string");
        // Both "id" and "explanation" have the wrong type here, and the message must name the
        // first of them.
        QTest::newRow("fault in the earlier key reported")
            << withMember("id", "true").replace(R"("explanation": "E.")", R"("explanation": 1)")
            << QStringLiteral("question 0: \"id\" must be a 64-bit integer, found a boolean");
        // That "category" is missing is certain only at the end of the object, after the bad
        // "explanation" has been passed. The missing key must still be the one reported, so a
        // fault found on the way cannot be returned at once.
        QTest::newRow("missing key before a later fault")
            << withoutMember("category").replace(R"("explanation": "E.")", R"("explanation": 1)")
            << QStringLiteral("question 0: key \"category\" is missing");
        // The double nearest to 1e300 prints this way with 17 significant digits.
        QTest::newRow("number too big for an id")
            << withMember("id", "1e300")
            << QStringLiteral("found the number 1.0000000000000001e+300");
        QTest::newRow("object as a text")
            << withMember("category", R"({"a": 1})")
            << QStringLiteral("\"category\" must be a string, found an object");
        QTest::newRow("array as an integer")
            << withMember("correctAnswerIndex", "[1]")
            << QStringLiteral("must be a 64-bit integer, found an array");
        // Two options are bad, at index 2 and 3, and the first one is reported.
        QTest::newRow("null option")
            << withMember("options", R"(["a", "b", null, 4])")
            << QStringLiteral("\"options\"[2] must be a string, found null");
        QTest::newRow("array in a question list")
            << QByteArray("[[]]")
            << QStringLiteral("question 0: must be an object, found an array");
        // The 5 is a bad question, but the malformed 01 after it decides the message. A fault of
        // shape may be reported only once the whole input has proved to be JSON; the next row asks
        // the same for a top-level object.
        QTest::newRow("broken JSON after a bad question")
            << QByteArray("[5, " + goodObject + ", 01]")
            << QStringLiteral("not valid JSON: invalid number");
        QTest::newRow("broken JSON after a top-level object")
            << QByteArray("{\"a\": 1} x") << QStringLiteral("not valid JSON: garbage after");
    }
    void rejectsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const DecodedQuestions decoded = decodeQuestions(bytes);
        QVERIFY(!decoded.ok);
        // A failed decode must not hand out the questions read before the fault.
        QVERIFY(decoded.questions.isEmpty());
        QVERIFY2(decoded.error.description.contains(reason),
                 qPrintable(decoded.error.description));
    }

    void syntaxErrorsTellLineAndColumn()
    {
        const DecodedQuestions decoded = decodeQuestions("[\n  {\"id\": 1,\n   \"x\" 2}\n]");
        QVERIFY(!decoded.ok);
        QCOMPARE(decoded.error.line, 3);
        // The third line is three spaces, then "x" in columns 4 to 6, a space, and the 2 in column
        // 8 where a colon should be. The range leaves some room; the table below has exact
        // columns.
        QVERIFY2(decoded.error.column >= 7 && decoded.error.column <= 9,
                 qPrintable(decoded.error.description));
        QVERIFY(decoded.error.description.contains(QStringLiteral("at line 3, column")));
    }

    // Lines and columns count from 1. In these rows an error inside a string points at the
    // offending character, escape or byte sequence, a bad number or literal at its first
    // character, and an unterminated string at its opening quote.
    void syntaxErrorsSayWhatAndWhere_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        // Shortens the rows. The bytes parameter takes a plain literal, which ends at its first
        // NUL, so rows with a NUL inside build a QByteArray with an explicit length.
        const auto row = [](const char* name, const QByteArray& bytes, const char* what, int line,
                            int column) {
            QTest::newRow(name) << bytes << QString::fromUtf8(what) << line << column;
        };
        row("empty input", "", "empty input", 1, 1);
        row("only whitespace", " \n ", "empty input", 2, 2);
        row("bare number", "  42", "expected an array or an object", 1, 3);
        row("bare string", "\"questions\"", "expected an array or an object", 1, 1);
        row("bare null", "null", "expected an array or an object", 1, 1);
        row("garbage after the array", "[]\n x", "garbage after the top-level value", 2, 2);
        row("second document", "[][]", "garbage after the top-level value", 1, 3);
        row("extra closing bracket", "[]]", "garbage after the top-level value", 1, 3);
        row("trailing NUL", QByteArray("[]\0", 3), "garbage after the top-level value", 1, 3);
        row("unterminated string", "[\"abc", "unterminated string", 1, 2);
        row("backslash at the end", "[\"abc\\", "unterminated string", 1, 2);
        row("raw line break in a string", "[\"a\nb\"]", "control character in string", 1, 4);
        row("raw tab in a string", "[\"a\tb\"]", "control character in string", 1, 4);
        // The sentence starts in column 3 and has 22 characters, so the tab is in column 25. The
        // long run before it checks that the column stays right when many plain characters come
        // first.
        row("raw tab in a long string", "[\"A rather long sentence\twith a tab\"]",
            "control character in string", 1, 25);
        row("raw NUL in a string", QByteArray("[\"a\0b\"]", 7), "control character in string", 1,
            4);
        row("unknown escape", "[\"a\\x\"]", "invalid escape", 1, 4);
        row("escaped single quote", "[\"\\'\"]", "invalid escape", 1, 3);
        row("capital U escape", "[\"\\U0041\"]", "invalid escape", 1, 3);
        row("short \\u escape", "[\"\\u12\"]", "invalid \\u escape", 1, 3);
        row("non-hex \\u escape", "[\"\\u00G9\"]", "invalid \\u escape", 1, 3);
        // A high surrogate needs a low one right behind it. Whatever well-formed text follows
        // instead, the error points at the high surrogate's own backslash.
        row("lone high surrogate", "[\"\\ud800\"]", "lone surrogate", 1, 3);
        row("lone low surrogate", "[\"x\\uDC00\"]", "lone surrogate", 1, 4);
        row("high surrogate then a letter", "[\"\\ud800x\"]", "lone surrogate", 1, 3);
        row("high surrogate then a plain escape", "[\"\\ud800\\u0041\"]", "lone surrogate", 1, 3);
        row("two high surrogates", "[\"\\ud800\\ud800\"]", "lone surrogate", 1, 3);
        // Here the second escape is malformed in itself, so it is the one reported: the first
        // takes columns 3 to 8, the second starts at 9.
        row("high surrogate then a broken escape", "[\"\\ud800\\uZZZZ\"]", "invalid \\u escape", 1,
            9);
        // C0 80 would spell U+0000 in two bytes. The overlong rows each use a longer form than the
        // character needs, which UTF-8 does not allow.
        row("overlong NUL", "[\"\xC0\x80\"]", "invalid UTF-8", 1, 3);
        row("overlong two-byte", "[\"\xC1\xBF\"]", "invalid UTF-8", 1, 3);
        row("overlong three-byte", "[\"\xE0\x9F\xBF\"]", "invalid UTF-8", 1, 3);
        row("overlong four-byte", "[\"\xF0\x8F\xBF\xBF\"]", "invalid UTF-8", 1, 3);
        row("surrogate in UTF-8", "[\"\xED\xA0\x80\"]", "invalid UTF-8", 1, 3);
        row("past U+10FFFF", "[\"\xF4\x90\x80\x80\"]", "invalid UTF-8", 1, 3);
        row("lead byte F5", "[\"\xF5\x80\x80\x80\"]", "invalid UTF-8", 1, 3);
        row("byte FF", "[\"\xFF\"]", "invalid UTF-8", 1, 3);
        row("lone continuation byte", "[\"ab\x80\"]", "invalid UTF-8", 1, 5);
        row("sequence cut by the quote", "[\"\xE2\x82\"]", "invalid UTF-8", 1, 3);
        row("sequence cut by the end", "[\"\xE2\x82", "invalid UTF-8", 1, 3);
        // The two-byte character is column 3 and the four-byte one column 4, so the stray C3 is in
        // column 5. Counting bytes would give 9, and counting UTF-16 units 6.
        row("columns count characters", "[\"\xC3\xA9\xF0\x9F\x98\x80\xC3\"]", "invalid UTF-8", 1,
            5);
        row("bad byte in a long string",
            "[\"A rather long sentence without specials\xC3\"]", "invalid UTF-8", 1, 42);
        row("UTF-8 outside a string", "[\xC3\xA9]", "unexpected character", 1, 2);
        row("leading zero", "[01]", "invalid number", 1, 2);
        row("negative leading zero", "[-01]", "invalid number", 1, 2);
        row("minus alone", "[-]", "invalid number", 1, 2);
        row("double minus", "[--1]", "invalid number", 1, 2);
        row("point without digits", "[1.]", "invalid number", 1, 2);
        row("point without digits before an exponent", "[1.e5]", "invalid number", 1, 2);
        row("no digit before the point", "[.5]", "unexpected character", 1, 2);
        row("exponent without digits", "[1e]", "invalid number", 1, 2);
        row("signed exponent without digits", "[1e+]", "invalid number", 1, 2);
        row("two points", "[1.2.3]", "invalid number", 1, 2);
        row("plus sign", "[+1]", "unexpected character", 1, 2);
        // 0 is a complete number, so the fault is the x after it, in column 3. In [01] a digit
        // follows the zero, and the number itself is called invalid.
        row("hexadecimal", "[0x10]", "expected ',' or ']'", 1, 3);
        row("beyond a double", "[1e400]", "number out of range", 1, 2);
        // Too small is refused like too large, instead of being rounded to zero. A number that
        // really is zero, like 0.0e-5, is accepted.
        row("below a double", "[-1e-400]", "number out of range", 1, 2);
        row("digits beyond a double", "[" + QByteArray(400, '9') + "]", "number out of range", 1,
            2);
        row("Infinity", "[Infinity]", "unexpected character", 1, 2);
        row("NaN", "[NaN]", "unexpected character", 1, 2);
        row("cut true", "[tru]", "invalid literal", 1, 2);
        row("cut null at the end", "[nul", "invalid literal", 1, 2);
        row("capital True", "[True]", "unexpected character", 1, 2);
        // The word false is read in columns 2 to 6, and the y in column 7 is then found where a
        // comma or bracket belongs.
        row("literal running on", "[falsey]", "expected ',' or ']'", 1, 7);
        row("comma before the first element", "[,1]", "expected a value", 1, 2);
        row("trailing comma in an array", "[1,]", "expected a value", 1, 4);
        row("missing comma", "[1 2]", "expected ',' or ']'", 1, 4);
        row("array closed as an object", "[1}", "expected ',' or ']'", 1, 3);
        row("object closed as an array", "{\"a\":1]", "expected ',' or '}'", 1, 7);
        row("trailing comma in an object", "{\"a\":1,}", "expected a key string", 1, 8);
        row("number as a key", "{1:2}", "expected a key string", 1, 2);
        row("single-quoted key", "{'a':1}", "expected a key string", 1, 2);
        row("missing colon", "{\"a\" 1}", "expected ':' after the key", 1, 6);
        row("missing value", "{\"a\":}", "expected a value", 1, 6);
        row("cut after the bracket", "[", "unexpected end of input", 1, 2);
        row("cut after an element", "[1", "unexpected end of input", 1, 3);
        row("cut after a key", "{\"a\":", "unexpected end of input", 1, 6);
        row("comment", "[// none\n]", "unexpected character", 1, 2);
        row("form feed as whitespace", "[\f]", "unexpected character", 1, 2);
        // 1025 opening brackets come first, and the last of them, in column 1025, breaks the limit
        // of 1024 before any closing bracket is read.
        row("nesting one past the limit", nested(1025), "nesting too deep", 1, 1025);
        row("error on a later line", "[\n  \"\xC3\xA9\",\n  tru\n]", "invalid literal", 3, 3);
    }
    void syntaxErrorsSayWhatAndWhere()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, what);
        QFETCH(int, line);
        QFETCH(int, column);
        const DecodedQuestions decoded = decodeQuestions(bytes);
        QVERIFY(!decoded.ok);
        // The full message is compared, so a change of wording in the decoder must be made here as
        // well. The expected phrases contain no percent sign, which the chained arg() calls could
        // take for a placeholder.
        QCOMPARE(decoded.error.description,
                 QStringLiteral("the data is not valid JSON: %1 at line %2, column %3")
                     .arg(what)
                     .arg(line)
                     .arg(column));
        QCOMPARE(decoded.error.line, line);
        QCOMPARE(decoded.error.column, column);
    }

    // QJsonDocument is the reference for what is JSON, within the cases where
    // it is not more lenient than the rules above (raw control characters,
    // lone surrogates, unknown escapes, "1." and ".5" are where it is).
    void agreesWithQJsonDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The first question writes its special characters as escapes, the second as raw UTF-8.
        // With the id 2^53 + 1, the exponent in 7e1 and the ignored "x", the cuts below fall
        // inside many kinds of token, and in the middle of multi-byte characters too.
        const QByteArray two =
            R"([{"id":1,"category":"sci\u00e9nce","questionText":"Caf\u00e9 \ud83d\ude00?",)"
            R"("options":["\u00e9","x\\y",""],"correctAnswerIndex":-2,"explanation":"E"},)"
            "{\"id\":9007199254740993,\"category\":\"sci\xC3\xA9nce\",\"questionText\":"
            "\"\xF0\x9F\x98\x80\",\"options\":[],\"correctAnswerIndex\":7e1,"
            "\"explanation\":\"\\\"\\/\\b\\f\\n\\r\\t\",\"x\":[null,true,{}]}]";
        QTest::newRow("two questions") << two;
        // Every cut of a good file must fail, and fail in both.
        for (qsizetype size = 0; size < two.size(); ++size)
            QTest::addRow("cut at %d", int(size)) << two.left(size);
        // Differs from goodObject in its category alone, so the document holding both would show
        // questions that are swapped or repeated.
        const QByteArray history = QByteArray(goodObject).replace("science", "history");
        // Good and bad documents are mixed, with no verdict given: the test works it out from
        // QJsonDocument. Valid JSON that is not a question file, such as {} or [1], belongs here
        // as well.
        const QList<QByteArray> documents = {
            "[]", " [ ] ", "\xEF\xBB\xBF[]", "{}", "[{}]", "[1]", "[null]", "[[]]", "42", "\"s\"",
            "true", "", " ", "[] x", "[]]", "[01]", "[-]", "[1e]", "[1e+]", "[+1]", "[--1]",
            "[1.5]", "[-0]", "[1E+2]", "[1e400]", "[1e-400]", "[tru]", "[nul]", "[truex]", "[\f]",
            "[\"\xC0\x80\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xE2\x82\"]",
            "[\"\xEF\xBF\xBE\"]", "[\"\\u00G9\"]", "[1,]", "[,1]", "{\"a\":1,}", "{\"a\" 1}",
            "{1:2}", "[1 2]", nested(1024), nested(1025), withExtra(nested(1022)),
            withExtra(nested(1023)), withMember("id", "7.0"), withMember("id", "7.5"),
            withMember("id", "75e-1"), withMember("id", "9223372036854775807"),
            withMember("id", "9223372036854775808"), withMember("id", "-9223372036854775808"),
            withMember("id", "-92233720368547758070"), withMember("id", "1e300"),
            withMember("id", "1e18"), withMember("id", "-1e19"), withMember("id", R"("7")"),
            withMember("id", R"(1, "id": 2)"), withMember("id", R"(1, "id": null)"),
            withMember("options", R"(["a", 2])"), withMember("options", R"("a")"),
            withMember("options", "{}"), withMember("category", "null"),
            withoutMember("explanation"), withoutMember("id"),
            withExtra(R"({"a": [1, {"b": "\ud83d\ude00"}], "c": -0.0e-0})"),
            '[' + goodObject + ", 5]", '[' + goodObject + ',' + goodObject + ']',
            '[' + goodObject + ']' + goodObject, '[' + goodObject + ',' + history + ']',
        };
        for (qsizetype i = 0; i < documents.size(); ++i) {
            // Many documents begin with the same 30 bytes, so the index keeps the row names
            // distinct. Percent-encoding makes control and non-ASCII bytes printable, and the name
            // is passed through %s so that its percent signs are not read as formats.
            const QByteArray start = documents.at(i).left(30).toPercentEncoding(" []{}\":,.+-\\");
            QTest::addRow("%d: %s", int(i), start.constData()) << documents.at(i);
        }
    }
    void agreesWithQJsonDocument()
    {
        QFETCH(QByteArray, bytes);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        const DecodedQuestions decoded = decodeQuestions(bytes);
        // Checks both directions: the decoder must accept what the reference accepts, and refuse
        // what is not JSON or fails isQuestionFile. The kind of error is not compared.
        QCOMPARE(decoded.ok, error.error == QJsonParseError::NoError && isQuestionFile(document));
        if (!decoded.ok)
            return;
        const QJsonArray array = document.array();
        QCOMPARE(decoded.questions.size(), array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QJsonObject object = array.at(i).toObject();
            const Question& q = decoded.questions.at(i);
            // Dereferencing is allowed because isQuestionFile was true for this document, which
            // includes a strictInteger result for both numbers.
            QCOMPARE(q.id, *strictInteger(object.value(QLatin1String("id"))));
            QCOMPARE(q.category, object.value(QLatin1String("category")).toString());
            QCOMPARE(q.questionText, object.value(QLatin1String("questionText")).toString());
            // Comparing as JSON arrays checks number, order and text of the options in one step.
            QCOMPARE(QJsonArray::fromStringList(q.options),
                     object.value(QLatin1String("options")).toArray());
            QCOMPARE(q.correctAnswerIndex,
                     *strictInteger(object.value(QLatin1String("correctAnswerIndex"))));
            QCOMPARE(q.explanation, object.value(QLatin1String("explanation")).toString());
        }
    }
};

// Provides a main() that runs the slots under a QCoreApplication, so no display is needed. The moc
// output is included after it because a class with Q_OBJECT is defined in this .cpp and not in a
// header.
QTEST_GUILESS_MAIN(TestQuestionDecoder)
#include "tst_questiondecoder.moc"
