/*
 * Runs a party server on a loopback port and talks to it through real WebSocket and plain HTTP
 * connections, checking what the pages receive and what the room then holds. Server, room and
 * clients share one thread, so a reply arrives only while the event loop turns; that is why the
 * helpers wait in short steps and the tests poll with the QTRY macros. A test builds a Host, opens
 * Clients on its port, waits for them to open, joins them with the room code and then drives the
 * room directly through start, next, remove or end. A Client keeps its frames in arrival order,
 * and its token, its last error and the message counts are read back from that log. Each test has
 * its own Host, so no room or socket carries over to the next.
 */
#include "PartyMode.h"
#include "PartyRoom.h"
#include "PartyServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

namespace {
// Builds predictable questions numbered from 1, so a test can call this again and know the text,
// the right option and the explanation of the question being shown. A count of zero gives an empty
// list.
QList<Question> questions(int count)
{
    QList<Question> list;
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.id = i;
        q.questionText = QStringLiteral("Question %1?").arg(i);
        q.options = {QStringLiteral("Alpha %1").arg(i), QStringLiteral("Bravo %1").arg(i),
                     QStringLiteral("Charlie %1").arg(i), QStringLiteral("Delta %1").arg(i)};
        // The right option moves with the number: question 1 has index 1, question 2 has 2,
        // question 3 has 3 and question 4 wraps to 0. Tests that send fixed options, such as
        // answer(1, 1), depend on this.
        q.correctAnswerIndex = (i % 4);
        // The text differs per question, so finding it in a frame shows exactly which question's
        // answer has leaked.
        q.explanation = QStringLiteral("Secret reason %1.").arg(i);
        list.append(q);
    }
    return list;
}

// A page's socket: every frame it received, in order.
class Client : public QObject
{
public:
    // The word "default" stands for the server's own address, which can only be formed once the
    // port is known. Any other origin is passed on as given, including a null string for a client
    // that names no origin.
    explicit Client(quint16 port, const QString& origin = QStringLiteral("default"), const QString& path = QStringLiteral("/socket"))
        : socket(origin == QStringLiteral("default") ? QStringLiteral("http://127.0.0.1:%1").arg(port) : origin)
    {
        // Both handlers are connected before the socket opens, so that no early frame or early
        // close goes unrecorded.
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) { frames.append(text); });
        connect(&socket, &QWebSocket::disconnected, this, [this] { closed = true; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    }
    // Turns the event loop until the handshake is done, the socket has closed or five seconds have
    // passed. A blocking wait would hang here, since the server needs this same thread to answer.
    // It returns false for a connection that was refused or timed out.
    bool waitOpen()
    {
        QElapsedTimer waited;
        waited.start();
        while (socket.state() != QAbstractSocket::ConnectedState && !closed && waited.elapsed() < 5000)
            QTest::qWait(5);
        return socket.state() == QAbstractSocket::ConnectedState;
    }
    void send(const QJsonObject& object)
    {
        socket.sendTextMessage(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    }
    void join(const QString& room, const QString& name)
    {
        send({{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("room"), room}, {QStringLiteral("name"), name}});
    }
    // Answers under the client's own token unless another is given in the last argument, which
    // lets a test send an answer in somebody else's name. Before the client has joined, its own
    // token is empty.
    void answer(int question, int option, const QString& as = {})
    {
        send({{QStringLiteral("type"), QStringLiteral("answer")},
              {QStringLiteral("token"), as.isEmpty() ? token() : as},
              {QStringLiteral("question"), question},
              {QStringLiteral("option"), option}});
    }
    // Parses the whole log again on each call and keeps the arrival order. An empty type returns
    // all frames; a frame that is not a JSON object becomes an empty object, which no named type
    // matches.
    QList<QJsonObject> messages(const QString& type = {}) const
    {
        QList<QJsonObject> list;
        for (const QString& frame : frames) {
            const QJsonObject o = QJsonDocument::fromJson(frame.toUtf8()).object();
            if (type.isEmpty() || o.value(QStringLiteral("type")).toString() == type)
                list.append(o);
        }
        return list;
    }
    int count(const QString& type) const { return int(messages(type).size()); }
    // Gives an empty object when no such message has come. Reading a field from it yields an empty
    // string, zero or an empty array, so callers can poll a field without first checking that the
    // message exists.
    QJsonObject last(const QString& type) const
    {
        const QList<QJsonObject> list = messages(type);
        return list.isEmpty() ? QJsonObject() : list.last();
    }
    // Taken from the latest joined message, so it stays empty until the server has accepted a join
    // or rejoin. Tests wait for it to fill as their sign that the player has a seat.
    QString token() const { return last(QStringLiteral("joined")).value(QStringLiteral("token")).toString(); }
    // Errors are not cleared once read: this stays at the latest code, and is empty only if the
    // client never got an error.
    QString lastError() const { return last(QStringLiteral("error")).value(QStringLiteral("code")).toString(); }

    QWebSocket socket;
    QStringList frames;
    // Set once and never reset. It tells a connection that has ended from one that is still
    // opening, as neither is in the connected state.
    bool closed = false;
};

// One raw HTTP exchange: the status line and headers, and the body.
struct HttpReply
{
    // Zero means that no status line was received, for example because the connection was refused.
    int status = 0;
    QByteArray headers;
    QByteArray body;
    // Compares names without regard to case and returns the first match, or an empty array.
    // Splitting at the newline leaves a carriage return on each line, which trimmed() removes: for
    // Content-Type, the line "Content-Type: text/html\r" gives "text/html".
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : headers.split('\n'))
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.mid(name.size() + 1).trimmed();
        return {};
    }
};

// Sends the request line exactly as given, with no URL class in between to tidy the path, so dots
// and percent signs reach the server unchanged. Each extra header must bring its own line ending,
// because the blank line that ends the headers follows directly.
HttpReply http(quint16 port, const QByteArray& requestLine, const QByteArray& extra = {})
{
    // The server runs on this thread: wait by turning the event loop.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QElapsedTimer waited;
    waited.start();
    // A refused connection falls back to the unconnected state, which ends the wait at once
    // instead of using up the three seconds.
    while (socket.state() != QAbstractSocket::ConnectedState && waited.elapsed() < 3000
           && socket.state() != QAbstractSocket::UnconnectedState)
        QTest::qWait(5);
    if (socket.state() != QAbstractSocket::ConnectedState)
        return {};
    socket.write(requestLine + "\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + extra + "\r\n");
    QByteArray all;
    // The timer is still the one started before connecting, so connecting and reading together get
    // five seconds.
    while (waited.elapsed() < 5000) {
        QTest::qWait(5);
        all += socket.readAll();
        const qsizetype end = all.indexOf("\r\n\r\n");
        if (end >= 0) {
            HttpReply reply;
            reply.headers = all.left(end);
            // A missing or unreadable length counts as zero, and the reply is then taken as
            // complete as soon as its headers are in, with an empty body.
            const qint64 length = reply.header("Content-Length").toLongLong();
            const bool head = requestLine.startsWith("HEAD");
            // A reply to HEAD states the length of a body it does not send, so waiting for those
            // bytes would only run into the timeout. For other requests the 4 skips the blank line
            // between headers and body.
            if (head || all.size() - end - 4 >= length) {
                // In "HTTP/1.1 200 OK" the code starts at offset 9 and is three characters long.
                reply.status = all.mid(9, 3).toInt();
                reply.body = head ? QByteArray() : all.mid(end + 4, length);
                return reply;
            }
        }
        // Stop once the peer has gone and its last bytes have been read; nothing more can complete
        // the reply.
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break;
    }
    HttpReply reply;
    // An incomplete reply still reports its status if the status line got far enough, but neither
    // headers nor body. With 12 bytes or fewer it reports zero.
    reply.status = all.size() > 12 ? all.mid(9, 3).toInt() : 0;
    return reply;
}

// A party on loopback.
struct Host
{
    // The room gets its questions from a function that builds them on demand: questionCount sets
    // how many exist, while the count passed in is the number asked for. The server then starts
    // listening as part of construction.
    explicit Host(PartySettings settings = {}, int questionCount = 3)
        : room(settings, [questionCount](int count) { return std::make_unique<PartyQuestions>(questions(questionCount), count, nullptr); })
        , server(room)
    {
        // Port 0 lets the system choose a free port, so tests do not collide with each other or
        // with other programs. Read the real one through port().
        server.listen(QHostAddress::LocalHost, 0);
    }
    // The room must stay declared before the server: the server is constructed from it, and
    // members are destroyed in reverse order, so the server goes first.
    PartyRoom room;
    PartyServer server;
    quint16 port() const { return server.port(); }
};
} // namespace

class PartyServerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servesOnlyThePage_data();
    void servesOnlyThePage();
    void pageHasNoInlineScriptOrMarkupSink();
    void pageCarriesItsTextsInTheLanguageAsked();
    void partyEndToEndWithoutAnswerBeforeReveal();
    void badInputAnsweredPartyGoesOn_data();
    void badInputAnsweredPartyGoesOn();
    void hugeFrameClosesOnlyThatSocket();
    void rateLimitDropsThenCloses();
    void roomLimitOverTheNetwork();
    void socketLimit();
    void foreignOriginRefused_data();
    void foreignOriginRefused();
    void answerForAnotherSocketRefused();
    void reconnectOnNewSocket();
    void removedPlayerIsToldAndLetGo();
    void serverClosesWithTheParty();
};

// Each row is a raw request line with the status and the start of the content type it must get.
// Only the root, with or without a query, and three named files are served; other paths give 404
// and other methods 405, both as plain text.
void PartyServerTest::servesOnlyThePage_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("page") << QByteArray("GET / HTTP/1.1") << 200 << QByteArray("text/html");
    QTest::newRow("page with room") << QByteArray("GET /?room=ABCD HTTP/1.1") << 200 << QByteArray("text/html");
    QTest::newRow("script") << QByteArray("GET /party.js HTTP/1.1") << 200 << QByteArray("text/javascript");
    QTest::newRow("style") << QByteArray("GET /party.css HTTP/1.1") << 200 << QByteArray("text/css");
    QTest::newRow("icon") << QByteArray("GET /icon.svg HTTP/1.1") << 200 << QByteArray("image/svg+xml");
    QTest::newRow("head") << QByteArray("HEAD / HTTP/1.1") << 200 << QByteArray("text/html");
    // The page answers only at the root. Its file name is not a second way in, which shows that
    // paths are matched against known names and not looked up as files.
    QTest::newRow("file name of the page") << QByteArray("GET /index.html HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("parent folder") << QByteArray("GET /../../etc/passwd HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("encoded parent") << QByteArray("GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("resource path") << QByteArray("GET /:/party/web/party.js HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("folder") << QByteArray("GET /web/ HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("trailing slash") << QByteArray("GET /party.js/ HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("absolute file") << QByteArray("GET /etc/passwd HTTP/1.1") << 404 << QByteArray("text/plain");
    // The socket's path has meaning only for a WebSocket handshake; a plain GET finds nothing
    // there.
    QTest::newRow("socket without upgrade") << QByteArray("GET /socket HTTP/1.1") << 404 << QByteArray("text/plain");
    QTest::newRow("post") << QByteArray("POST / HTTP/1.1") << 405 << QByteArray("text/plain");
    QTest::newRow("delete") << QByteArray("DELETE /party.js HTTP/1.1") << 405 << QByteArray("text/plain");
}

void PartyServerTest::servesOnlyThePage()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    Host host;
    QVERIFY(host.port() != 0);
    // The POST declares an empty body, so the server has no reason to wait for more data before it
    // answers.
    const HttpReply reply = http(host.port(), request, request.startsWith("POST") ? "Content-Length: 0\r\n" : "");
    QCOMPARE(reply.status, status);
    QVERIFY2(reply.header("Content-Type").startsWith(type), reply.headers.constData());
    // The policy and nosniff headers are checked on each row, so error replies must carry them as
    // well as the page and its files.
    QVERIFY2(reply.header("Content-Security-Policy").startsWith("default-src 'self'"), reply.headers.constData());
    QCOMPARE(reply.header("X-Content-Type-Options"), QByteArray("nosniff"));
    if (status != 200 || request.startsWith("HEAD"))
        QVERIFY(!reply.body.contains("<html"));
    else
        QVERIFY(!reply.body.isEmpty());
}

void PartyServerTest::pageHasNoInlineScriptOrMarkupSink()
{
    Host host;
    const HttpReply page = http(host.port(), "GET / HTTP/1.1");
    QCOMPARE(page.status, 200);
    // Scripts only from the page's own file: no inline script, handler or style.
    QCOMPARE(page.body.count("<script"), 1);
    QVERIFY(page.body.contains("<script src=\"/party.js\""));
    QVERIFY(!page.body.contains(" onclick=") && !page.body.contains(" onload=") && !page.body.contains(" style="));
    // With no absolute address in it, the page does not pull anything from another host, and works
    // on a network without internet access.
    QVERIFY(!page.body.contains("http://") && !page.body.contains("https://"));
    const HttpReply script = http(host.port(), "GET /party.js HTTP/1.1");
    QCOMPARE(script.status, 200);
    // These calls turn text into markup or code, or send requests past the socket. Player names
    // and question texts come from outside the page, so the script has to show them as plain text
    // through textContent.
    for (const char* sink : {"innerHTML", "outerHTML", "insertAdjacentHTML", "document.write", "eval(", "fetch(", "XMLHttpRequest",
                             "new Function"})
        QVERIFY2(!script.body.contains(sink), sink);
    QVERIFY(script.body.contains("textContent"));
    const HttpReply style = http(host.port(), "GET /party.css HTTP/1.1");
    QVERIFY(!style.body.contains("@import") && !style.body.contains("url("));
}

// The page's texts come from the host for the phone's Accept-Language, as
// JSON in an attribute of the page's root, escaped: nothing in them is markup.
void PartyServerTest::pageCarriesItsTextsInTheLanguageAsked()
{
    Host host;
    const HttpReply english = http(host.port(), "GET / HTTP/1.1");
    QCOMPARE(english.status, 200);
    QVERIFY(english.body.contains("<html lang=\"en\">")); // no texts set: the page's own English

    QByteArray asked;
    // The function runs while http() turns the event loop on this thread, so the captured variable
    // is filled by the time that call returns.
    host.server.setPageTexts([&asked](const QByteArray& acceptLanguage) {
        asked = acceptLanguage;
        // The sample holds a tag, an ampersand and a quote already escaped for JSON, so each kind
        // of escaping shows in the result.
        return QByteArrayLiteral(R"({"language":"de","texts":{"join":"<b>Mitmachen</b> & \"los\""}})");
    });
    const HttpReply german = http(host.port(), "GET / HTTP/1.1", "Accept-Language: de-CH, de;q=0.9\r\n");
    QCOMPARE(german.status, 200);
    QCOMPARE(asked, QByteArrayLiteral("de-CH, de;q=0.9"));
    // The JSON keeps its own backslashes and is then escaped for the attribute: a quote becomes
    // &quot;, so the inner \" turns into \&quot;. The lang attribute stays "en" in the markup as
    // served; the asked language travels only inside the data.
    QVERIFY(german.body.contains(
        "<html lang=\"en\" data-texts=\"{&quot;language&quot;:&quot;de&quot;,&quot;texts&quot;:{&quot;join&quot;:"
        "&quot;&lt;b&gt;Mitmachen&lt;/b&gt; &amp; \\&quot;los\\&quot;&quot;}}\">"));
    QVERIFY(!german.body.contains("<b>"));
    // Only the page: the script and the style are the same for every language.
    const HttpReply script = http(host.port(), "GET /party.js HTTP/1.1", "Accept-Language: de\r\n");
    QVERIFY(!script.body.contains("Mitmachen"));
}

// Plays three questions with three players. Ada and Cy are right each time and Bob is wrong each
// time, which fixes the counts, the order and the lowest scores expected at the end.
void PartyServerTest::partyEndToEndWithoutAnswerBeforeReveal()
{
    PartySettings settings;
    settings.questions = 3;
    Host host(settings, 3);
    Client ada(host.port()), bob(host.port()), cy(host.port());
    QVERIFY(ada.waitOpen() && bob.waitOpen() && cy.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    // Bob types the code in small letters: the room must accept it in either case.
    bob.join(host.room.code().toLower(), QStringLiteral("Bob"));
    QTRY_VERIFY(!ada.token().isEmpty() && !bob.token().isEmpty());
    cy.join(host.room.code(), QStringLiteral("Cy"));
    // Ada joined first, so she can only learn of three players from a lobby message sent again
    // after the later joins.
    QTRY_COMPARE(ada.last(QStringLiteral("lobby")).value(QStringLiteral("players")).toArray().size(), 3);
    QTRY_VERIFY(!cy.token().isEmpty());
    QVERIFY(ada.token() != bob.token());

    for (int n = 1; n <= 3; ++n) {
        const Question asked = questions(3).at(n - 1);
        // Marks where this question's frames begin in Ada's log. The other two logs are scanned
        // from the start, and reveals of earlier questions are skipped there.
        const int framesBefore = int(ada.frames.size());
        if (n == 1)
            QVERIFY(host.room.start());
        else
            host.room.next();
        QTRY_COMPARE(ada.count(QStringLiteral("question")), n);
        QTRY_COMPARE(cy.count(QStringLiteral("question")), n);
        const QJsonObject shown = ada.last(QStringLiteral("question"));
        QCOMPARE(shown.value(QStringLiteral("number")).toInt(), n);
        QCOMPARE(shown.value(QStringLiteral("text")).toString(), asked.questionText);
        QCOMPARE(shown.value(QStringLiteral("options")).toArray().size(), 4);

        const int right = int(asked.correctAnswerIndex);
        ada.answer(n, right);
        bob.answer(n, (right + 1) % 4);
        QTRY_COMPARE(ada.count(QStringLiteral("locked")), n);
        QTRY_COMPARE(bob.count(QStringLiteral("locked")), n);
        QTRY_COMPARE(host.room.answeredCount(), 2);
        // Two of three have answered, so the question must still be open. Cy's answer is the last
        // one awaited and brings the reveal without another call from the host.
        QCOMPARE(host.room.phase(), PartyRoom::Phase::question);
        cy.answer(n, right);
        QTRY_COMPARE(ada.count(QStringLiteral("reveal")), n);
        QTRY_COMPARE(bob.count(QStringLiteral("reveal")), n);
        QTRY_COMPARE(cy.count(QStringLiteral("reveal")), n);

        // Every frame any page got before the reveal is silent about the answer.
        for (const Client* client : {&ada, &bob, &cy}) {
            // Finds the newest reveal by searching from the back, then turns it into an index. The
            // waits above guarantee that one exists; without them the search could return the end,
            // which must not be dereferenced. The match also needs compact JSON, with no space
            // after the colon.
            const int revealAt = int(client->frames.lastIndexOf(
                *std::find_if(client->frames.crbegin(), client->frames.crend(),
                              [](const QString& f) { return f.contains(QStringLiteral("\"type\":\"reveal\"")); })));
            for (int i = (client == &ada ? framesBefore : 0); i < revealAt; ++i) {
                const QString& frame = client->frames.at(i);
                const QJsonObject o = QJsonDocument::fromJson(frame.toUtf8()).object();
                if (o.value(QStringLiteral("type")).toString() == QStringLiteral("reveal"))
                    continue; // an earlier question's reveal
                // The fields are checked by name, and the explanation is also searched for in the
                // raw text, so a leak under some other field name is found too.
                QVERIFY2(!o.contains(QStringLiteral("correct")) && !o.contains(QStringLiteral("right"))
                             && !o.contains(QStringLiteral("explanation")) && !frame.contains(asked.explanation),
                         qPrintable(frame));
            }
        }
        const QJsonObject revealed = ada.last(QStringLiteral("reveal"));
        QCOMPARE(revealed.value(QStringLiteral("correct")).toInt(), right);
        QCOMPARE(revealed.value(QStringLiteral("right")).toBool(), true);
        QCOMPARE(revealed.value(QStringLiteral("explanation")).toString(), asked.explanation);
        // Ada and Cy both chose the right option, so its count is 2.
        QCOMPARE(revealed.value(QStringLiteral("counts")).toArray().at(right).toInt(), 2);
        // A right answer earns at least 500 points here, so three of them give the 1500 or more
        // that the final score is checked against.
        QVERIFY(revealed.value(QStringLiteral("points")).toInt() >= 500);
        QCOMPARE(bob.last(QStringLiteral("reveal")).value(QStringLiteral("right")).toBool(), false);
        QCOMPARE(bob.last(QStringLiteral("reveal")).value(QStringLiteral("points")).toInt(), 0);
    }
    host.room.next();
    QTRY_VERIFY(!ada.last(QStringLiteral("final")).isEmpty());
    QTRY_VERIFY(!bob.last(QStringLiteral("final")).isEmpty());
    QCOMPARE(bob.last(QStringLiteral("final")).value(QStringLiteral("place")).toInt(), 3);
    QCOMPARE(bob.last(QStringLiteral("final")).value(QStringLiteral("score")).toInt(), 0);
    QVERIFY(ada.last(QStringLiteral("final")).value(QStringLiteral("score")).toInt() >= 1500);
    QCOMPARE(ada.last(QStringLiteral("final")).value(QStringLiteral("podium")).toArray().size(), 3);
    QCOMPARE(ada.lastError(), QString());
}

// Each row is one bad frame, whether to send it as binary, and the error code it must bring. The
// room value "=" is a placeholder, as the real code is not known until the test has built its
// room.
void PartyServerTest::badInputAnsweredPartyGoesOn_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("binary");
    QTest::addColumn<QString>("code");
    // The name alone is 5000 bytes, past the 4 KB allowed for one message but far below the size
    // that closes the socket in hugeFrameClosesOnlyThatSocket.
    QTest::newRow("over 4 KB") << (R"({"type":"join","room":"ABCD","name":")" + QByteArray(5000, 'x') + "\"}") << false
                               << QStringLiteral("too-large");
    QTest::newRow("invalid JSON") << QByteArray("{\"type\":") << false << QStringLiteral("invalid-json");
    // This has to go as binary: a text message is built from a QString, and the conversion would
    // replace the invalid bytes before they were sent.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"type\":\"join\",\"name\":\"\xFF\xFE\"}") << true
                                   << QStringLiteral("invalid-utf8");
    QTest::newRow("unknown kind") << QByteArray(R"({"type":"reveal","correct":1})") << false << QStringLiteral("unknown-type");
    QTest::newRow("bad field") << QByteArray(R"({"type":"answer","token":"x","question":1,"option":1})") << false
                               << QStringLiteral("bad-field");
    // Differs from the row before only in its token, which now has an accepted form. It therefore
    // passes the field check and fails because this socket has no seat.
    QTest::newRow("answer before joining")
        << QByteArray(R"({"type":"answer","token":"0123456789abcdef0123456789abcdef","question":1,"option":1})") << false
        << QStringLiteral("not-joined");
    QTest::newRow("wrong room") << QByteArray(R"({"type":"join","room":"QQQQ","name":"Eve"})") << false
                                << QStringLiteral("wrong-room");
    // Ada is already seated, so this row also shows that names are compared without regard to
    // case.
    QTest::newRow("taken name") << QByteArray(R"({"type":"join","room":"=","name":"ADA"})") << false
                                << QStringLiteral("name-taken");
}

void PartyServerTest::badInputAnsweredPartyGoesOn()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, binary);
    QFETCH(QString, code);
    Host host;
    Client ada(host.port()), eve(host.port());
    QVERIFY(ada.waitOpen() && eve.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    QTRY_VERIFY(!ada.token().isEmpty());
    // The party is running before the bad frame arrives, so the checks that follow cover an open
    // question and not just a quiet lobby.
    QVERIFY(host.room.start());
    QTRY_COMPARE(ada.count(QStringLiteral("question")), 1);

    frame.replace("\"room\":\"=\"", "\"room\":\"" + host.room.code().toLatin1() + "\"");
    if (binary)
        eve.socket.sendBinaryMessage(frame);
    else
        eve.socket.sendTextMessage(QString::fromUtf8(frame));
    QTRY_COMPARE(eve.lastError(), code);
    QVERIFY(!eve.last(QStringLiteral("error")).value(QStringLiteral("message")).toString().isEmpty());
    // Nothing changed, and the party goes on for everyone, the sender too.
    QCOMPARE(host.room.players().size(), 1);
    QCOMPARE(host.room.phase(), PartyRoom::Phase::question);
    QVERIFY(!eve.closed);
    // The same socket can still join, even in the middle of a question. Eve then counts among
    // those awaited: the reveal comes once both have answered.
    eve.join(host.room.code(), QStringLiteral("Eve"));
    QTRY_VERIFY(!eve.token().isEmpty());
    ada.answer(1, 1);
    eve.answer(1, 1);
    QTRY_COMPARE(ada.count(QStringLiteral("reveal")), 1);
    QTRY_COMPARE(eve.count(QStringLiteral("reveal")), 1);
}

void PartyServerTest::hugeFrameClosesOnlyThatSocket()
{
    Host host;
    Client ada(host.port()), mallory(host.port());
    QVERIFY(ada.waitOpen() && mallory.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    QTRY_VERIFY(!ada.token().isEmpty());
    // That is 204,800 characters. A message slightly too large gets an error and keeps its socket,
    // but one of this size ends the connection with the code for too much data.
    mallory.socket.sendTextMessage(QString(200 * 1024, u'x'));
    QTRY_VERIFY_WITH_TIMEOUT(mallory.closed, 5000);
    QCOMPARE(mallory.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
    QVERIFY(host.room.start());
    QTRY_COMPARE(ada.count(QStringLiteral("question")), 1);
    QVERIFY(!ada.closed);
}

// The limit is 20 messages a second for each socket. The first flooded second brings one warning,
// the second in a row another, and the third closes the socket.
void PartyServerTest::rateLimitDropsThenCloses()
{
    Host host;
    qint64 clock = 10'000;
    // The server reads the time from this variable, so a second passes only when the test adds
    // 1000. However slowly the test runs, the messages of one burst fall in the same second.
    host.server.setClock([&clock] { return clock; });
    Client ada(host.port()), flood(host.port());
    QVERIFY(ada.waitOpen() && flood.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    QTRY_VERIFY(!ada.token().isEmpty());
    // 30 messages in one second: the first 20 are read (each an unknown kind), the rest dropped once told.
    for (int i = 0; i < 30; ++i)
        flood.socket.sendTextMessage(QStringLiteral(R"({"type":"ping"})"));
    QTRY_COMPARE(flood.count(QStringLiteral("error")), 21);
    // Reaching 21 does not prove that the count stops there. Of the 30 messages, 20 get an answer
    // and one gets the warning; this pause gives the other nine time to show up if they were not
    // dropped in silence.
    QTest::qWait(100);
    QCOMPARE(flood.count(QStringLiteral("error")), 21);
    QCOMPARE(flood.messages(QStringLiteral("error")).at(20).value(QStringLiteral("code")).toString(), QStringLiteral("rate-limited"));
    QVERIFY(!flood.closed);
    // A flood second after second closes the socket; the party goes on.
    const auto limited = [&flood] {
        // Counts only the warnings, because each burst also adds errors for the unknown kind. The
        // comparison adds 1 or 0.
        int n = 0;
        for (const QJsonObject& e : flood.messages(QStringLiteral("error")))
            n += e.value(QStringLiteral("code")).toString() == QStringLiteral("rate-limited");
        return n;
    };
    // The second flooded second in a row: still dropped and told.
    clock += 1000;
    for (int i = 0; i < 25; ++i)
        flood.socket.sendTextMessage(QStringLiteral(R"({"type":"ping"})"));
    QTRY_COMPARE(limited(), 2);
    QVERIFY(!flood.closed);
    // The third closes it.
    clock += 1000;
    for (int i = 0; i < 25; ++i)
        flood.socket.sendTextMessage(QStringLiteral(R"({"type":"ping"})"));
    QTRY_VERIFY_WITH_TIMEOUT(flood.closed, 5000);
    QCOMPARE(flood.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    QVERIFY(host.room.start());
    QTRY_COMPARE(ada.count(QStringLiteral("question")), 1);
    // A socket within the limit is never cut off.
    clock += 1000;
    Client calm(host.port());
    QVERIFY(calm.waitOpen());
    // Exactly 20 messages is still within the limit: each one is read and answered as an unknown
    // kind, with no warning among them.
    for (int i = 0; i < 20; ++i)
        calm.socket.sendTextMessage(QStringLiteral(R"({"type":"ping"})"));
    QTRY_COMPARE(calm.count(QStringLiteral("error")), 20);
    QCOMPARE(calm.lastError(), QStringLiteral("unknown-type"));
}

void PartyServerTest::roomLimitOverTheNetwork()
{
    PartySettings settings;
    settings.capacity = 2;
    Host host(settings);
    Client a(host.port()), b(host.port()), c(host.port());
    QVERIFY(a.waitOpen() && b.waitOpen() && c.waitOpen());
    a.join(host.room.code(), QStringLiteral("A"));
    // Waiting for each seat before the next join fixes the order; otherwise the messages on
    // separate sockets could arrive in any order and C might not be the one turned away.
    QTRY_VERIFY(!a.token().isEmpty());
    b.join(host.room.code(), QStringLiteral("B"));
    QTRY_VERIFY(!b.token().isEmpty());
    c.join(host.room.code(), QStringLiteral("C"));
    QTRY_COMPARE(c.lastError(), QStringLiteral("room-full"));
    QCOMPARE(host.room.players().size(), 2);
    QTRY_COMPARE(a.last(QStringLiteral("lobby")).value(QStringLiteral("players")).toArray().size(), 2);
}

void PartyServerTest::socketLimit()
{
    Host host;
    PartyServer::Limits limits;
    limits.sockets = 2;
    // Set before the first client connects, so that the limit covers all the sockets in this test.
    host.server.setLimits(limits);
    Client a(host.port()), b(host.port());
    QVERIFY(a.waitOpen() && b.waitOpen());
    QTRY_COMPARE(host.server.socketCount(), 2);
    // One socket too many is told and closed; those open stay.
    Client c(host.port());
    QTRY_VERIFY_WITH_TIMEOUT(c.closed, 5000);
    // The extra socket is told the same code as a player who finds the room full, although nobody
    // has joined yet: here it is open sockets that are counted, not seats.
    QCOMPARE(c.lastError(), QStringLiteral("room-full"));
    QCOMPARE(host.server.socketCount(), 2);
    a.join(host.room.code(), QStringLiteral("A"));
    QTRY_VERIFY(!a.token().isEmpty());
}

// PORT stands for the server's port, filled in once it is listening. Most rows are wrong in one
// part of the origin only, such as scheme, port or host, so a loose comparison would let one of
// them through.
void PartyServerTest::foreignOriginRefused_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("path");
    QTest::newRow("another site") << QStringLiteral("http://evil.example") << QStringLiteral("/socket");
    QTest::newRow("another port") << QStringLiteral("http://127.0.0.1:1") << QStringLiteral("/socket");
    QTest::newRow("https") << QStringLiteral("https://127.0.0.1:PORT") << QStringLiteral("/socket");
    QTest::newRow("null") << QStringLiteral("null") << QStringLiteral("/socket");
    // A null string is not the word "default", so Client passes it on and does not put in the
    // server's own origin.
    QTest::newRow("no origin") << QString() << QStringLiteral("/socket");
    QTest::newRow("look-alike host") << QStringLiteral("http://127.0.0.1.evil.example:PORT") << QStringLiteral("/socket");
    // The origin is right here and only the path is wrong, so both have to match for a socket to
    // be accepted.
    QTest::newRow("other path") << QStringLiteral("http://127.0.0.1:PORT") << QStringLiteral("/party.js");
}

void PartyServerTest::foreignOriginRefused()
{
    QFETCH(QString, origin);
    QFETCH(QString, path);
    Host host;
    Client ada(host.port());
    QVERIFY(ada.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    QTRY_VERIFY(!ada.token().isEmpty());
    origin.replace(QStringLiteral("PORT"), QString::number(host.port()));
    Client stranger(host.port(), origin, path);
    QTRY_VERIFY_WITH_TIMEOUT(stranger.closed, 5000);
    QCOMPARE(stranger.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    QCOMPARE(stranger.count(QStringLiteral("joined")), 0);
    // Only Ada's socket is counted: a refused connection does not use up a place under the socket
    // limit.
    QCOMPARE(host.server.socketCount(), 1);
    QVERIFY(host.room.start());
    QTRY_COMPARE(ada.count(QStringLiteral("question")), 1);
}

// Knowing a token is not enough to act for a player, because a seat belongs to the socket that
// joined with it.
void PartyServerTest::answerForAnotherSocketRefused()
{
    Host host;
    Client ada(host.port()), bob(host.port());
    QVERIFY(ada.waitOpen() && bob.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    bob.join(host.room.code(), QStringLiteral("Bob"));
    QTRY_VERIFY(!ada.token().isEmpty() && !bob.token().isEmpty());
    QVERIFY(host.room.start());
    QTRY_COMPARE(bob.count(QStringLiteral("question")), 1);
    // Bob sends an answer under Ada's token: refused, Ada can still answer herself.
    bob.answer(1, 1, ada.token());
    QTRY_COMPARE(bob.lastError(), QStringLiteral("token-mismatch"));
    QCOMPARE(host.room.answeredCount(), 0);
    // A rejoin on Bob's socket with Ada's token does not take her seat either.
    bob.send({{QStringLiteral("type"), QStringLiteral("rejoin")}, {QStringLiteral("room"), host.room.code()},
              {QStringLiteral("token"), ada.token()}});
    QTRY_COMPARE(bob.lastError(), QStringLiteral("already-joined"));
    QVERIFY(!ada.closed);
    // Ada's own answer is accepted, which shows that the refused one was not stored as hers.
    ada.answer(1, 1);
    QTRY_COMPARE(ada.count(QStringLiteral("locked")), 1);
}

void PartyServerTest::reconnectOnNewSocket()
{
    Host host;
    auto first = std::make_unique<Client>(host.port());
    Client bob(host.port());
    QVERIFY(first->waitOpen() && bob.waitOpen());
    first->join(host.room.code(), QStringLiteral("Ada"));
    bob.join(host.room.code(), QStringLiteral("Bob"));
    QTRY_VERIFY(!first->token().isEmpty() && !bob.token().isEmpty());
    QVERIFY(host.room.start());
    QTRY_COMPARE(first->count(QStringLiteral("question")), 1);
    first->answer(1, 1);
    QTRY_COMPARE(first->count(QStringLiteral("locked")), 1);
    // Kept apart from the client, as a page would remember it, so that a new socket can claim the
    // same seat.
    const QString token = first->token();
    // The score is already there while the question is open: option 1 is right for question 1, and
    // the points count from the answer, not from the reveal.
    const qint64 score = host.room.score(token);
    QVERIFY(score >= 500);
    first->socket.close();
    // Wait until the room has noticed the close. If Bob answered sooner, the room might still
    // count Ada as connected.
    QTRY_COMPARE(host.room.connectedCount(), 1);
    // Bob alone is left to answer: the question closes when he does.
    bob.answer(1, 0);
    QTRY_COMPARE(host.room.phase(), PartyRoom::Phase::reveal);
    // Question 2 starts while Ada is away, so she can only get it as part of rejoining.
    host.room.next();

    Client again(host.port());
    QVERIFY(again.waitOpen());
    again.send({{QStringLiteral("type"), QStringLiteral("rejoin")}, {QStringLiteral("room"), host.room.code()},
                {QStringLiteral("token"), token}});
    // A rejoin is answered with a joined message that carries the same token. The old score and an
    // unchanged count of two players show that the seat was resumed and not created anew.
    QTRY_COMPARE(again.token(), token);
    QTRY_COMPARE(again.count(QStringLiteral("question")), 1);
    QCOMPARE(again.last(QStringLiteral("question")).value(QStringLiteral("number")).toInt(), 2);
    QCOMPARE(host.room.score(token), score);
    QCOMPARE(host.room.players().size(), 2);
    again.answer(2, 2);
    QTRY_COMPARE(again.count(QStringLiteral("locked")), 1);
}

void PartyServerTest::removedPlayerIsToldAndLetGo()
{
    Host host;
    Client ada(host.port()), bob(host.port());
    QVERIFY(ada.waitOpen() && bob.waitOpen());
    ada.join(host.room.code(), QStringLiteral("Ada"));
    bob.join(host.room.code(), QStringLiteral("Bob"));
    QTRY_VERIFY(!ada.token().isEmpty() && !bob.token().isEmpty());
    // Copied first, since the removal and the rejoin below both need it.
    const QString token = bob.token();
    host.room.remove(token);
    QTRY_COMPARE(bob.count(QStringLiteral("removed")), 1);
    QTRY_VERIFY(bob.closed);
    QTRY_COMPARE(ada.last(QStringLiteral("lobby")).value(QStringLiteral("players")).toArray().size(), 1);
    Client back(host.port());
    QVERIFY(back.waitOpen());
    back.send({{QStringLiteral("type"), QStringLiteral("rejoin")}, {QStringLiteral("room"), host.room.code()},
               {QStringLiteral("token"), token}});
    // The room remembers a removed token, so the old seat cannot be claimed again and the page is
    // told the particular reason.
    QTRY_COMPARE(back.lastError(), QStringLiteral("removed"));
}

void PartyServerTest::serverClosesWithTheParty()
{
    auto host = std::make_unique<Host>();
    // Stored now because the last check needs the port after the server has stopped listening.
    const quint16 port = host->port();
    Client ada(port);
    QVERIFY(ada.waitOpen());
    ada.join(host->room.code(), QStringLiteral("Ada"));
    QTRY_VERIFY(!ada.token().isEmpty());
    // Ending the party tells the pages and closes their sockets before the server itself is
    // closed, so Ada gets her closed message while still connected.
    host->room.end();
    QTRY_COMPARE(ada.count(QStringLiteral("closed")), 1);
    QTRY_VERIFY(ada.closed);
    host->server.close();
    QVERIFY(!host->server.isListening());
    // With nothing listening, http() returns its empty reply, whose status is zero.
    QTRY_COMPARE(http(port, "GET / HTTP/1.1").status, 0);
    host.reset();
}

// Runs the tests with a core application and an event loop but no window system, so no display is
// needed. The moc output is included below because the test class is declared in a source file.
QTEST_GUILESS_MAIN(PartyServerTest)
#include "tst_partyserver.moc"
