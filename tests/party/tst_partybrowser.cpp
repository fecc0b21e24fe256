// A party of three players in real browsers (headless Chromium through
// chromium-driver) and 97 simulated ones plays ten questions to the podium.
#include "PartyMode.h"
#include "PartyRoom.h"
#include "PartyServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QWebSocket>

#include <memory>

namespace {
// Ids count from 1, and the right option moves on with them: 1, 2, 3, 0, 1 and so on. A player who
// keeps to one option is therefore right only some of the time.
QList<Question> questions(int count)
{
    QList<Question> list;
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.id = i;
        q.questionText = QStringLiteral("Question %1: <b>which</b> one?").arg(i);
        q.options = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"), QStringLiteral("Delta")};
        q.correctAnswerIndex = i % 4;
        q.explanation = QStringLiteral("Because of %1.").arg(i);
        list.append(q);
    }
    return list;
}

// A simulated player: joins, answers every question at once.
struct Bot
{
    // The address given to the socket is the origin it reports, the same one a browser sends from
    // the party's own page.
    Bot(quint16 port, const QString& room, int index)
        : socket(QStringLiteral("http://127.0.0.1:%1").arg(port))
    {
        // Connected before open() is called, so no signal can be missed. The handlers capture
        // this, so a Bot must stay at its address while its socket lives.
        QObject::connect(&socket, &QWebSocket::connected, &socket, [this, room, index] {
            socket.sendTextMessage(QStringLiteral(R"({"type":"join","room":"%1","name":"Bot %2"})").arg(room).arg(index));
        });
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this, index](const QString& text) {
            const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString type = m.value(QStringLiteral("type")).toString();
            // The token from the join reply goes into each answer, so it has to be kept before the
            // first question comes. The option depends on the index alone: bots 0, 1, 2 and 3 pick
            // 0, 3, 2 and 1 in every question, which spreads the bots over all four options.
            if (type == QLatin1String("joined"))
                token = m.value(QStringLiteral("token")).toString();
            else if (type == QLatin1String("question"))
                socket.sendTextMessage(QStringLiteral(R"({"type":"answer","token":"%1","question":%2,"option":%3})")
                                           .arg(token).arg(m.value(QStringLiteral("number")).toInt()).arg((index * 7) % 4));
        });
        // Returns at once; the connection is made once the event loop runs.
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
    }
    QWebSocket socket;
    QString token;
};
} // namespace

// Both tests start a Python script that drives the browsers and reports in lines on its standard
// output. The server runs in this thread, so while browsers need it the tests wait with QTRY
// macros, which keep the event loop turning.
class PartyBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threeBrowsersAndNinetySevenBotsToThePodium();
    void thePageSpeaksTheLanguageTheBrowserAsksFor();
};

// The script's lines are "ready ...", "answered question browser option", "revealed question
// browser title|points" and "final browser place|points", with browsers numbered 0 to 2. The room
// is advanced only from here, once all three browsers have reported the current step.
void PartyBrowserTest::threeBrowsersAndNinetySevenBotsToThePodium()
{
    constexpr int questionCount = 10;
    PartySettings settings;
    settings.questions = questionCount;
    settings.seconds = 30;
    PartyRoom room(settings, [](int count) { return std::make_unique<PartyQuestions>(questions(questionCount), count, nullptr); });
    PartyServer server(room);
    // Port 0 lets the system pick a free port, so the port can be read only after listen().
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.port());

    QProcess players;
    QStringList lines;
    QString partial;
    connect(&players, &QProcess::readyReadStandardOutput, this, [&] {
        partial += QString::fromUtf8(players.readAllStandardOutput());
        qsizetype end;
        // Output arrives in pieces that may end inside a line. Whole lines are moved out and the
        // rest waits: after "ready 0" with its line break and then "rea", one line is stored and
        // "rea" stays in partial.
        while ((end = partial.indexOf(u'\n')) >= 0) {
            lines.append(partial.left(end));
            qInfo().noquote() << "browsers:" << partial.left(end);
            partial.remove(0, end + 1);
        }
    });
    // Error output goes straight to the test's own, so it does not get mixed into the lines parsed
    // here.
    players.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own Python, where python3-selenium is installed.
    players.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TRIVORA_BROWSER_PLAYERS), address + u'#' + room.code(), address,
                                               room.code(), QString::number(questionCount)});
    QVERIFY2(players.waitForStarted(10000), "python3 cannot run");
    // Callers end the prefix with a space, so that "revealed 1 " does not also count the lines of
    // question 10.
    const auto has = [&lines](const QString& start) {
        return std::count_if(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.startsWith(start); });
    };
    // The browsers' side is over before its time: skipped (Chromium cannot
    // start) or failed, once the script has said all it has to say.
    const auto failedOrSkipped = [&] {
        // Gives 0 while the script runs, 1 if it reported a skip and 2 if it ended without one.
        // Any end of the script thus also ends the waits below, instead of letting them run into
        // their timeouts.
        if (players.state() != QProcess::NotRunning)
            return 0;
        // The process can be over while its last output is still undelivered; this brings in a
        // skip line before the search.
        QCoreApplication::processEvents();
        for (const QString& line : std::as_const(lines))
            if (line.startsWith(QStringLiteral("skip ")))
                return 1;
        return 2;
    };

    // Held by pointer, because the handlers refer to the Bot's address, which a growing vector of
    // plain values would change.
    std::vector<std::unique_ptr<Bot>> bots;
    for (int i = 0; i < 97; ++i)
        bots.push_back(std::make_unique<Bot>(server.port(), room.code(), i));

    QTRY_VERIFY_WITH_TIMEOUT(has(QStringLiteral("ready ")) == 3 || failedOrSkipped(), 60000);
    // The last line holds the reason; mid(5) takes off the leading "skip ".
    if (failedOrSkipped() == 1)
        QSKIP(qPrintable(QStringLiteral("Chromium cannot start here: ") + lines.last().mid(5)));
    QVERIFY2(!failedOrSkipped(), qPrintable(lines.join(u'\n')));
    // 97 bots and 3 browsers. The party starts only when all have joined, so that each is there
    // for the first question.
    QTRY_COMPARE_WITH_TIMEOUT(room.players().size(), 100, 20000);

    QVERIFY(room.start());
    for (int n = 1; n <= questionCount; ++n) {
        // Read straight after start() or next(), so both must have moved on to the question by the
        // time they return.
        QCOMPARE(room.questionNumber(), n);
        // Everyone answers: the question closes before its time is up.
        QTRY_VERIFY_WITH_TIMEOUT(room.phase() == PartyRoom::Phase::reveal || failedOrSkipped(), 40000);
        QVERIFY2(!failedOrSkipped(), qPrintable(lines.join(u'\n')));
        // The host's reveal comes before the pages have shown it. Moving on before the three
        // reports would take the result away from a slower browser.
        QTRY_VERIFY_WITH_TIMEOUT(has(QStringLiteral("revealed %1 ").arg(n)) == 3 || failedOrSkipped(), 60000);
        QVERIFY2(!failedOrSkipped(), qPrintable(lines.join(u'\n')));
        // Each browser read what the host judged.
        const int right = int(room.question()->correctAnswerIndex);
        for (int b = 0; b < 3; ++b) {
            QString answered, revealed;
            for (const QString& line : std::as_const(lines)) {
                if (line.startsWith(QStringLiteral("answered %1 %2 ").arg(n).arg(b)))
                    answered = line;
                if (line.startsWith(QStringLiteral("revealed %1 %2 ").arg(n).arg(b)))
                    revealed = line;
            }
            // Fields are split at spaces: "answered 3 1 2" has option 2 in field 3. In "revealed 3
            // 1 Wrong|+0 points" the text from field 3 up to the bar is the title, and what
            // follows the bar is the points.
            const int option = answered.section(u' ', 3, 3).toInt();
            const QString title = revealed.section(u' ', 3).section(u'|', 0, 0);
            QCOMPARE(title, option == right ? QStringLiteral("Right!") : QStringLiteral("Wrong"));
            if (option != right)
                QCOMPARE(revealed.section(u'|', 1, 1), QStringLiteral("+0 points"));
        }
        // After the tenth question this ends the party, which the phase check below relies on.
        room.next();
    }
    QCOMPARE(room.phase(), PartyRoom::Phase::over);
    QTRY_VERIFY_WITH_TIMEOUT(has(QStringLiteral("final ")) == 3 || failedOrSkipped(), 30000);
    QVERIFY2(!failedOrSkipped(), qPrintable(lines.join(u'\n')));
    // Each browser's final place and score are the host's.
    const QStringList names = {QStringLiteral("Browser One"), QStringLiteral("Browser Two"), QStringLiteral("Browser Three")};
    const QList<PartyStanding> standings = room.standings();
    for (int b = 0; b < 3; ++b) {
        // Standings are in the room's own order, so each browser is looked up by the name it
        // joined with; its number in the script is its place in names.
        const auto standing = std::find_if(standings.cbegin(), standings.cend(),
                                           [&](const PartyStanding& s) { return s.name == names.at(b); });
        QVERIFY(standing != standings.cend());
        // Everything after the browser's number is compared as one text, as in "Place 4 of 100|50
        // points".
        QString final;
        for (const QString& line : std::as_const(lines))
            if (line.startsWith(QStringLiteral("final %1 ").arg(b)))
                final = line.section(u' ', 2);
        QCOMPARE(final, QStringLiteral("Place %1 of 100|%2 points").arg(standing->place).arg(standing->score));
    }
    // This wait blocks the thread, and the server with it, so it comes only after the last lines
    // have arrived.
    QVERIFY(players.waitForFinished(30000));
    QCOMPARE(players.exitCode(), 0);
}

// A browser asking for German gets the host's German texts, filled in and
// counted by the page (a name holding "%2" stays as it is); one asking for
// a language the host has no texts for gets the page's own English.
void PartyBrowserTest::thePageSpeaksTheLanguageTheBrowserAsksFor()
{
    PartyRoom room(PartySettings{}, [](int count) { return std::make_unique<PartyQuestions>(questions(3), count, nullptr); });
    PartyServer server(room);
    QStringList asked;
    // Called with the Accept-Language header of a request. Each value is kept for the checks at
    // the end, and an empty JSON object leaves the page with its own English.
    server.setPageTexts([&asked](const QByteArray& acceptLanguage) {
        asked.append(QString::fromLatin1(acceptLanguage));
        if (!acceptLanguage.startsWith("de"))
            return QByteArrayLiteral("{}");
        // The plural forms are one and many. The German page is alone in the room and takes the
        // first; both have the count filled in for %1.
        return QByteArrayLiteral(R"({"language":"de","texts":{"joinTitle":"Beim Quiz mitmachen",)"
                                 R"("roomCodeLetters":"Der Raumcode hat 4 Buchstaben.","who":"%1 · Raum %2"},)"
                                 R"("plurals":{"players":["%1 Spieler","%1 Spieler insgesamt"]}})");
    });
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QProcess browsers;
    browsers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browsers.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(TRIVORA_BROWSER_LANGUAGE), QStringLiteral("http://127.0.0.1:%1/").arg(server.port()),
                    room.code()});
    QVERIFY2(browsers.waitForStarted(10000), "python3 cannot run");
    // waitForFinished() would block the server in this thread, and the browsers would wait in vain
    // for their pages.
    QTRY_VERIFY_WITH_TIMEOUT(browsers.state() == QProcess::NotRunning, 120000);
    const QStringList lines = QString::fromUtf8(browsers.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    qInfo().noquote() << lines.join(u'\n');
    // The script ends with 77 when Chromium cannot start, so this is checked before any other code
    // counts as a failure. value(0) gives an empty text if nothing was printed.
    if (browsers.exitCode() == 77)
        QSKIP(qPrintable(QStringLiteral("Chromium cannot start here: ") + lines.value(0)));
    QCOMPARE(browsers.exitCode(), 0);
    // Filling in %1 and then %2 one after the other would put the room code into the name "Anna
    // %2"; the expected line shows the name untouched. The second browser reads 2 players because
    // the first is still in the room.
    QCOMPARE(lines, (QStringList{
                        QStringLiteral("page 0 de|Beim Quiz mitmachen"),
                        QStringLiteral("refused 0 Der Raumcode hat 4 Buchstaben."),
                        QStringLiteral("joined 0 Anna %2 · Raum ") + room.code() + QStringLiteral("|1 Spieler"),
                        QStringLiteral("page 1 en|Join the quiz"),
                        QStringLiteral("refused 1 The room code has 4 letters."),
                        QStringLiteral("joined 1 Bea · room ") + room.code() + QStringLiteral("|2 players"),
                    }));
    // One request or more for each browser; the German one comes first.
    QVERIFY(asked.size() >= 2);
    QVERIFY(asked.first().startsWith(QStringLiteral("de")));
}

// No GUI application is needed: the browsers run headless in processes of their own.
QTEST_GUILESS_MAIN(PartyBrowserTest)
#include "tst_partybrowser.moc"
