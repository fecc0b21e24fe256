/*
 * Checks the party's wire format in both directions: JSON bytes decoded into typed requests, and
 * messages encoded into JSON objects. PartyProtocol::decode gives back an error and an optional
 * request, and the table from refuses_data goes through refuses to hold the two in step. The
 * encoding tests fill a PartyMessage by hand, encode it and parse the bytes again, so they judge
 * fields and not key order or spacing. The last test walks the error enum and keeps its codes
 * distinct. The tests don't depend on each other and share just the constant token.
 */
#include "PartyProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// 32 lower-case hex digits, a shape decode accepts; rows further down show that "abc" and these
// same characters in capitals are refused. It needs letters as well as digits, since toUpper()
// would leave digits unchanged.
const QString token = QStringLiteral("0123456789abcdef0123456789abcdef");
}

class PartyProtocolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots one after another. refuses_data is the exception: it fills a
    // table, and refuses then runs once per row.
    void decodesEveryKind();
    void refuses_data();
    void refuses();
    void encodesEveryKind();
    void everyErrorHasCodeAndText();
};

void PartyProtocolTest::decodesEveryKind()
{
    DecodedRequest join = PartyProtocol::decode(R"({"type":"join","room":"ABCD","name":"Ada 👍"})");
    QCOMPARE(join.error, PartyError::none);
    // Asks for a value before looking into the variant, because dereferencing an empty optional is
    // undefined behaviour.
    QVERIFY(join.request && std::holds_alternative<JoinRequest>(*join.request));
    QCOMPARE(std::get<JoinRequest>(*join.request).room, QStringLiteral("ABCD"));
    QCOMPARE(std::get<JoinRequest>(*join.request).name, QString::fromUtf8("Ada 👍"));

    DecodedRequest rejoin = PartyProtocol::decode(R"({"type":"rejoin","room":"abcd","token":")" + token.toLatin1() + "\"}");
    // QCOMPARE returns from the test on a mismatch, so the optional below is read after decode has
    // reported no error.
    QCOMPARE(rejoin.error, PartyError::none);
    QCOMPARE(std::get<RejoinRequest>(*rejoin.request).token, token);

    // The unknown field "extra" has to be ignored, not refused.
    DecodedRequest answer = PartyProtocol::decode(R"({"type":"answer","token":")" + token.toLatin1()
                                                  + R"(","question":12,"option":3,"extra":true})");
    QCOMPARE(answer.error, PartyError::none);
    QCOMPARE(std::get<AnswerRequest>(*answer.request).question, 12);
    QCOMPARE(std::get<AnswerRequest>(*answer.request).option, 3);
    QCOMPARE(std::get<AnswerRequest>(*answer.request).token, token);
}

void PartyProtocolTest::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PartyError>("error");
    const QByteArray t = token.toLatin1();
    // 37 bytes before the name, 4100 letters and 2 closing bytes make 4139, above the limit of
    // 4096.
    QByteArray big = R"({"type":"join","room":"ABCD","name":")" + QByteArray(4100, 'a') + "\"}";
    QByteArray justFits = R"({"type":"join","room":"ABCD","name":"")";
    // The text so far has 38 bytes, so 4096 - 38 - 1 = 4057 spaces and the brace land exactly on
    // 4096, the largest size accepted.
    justFits += QByteArray(4096 - justFits.size() - 1, ' ') + '}';
    QTest::newRow("over 4 KB") << big << PartyError::tooLarge;
    // The name here is empty and decode still accepts it: judging names is left to the room, which
    // answers nameInvalid.
    QTest::newRow("4 KB of padding fits") << justFits << PartyError::none;
    // Three ways to break UTF-8: 0xC3 announces a second byte but "(" follows; C0 AF spells "/" in
    // two bytes instead of one; ED A0 80 would be U+D800, half of a surrogate pair.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"type\":\"join\",\"room\":\"ABCD\",\"name\":\"\xC3\x28\"}") << PartyError::invalidUtf8;
    QTest::newRow("overlong UTF-8") << QByteArray("{\"type\":\"join\",\"room\":\"ABCD\",\"name\":\"\xC0\xAF\"}") << PartyError::invalidUtf8;
    QTest::newRow("lone surrogate") << QByteArray("{\"type\":\"join\",\"room\":\"ABCD\",\"name\":\"\xED\xA0\x80\"}") << PartyError::invalidUtf8;
    QTest::newRow("not JSON") << QByteArray("hello") << PartyError::invalidJson;
    QTest::newRow("cut short") << QByteArray(R"({"type":"join")") << PartyError::invalidJson;
    // Valid JSON, yet the top level must be an object, so it gets the same error as broken text.
    QTest::newRow("array") << QByteArray(R"(["join"])") << PartyError::invalidJson;
    QTest::newRow("empty") << QByteArray() << PartyError::invalidJson;
    QTest::newRow("no type") << QByteArray(R"({"room":"ABCD"})") << PartyError::unknownKind;
    QTest::newRow("type a number") << QByteArray(R"({"type":3})") << PartyError::unknownKind;
    // A kind the room sends is not thereby a kind it accepts.
    QTest::newRow("unknown type") << QByteArray(R"({"type":"reveal"})") << PartyError::unknownKind;
    QTest::newRow("join without name") << QByteArray(R"({"type":"join","room":"ABCD"})") << PartyError::badField;
    QTest::newRow("join name a number") << QByteArray(R"({"type":"join","room":"ABCD","name":5})") << PartyError::badField;
    QTest::newRow("join long room") << QByteArray(R"({"type":"join","room":"ABCDEFGHIJ","name":"A"})") << PartyError::badField;
    QTest::newRow("rejoin short token") << QByteArray(R"({"type":"rejoin","room":"ABCD","token":"abc"})") << PartyError::badField;
    QTest::newRow("rejoin capital token")
        << QByteArray(R"({"type":"rejoin","room":"ABCD","token":")" + token.toUpper().toLatin1() + "\"}") << PartyError::badField;
    // JSON has a single number type, so whole numbers need their own check; 1.5 must not be cut to
    // 1.
    QTest::newRow("answer fraction")
        << QByteArray(R"({"type":"answer","token":")" + t + R"(","question":1,"option":1.5})") << PartyError::badField;
    QTest::newRow("answer negative")
        << QByteArray(R"({"type":"answer","token":")" + t + R"(","question":1,"option":-1})") << PartyError::badField;
    // decode refuses 10 without knowing the question. A smaller index beyond the options, such as
    // 4 when there are four, is for the room to refuse with badOption.
    QTest::newRow("answer option too high")
        << QByteArray(R"({"type":"answer","token":")" + t + R"(","question":1,"option":10})") << PartyError::badField;
    // Legal JSON but far outside int, where an unchecked conversion from double is undefined.
    QTest::newRow("answer huge question")
        << QByteArray(R"({"type":"answer","token":")" + t + R"(","question":1e300,"option":1})") << PartyError::badField;
    QTest::newRow("answer option a string")
        << QByteArray(R"({"type":"answer","token":")" + t + R"(","question":1,"option":"1"})") << PartyError::badField;
    QTest::newRow("answer without token") << QByteArray(R"({"type":"answer","question":1,"option":1})") << PartyError::badField;
}

void PartyProtocolTest::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PartyError, error);
    const DecodedRequest decoded = PartyProtocol::decode(bytes);
    QCOMPARE(decoded.error, error);
    // A request is present exactly when there is no error, which lets the accepting row share this
    // test.
    QCOMPARE(decoded.request.has_value(), error == PartyError::none);
}

void PartyProtocolTest::encodesEveryKind()
{
    PartyMessage question;
    question.kind = PartyMessage::Kind::question;
    question.number = 2;
    question.total = 10;
    question.text = QStringLiteral("<b>Which?</b>");
    question.options = {QStringLiteral("A"), QStringLiteral("B")};
    question.seconds = 20;
    question.msLeft = 19500;
    question.correct = 1; // must not travel
    question.explanation = QStringLiteral("secret");
    const QJsonObject q = QJsonDocument::fromJson(PartyProtocol::encode(question)).object();
    QCOMPARE(q.value(QStringLiteral("type")).toString(), QStringLiteral("question"));
    QCOMPARE(q.value(QStringLiteral("text")).toString(), QStringLiteral("<b>Which?</b>"));
    QCOMPARE(q.value(QStringLiteral("options")).toArray().size(), 2);
    QCOMPARE(q.value(QStringLiteral("msLeft")).toInteger(), 19500);
    // Asks for the key itself: value() on a missing key gives undefined, which toInt() would turn
    // into a harmless-looking 0.
    QVERIFY(!q.contains(QStringLiteral("correct")));
    QVERIFY(!q.contains(QStringLiteral("explanation")));

    PartyMessage reveal;
    reveal.kind = PartyMessage::Kind::reveal;
    reveal.correct = 1;
    reveal.counts = {3, 4};
    reveal.standings = {{QStringLiteral("Ada"), 1000, 1}};
    const QJsonObject r = QJsonDocument::fromJson(PartyProtocol::encode(reveal)).object();
    QCOMPARE(r.value(QStringLiteral("correct")).toInt(), 1);
    QCOMPARE(r.value(QStringLiteral("counts")).toArray().at(1).toInt(), 4);
    QCOMPARE(r.value(QStringLiteral("top")).toArray().at(0).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Ada"));

    const QJsonObject e = QJsonDocument::fromJson(PartyProtocol::encode(PartyMessage::failure(PartyError::nameTaken))).object();
    QCOMPARE(e.value(QStringLiteral("type")).toString(), QStringLiteral("error"));
    QCOMPARE(e.value(QStringLiteral("code")).toString(), QStringLiteral("name-taken"));
    QVERIFY(!e.value(QStringLiteral("message")).toString().isEmpty());

    // The kinds not encoded above. Just the kind is set, so encode must also cope with empty
    // fields.
    for (const auto kind : {PartyMessage::Kind::joined, PartyMessage::Kind::lobby, PartyMessage::Kind::locked,
                            PartyMessage::Kind::final, PartyMessage::Kind::removed, PartyMessage::Kind::closed}) {
        PartyMessage m;
        m.kind = kind;
        const QJsonObject o = QJsonDocument::fromJson(PartyProtocol::encode(m)).object();
        QCOMPARE(o.value(QStringLiteral("type")).toString(), PartyProtocol::kindName(kind));
    }
}

void PartyProtocolTest::everyErrorHasCodeAndText()
{
    QSet<QString> codes;
    for (int e = int(PartyError::tooLarge); e <= int(PartyError::badOrigin); ++e) {
        const QString code = PartyErrors::code(PartyError(e));
        QVERIFY2(code != QStringLiteral("none"), qPrintable(QString::number(e)));
        QVERIFY(!PartyErrors::text(PartyError(e)).isEmpty());
        codes.insert(code);
    }
    // With tooLarge at 1 the loop makes as many codes as badOrigin's value, so two errors sharing
    // a code leave the set too small. An error placed after badOrigin needs both this line and the
    // loop's end moved.
    QCOMPARE(codes.size(), int(PartyError::badOrigin));
}

// Runs on QCoreApplication, without a GUI. The moc file is included because the Q_OBJECT class is
// declared in a .cpp.
QTEST_GUILESS_MAIN(PartyProtocolTest)
#include "tst_partyprotocol.moc"
