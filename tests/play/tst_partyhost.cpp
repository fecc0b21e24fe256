/*
 * Drives the host side of a party through its screens, with real web sockets on loopback standing
 * in for players' phones. A party is reached from the menu, from the mode picker or by a helper
 * that goes straight to the lobby; taps, keys or controller calls then move it on, and the tests
 * compare what the screen shows, what the controller and its room hold, and what the phones
 * received. Screens and sockets answer asynchronously, so most steps wait for their effect before
 * the next begins. One test skips the sockets and drives the room directly.
 */
#include "CategoryMenuViewController.h"
#include "FakeAds.h"
#include "FakeServices.h"
#include "Motion.h"
#include "PartyHostViewController.h"
#include "PartyServer.h"
#include "PlayerRecords.h"
#include "QrCodeItem.h"
#include "QuizModeViewController.h"
#include "ScreenStages.h"
#include "UiHarness.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>

using namespace ScreenStages;

// Scrolls the screen on top to its end, where Host a Party is, as a player would.
static void scrollToTheEnd(UiHarness& ui)
{
    // Screens lower in the stack may have a scroll view of the same name, so the loop runs to the
    // end and keeps the last visible one instead of stopping at the first.
    QQuickItem* scroll = nullptr;
    for (QQuickItem* item : ui.findAll(QStringLiteral("scrollView")))
        if (item->isVisible())
            scroll = item; // the last one made: the screen on top
    // The furthest offset is content height less view height: 2400 in a view of 1800 gives 600.
    // Content shorter than the view would give a negative offset, which the clamp turns into 0.
    if (scroll)
        scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
    // Lets work queued by the jump run before the caller looks for a button and taps it.
    QCoreApplication::processEvents();
}

namespace {
// A phone's page, on loopback.
struct Phone
{
    // The constructor argument is the origin the socket announces: the address the join page has
    // on this port, as a browser would send it. Opening is asynchronous, so a test must wait for
    // ConnectedState before it calls send().
    explicit Phone(quint16 port)
        : socket(QStringLiteral("http://127.0.0.1:%1").arg(port))
    {
        // Connected before open(), so even the first frame is recorded. The lambda holds this, so
        // a Phone has to stay where it was built.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString& text) { frames.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
    }
    void send(const QJsonObject& o) { socket.sendTextMessage(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))); }
    // Searches from the newest frame back, so a repeated type gives its latest message. With no
    // such frame the object is empty, which is how the tests tell that a message has not arrived
    // yet.
    QJsonObject last(const QString& type) const
    {
        for (auto it = frames.crbegin(); it != frames.crend(); ++it)
            if (it->value(QStringLiteral("type")).toString() == type)
                return *it;
        return {};
    }
    // Empty until the join has been accepted, so waiting for a non-empty token is waiting for the
    // seat.
    QString token() const { return last(QStringLiteral("joined")).value(QStringLiteral("token")).toString(); }
    QWebSocket socket;
    // In order of arrival and never cleared: a message from an earlier stage can still be found
    // later.
    QList<QJsonObject> frames;
};

// A missing item reads as an empty string, so a retried comparison can go on polling while the
// item is still being made.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}
} // namespace

// Each test builds its own fakes and harness; what initTestCase() sets is process-wide and holds
// for them all.
class TestPartyHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareBank();
        // Scales animation durations to zero, so screen changes need not be waited out.
        Motion::instance()->setReduced(true);
        PartyHostViewController::setDefaultListenAddress(QHostAddress::LocalHost);
    }

    void partyFromTheMenuToThePodium();
    void removeFromTheLobby();
    void modePickerHostsItsCategory();
    void keyboardReachesTheHostControls();
};

// One long run through every stage, in which each step relies on the state left by the one before:
// lobby, question, reveal, leaderboard, podium, lobby again, closed.
void TestPartyHost::partyFromTheMenuToThePodium()
{
    // Declared before the harness and so destroyed after it: the fakes are still there while the
    // screens are taken down.
    FakeAds ads;
    FakeServices services;
    FakeAudio audio;
    // The check near the end expects exactly one party in the history, so earlier records must go
    // first.
    PlayerRecords::shared().reset();
    // Tall enough for the menu's last button, under every card.
    UiHarness ui(QSize(393, 1800));
    ui.show(new CategoryMenuViewController);
    ui.settle();
    scrollToTheEnd(ui);
    QQuickItem* button = ui.findVisible(QStringLiteral("hostPartyButton"));
    QVERIFY(button);
    QCOMPARE(button->property("text").toString(), QStringLiteral("Host a Party"));
    ui.tap(button);
    QVERIFY(ui.settle());
    auto* host = qobject_cast<PartyHostViewController*>(ui.window().topViewController());
    QVERIFY(host);
    QVERIFY(host->isListening());
    // Kept in a local because it is needed once more at the end, when the host no longer exists.
    const quint16 port = host->server().port();

    // The lobby: address, room code, QR code of the full link.
    QCOMPARE(textOf(ui.findVisible(QStringLiteral("roomCode"))), host->roomCode());
    QCOMPARE(textOf(ui.findVisible(QStringLiteral("joinAddress"))), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    auto* qr = qobject_cast<QrCodeItem*>(ui.findVisible(QStringLiteral("joinQrCode")));
    QVERIFY(qr);
    QCOMPARE(qr->text(), QStringLiteral("http://127.0.0.1:%1/#%2").arg(port).arg(host->roomCode()));
    // The smallest QR symbol is 21 modules a side, and a quiet zone of four on both edges adds 8,
    // so anything under 29 could not be a complete code.
    QVERIFY(qr->modules() >= 21 + 8);
    QCOMPARE(textOf(ui.findVisible(QStringLiteral("playerCount"))), QStringLiteral("Waiting for players…"));
    // Nobody has joined yet; the same button is checked again, enabled, once two players are in.
    QVERIFY(!ui.findVisible(QStringLiteral("startButton"))->isEnabled());

    // Two phones join; names are plain text.
    Phone ada(port), bob(port);
    QTRY_COMPARE(ada.socket.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(bob.socket.state(), QAbstractSocket::ConnectedState);
    ada.send({{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("room"), host->roomCode()}, {QStringLiteral("name"), QStringLiteral("Ada")}});
    // Ada's seat is confirmed before Bob asks for his, which fixes the order of the names compared
    // below.
    QTRY_VERIFY(!ada.token().isEmpty());
    bob.send({{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("room"), host->roomCode()},
              {QStringLiteral("name"), QStringLiteral("<b>Bob</b>")}});
    QTRY_VERIFY(!bob.token().isEmpty());
    QTRY_COMPARE(textOf(ui.findVisible(QStringLiteral("playerCount"))), QStringLiteral("2 players have joined"));
    QStringList shownNames;
    for (QQuickItem* name : ui.findAll(QStringLiteral("playerName"))) {
        shownNames.append(textOf(name));
        // Any format that reads markup would show a bold Bob and hide the tags; plain text shows
        // the name as typed.
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
    }
    QCOMPARE(shownNames, (QStringList{QStringLiteral("Ada"), QStringLiteral("<b>Bob</b>")}));

    // Five questions of ten seconds.
    ui.tap(ui.findVisible(QStringLiteral("questions5")));
    ui.tap(ui.findVisible(QStringLiteral("seconds10")));
    QCOMPARE(host->questionCount(), 5);
    QCOMPARE(host->secondsPerQuestion(), 10);
    QVERIFY(ui.findVisible(QStringLiteral("questions5"))->property("checked").toBool());

    QVERIFY(ui.findVisible(QStringLiteral("startButton"))->isEnabled());
    ui.tap(ui.findVisible(QStringLiteral("startButton")));
    QTRY_COMPARE(host->stage(), QStringLiteral("question"));
    QTRY_VERIFY(ui.findVisible(QStringLiteral("questionText")));
    QCOMPARE(textOf(ui.findVisible(QStringLiteral("questionText"))), host->room().question()->questionText);
    QCOMPARE(textOf(ui.findVisible(QStringLiteral("questionNumber"))), QStringLiteral("Question 1 of 5"));
    QTRY_COMPARE(textOf(ui.findVisible(QStringLiteral("countdown"))), QStringLiteral("10 seconds left"));
    QCOMPARE(textOf(ui.findVisible(QStringLiteral("answeredCount"))), QStringLiteral("0 of 2 answered"));
    // No option is marked before the reveal.
    for (QQuickItem* text : ui.findAll(QStringLiteral("optionText")))
        QVERIFY2(!textOf(text).contains(QStringLiteral("Right answer")), qPrintable(textOf(text)));

    // Taken from the room's own question, so one zero-based index serves the phone's answer, the
    // name of the option's item and the place in the expected counts.
    const int right = int(host->room().question()->correctAnswerIndex);
    // The question number counts from 1, as on the screen, while the option counts from 0.
    ada.send({{QStringLiteral("type"), QStringLiteral("answer")}, {QStringLiteral("token"), ada.token()},
              {QStringLiteral("question"), 1}, {QStringLiteral("option"), right}});
    QTRY_COMPARE(textOf(ui.findVisible(QStringLiteral("answeredCount"))), QStringLiteral("1 of 2 answered"));

    // The host skips: the reveal marks the right option and counts each.
    ui.tap(ui.findVisible(QStringLiteral("skipButton")));
    QTRY_COMPARE(host->stage(), QStringLiteral("reveal"));
    QTRY_VERIFY(textOf(ui.findVisible(QStringLiteral("option%1").arg(right))->findChild<QQuickItem*>(QStringLiteral("optionText")))
                    .endsWith(QStringLiteral("✓ Right answer")));
    QStringList counts;
    for (QQuickItem* count : ui.findAll(QStringLiteral("optionCount")))
        if (count->isVisible())
            counts.append(textOf(count));
    // Only Ada answered, so every count is 0 but one: with the right option at index 2 of four,
    // the list is 0, 0, 1, 0.
    QStringList expected(int(host->options().size()), QStringLiteral("0"));
    expected[right] = QStringLiteral("1");
    QCOMPARE(counts, expected);
    QVERIFY(ui.findVisible(QStringLiteral("explanation")));
    QTRY_COMPARE(bob.last(QStringLiteral("reveal")).value(QStringLiteral("points")).toInt(), 0);

    ui.tap(ui.findVisible(QStringLiteral("topFiveButton")));
    QTRY_COMPARE(host->stage(), QStringLiteral("leaderboard"));
    QStringList standings;
    for (QQuickItem* line : ui.findAll(QStringLiteral("standingText")))
        if (line->isVisible())
            standings.append(textOf(line));
    QCOMPARE(standings.size(), 2);
    // Ada's points are left open and only her place is checked; Bob gave no answer, so his line
    // can be compared whole.
    QVERIFY2(standings.first().startsWith(QStringLiteral("1.  Ada — ")), qPrintable(standings.first()));
    QCOMPARE(standings.last(), QStringLiteral("2.  <b>Bob</b> — 0 points"));

    // Nobody answers questions 2 to 5, so the standings stay as the first question left them and
    // Ada remains the only winner.
    for (int n = 2; n <= 5; ++n) {
        // The leaderboard offers the next question. (A tap on it right after
        // the stage changes was lost now and then on a busy machine, so the
        // test moves on through the controller.)
        if (n == 2)
            QVERIFY(ui.findVisible(QStringLiteral("nextButton")));
        host->nextQuestion();
        // Number and stage are both awaited, so that the skip lands on question n and not on the
        // leaderboard before it.
        QTRY_COMPARE(host->questionNumber(), n);
        QTRY_COMPARE(host->stage(), QStringLiteral("question"));
        host->skipCountdown();
        QTRY_COMPARE(host->stage(), QStringLiteral("reveal"));
        host->showTopFive();
    }
    // After the fifth question the same button leads to the podium, and its label is what tells
    // the two uses apart.
    QTRY_COMPARE(textOf(ui.findVisible(QStringLiteral("nextButton"))), QStringLiteral("Final Results"));
    QVERIFY(ScreenProbe::waitUntilStill(ui.quickWindow())); // laid out at its place before the tap
    ui.tap(ui.findVisible(QStringLiteral("nextButton")));
    QTRY_COMPARE(host->stage(), QStringLiteral("podium"));
    QTRY_VERIFY(ui.findVisible(QStringLiteral("playAgainButton")));
    QTRY_VERIFY(!ada.last(QStringLiteral("final")).isEmpty());
    QCOMPARE(ada.last(QStringLiteral("final")).value(QStringLiteral("place")).toInt(), 1);
    QStringList ranking;
    for (QQuickItem* line : ui.findAll(QStringLiteral("rankingLine")))
        if (line->isVisible())
            ranking.append(textOf(line));
    QCOMPARE(ranking.size(), 2);
    // The party's summary is in the records.
    const QList<PartyRecord> history = PlayerRecords::shared().partyHistory();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().questions, 5);
    QCOMPARE(history.first().players, 2);
    // A single name, since Bob ended without points.
    QCOMPARE(history.first().winners, QStringList{QStringLiteral("Ada")});

    // Play Again: the same players, back in the lobby.
    ui.tap(ui.findVisible(QStringLiteral("playAgainButton")));
    QTRY_COMPARE(host->stage(), QStringLiteral("lobby"));
    QCOMPARE(host->playerCount(), 2);
    // Ada's token still names her seat after the restart, but the score behind it starts again
    // from 0.
    QCOMPARE(host->room().score(ada.token()), 0);

    // Close: the pages are told, the port is let go.
    QPointer<PartyHostViewController> gone(host);
    ui.tap(ui.findVisible(QStringLiteral("closeButton")));
    QTRY_VERIFY(!ada.last(QStringLiteral("closed")).isEmpty());
    QTRY_VERIFY(gone.isNull());
    QVERIFY(ui.settle());
    QVERIFY(qobject_cast<CategoryMenuViewController*>(ui.window().topViewController()));
    // Tried only after the controller is gone: a connection that still succeeded would mean
    // something was left listening on the port.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(!probe.waitForConnected(1000));
}

// A removed player has to be told, disconnected and taken off the count.
void TestPartyHost::removeFromTheLobby()
{
    FakeAds ads;
    FakeServices services;
    FakeAudio audio;
    UiHarness ui;
    QVERIFY(party(ui, QStringLiteral("lobby")));
    auto* host = qobject_cast<PartyHostViewController*>(ui.window().topViewController());
    Phone zed(host->server().port());
    QTRY_COMPARE(zed.socket.state(), QAbstractSocket::ConnectedState);
    zed.send({{QStringLiteral("type"), QStringLiteral("join")}, {QStringLiteral("room"), host->roomCode()}, {QStringLiteral("name"), QStringLiteral("Zed")}});
    QTRY_VERIFY(!zed.token().isEmpty());
    // Read after Zed is seated and compared as a difference, so the test does not depend on how
    // many players the lobby helper brought along.
    const int before = host->playerCount();
    QQuickItem* remove = nullptr;
    // The lambda is called afresh on each retry, because Zed's row may not exist yet. Every row's
    // button has the same object name, so the text picks the right one.
    QTRY_VERIFY((remove = [&]() -> QQuickItem* {
        for (QQuickItem* b : ui.findAll(QStringLiteral("removePlayer")))
            if (b->property("text").toString() == QStringLiteral("Remove Zed"))
                return b;
        return nullptr;
    }()) != nullptr);
    // The button's position is mapped into the scrolled content, not the window: a button 700 down
    // the content gives contentY 700, which brings it to the top of the view.
    host->view()->findChild<QQuickItem*>(QStringLiteral("partyScroll"))->setProperty("contentY",
        remove->mapToItem(host->view()->findChild<QQuickItem*>(QStringLiteral("partyScroll"))->property("contentItem").value<QQuickItem*>(), QPointF()).y());
    // A tap aimed while the view still moves could land on another row.
    QVERIFY(ScreenProbe::waitUntilStill(ui.quickWindow()));
    ui.tap(remove);
    QTRY_VERIFY(!zed.last(QStringLiteral("removed")).isEmpty());
    // The phone never closes its own socket here, so reaching this state means the other end did.
    QTRY_COMPARE(zed.socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(host->playerCount(), before - 1);
}

// A party opened from a category's mode picker must draw its questions from that category alone.
void TestPartyHost::modePickerHostsItsCategory()
{
    FakeAds ads;
    FakeServices services;
    FakeAudio audio;
    UiHarness ui;
    QuizModeViewController* modes = picker(ui);
    QVERIFY(modes);
    scrollToTheEnd(ui);
    QQuickItem* button = ui.findVisible(QStringLiteral("hostPartyButton"));
    QVERIFY(button);
    ui.tap(button);
    QVERIFY(ui.settle());
    auto* host = qobject_cast<PartyHostViewController*>(ui.window().topViewController());
    QVERIFY(host);
    QCOMPARE(host->categoryTitle(), QStringLiteral("Science"));
    PartyRoom& room = host->room();
    QString token;
    connect(&room, &PartyRoom::seated, this, [&token](const QString& t) { token = t; });
    // Handed to the room as a value, with no phone or socket, so the rounds below can run without
    // waiting for the network.
    room.receive({}, JoinRequest{room.code(), QStringLiteral("Solo")});
    room.setRules(20, 10);
    QVERIFY(room.start());
    // Every question of the party is a science question.
    for (int n = 1; n <= room.questionTotal(); ++n) {
        QCOMPARE(room.question()->category, QStringLiteral("science"));
        room.skip();
        room.next();
    }
    QCOMPARE(room.phase(), PartyRoom::Phase::over);
    QCOMPARE(room.questionTotal(), 20);
}

// Tab alone must get from the lobby's first control to Start, passing the rules and the players on
// its way.
void TestPartyHost::keyboardReachesTheHostControls()
{
    FakeAds ads;
    FakeServices services;
    FakeAudio audio;
    UiHarness ui;
    QVERIFY(party(ui, QStringLiteral("lobby")));
    QStringList reached;
    // Stops on the press that brings focus to Start, or after 40 presses if it never comes, so a
    // broken tab order fails instead of looping for ever.
    for (int i = 0; i < 40 && !reached.contains(QStringLiteral("startButton")); ++i) {
        ui.key(Qt::Key_Tab);
        if (QQuickItem* focus = ui.quickWindow()->activeFocusItem())
            reached.append(focus->objectName());
    }
    QVERIFY2(reached.contains(QStringLiteral("questions10")), qPrintable(reached.join(u',')));
    QVERIFY2(reached.contains(QStringLiteral("seconds20")), qPrintable(reached.join(u',')));
    // Needs at least one seated player, whom the lobby helper provides.
    QVERIFY2(reached.contains(QStringLiteral("removePlayer")), qPrintable(reached.join(u',')));
    QVERIFY2(reached.contains(QStringLiteral("startButton")), qPrintable(reached.join(u',')));
    auto* host = qobject_cast<PartyHostViewController*>(ui.window().topViewController());
    // Focus is still on Start, where the loop stopped, so Return must press it.
    ui.key(Qt::Key_Return);
    QTRY_COMPARE(host->stage(), QStringLiteral("question"));
}

QTEST_MAIN(TestPartyHost)
#include "tst_partyhost.moc"
