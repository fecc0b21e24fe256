/*
 * Plays whole parties against a PartyRoom without sockets or real time, and also checks names,
 * codes, scoring and the round engine. Most tests build a Party, whose clock moves only when the
 * test adds to it and whose questions come from questions(). Requests go straight into receive(),
 * which returns an error, while what the room sends arrives through its signals and is filed by
 * player token. A usual test joins players, starts, answers, lets the question close by answers,
 * skip() or checkTime(), and then calls next(). The last test drives Round directly.
 */
#include "PartyMode.h"
#include "PartyNames.h"
#include "PartyRoom.h"
#include "Round.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Questions whose option 1 is always right.
QList<Question> questions(int count)
{
    QList<Question> list;
    // Counts from 1 so that the texts match the question numbers: tests look for "Question 1?" and
    // "Because 1." while question 1 is open or revealed.
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.id = i;
        q.category = QStringLiteral("science");
        q.questionText = QStringLiteral("Question %1?").arg(i);
        q.options = {QStringLiteral("A%1").arg(i), QStringLiteral("B%1").arg(i), QStringLiteral("C%1").arg(i),
                     QStringLiteral("D%1").arg(i)};
        q.correctAnswerIndex = 1;
        q.explanation = QStringLiteral("Because %1.").arg(i);
        list.append(q);
    }
    return list;
}
// Indexes into the four options. The wrong one is still a valid index, so it scores 0 instead of
// being refused; 4 is the first index that gets badOption.
constexpr int right = 1;
constexpr int wrong = 3;

// A room on a clock the test moves, and every message it sent, page by page.
struct Party
{
    // Milliseconds. Declared before the room because members are built in this order and the room
    // is handed a function that reads it.
    qint64 clock = 1000;
    PartyRoom room;
    // Keyed by player token, oldest message first. Tests compare list sizes to prove that a step
    // sent nothing, and look at the end of a list for the order of messages.
    QHash<QString, QList<PartyMessage>> sent;
    QString lastSeated;

    // questionCount is how many questions exist, while count is how many the room asks for. The
    // lambdas keep the address of this Party, so it must stay where it was built; the room, a
    // QObject, already rules out copying.
    explicit Party(PartySettings settings = {}, int questionCount = 3)
        : room(settings, [questionCount](int count) { return std::make_unique<PartyQuestions>(questions(questionCount), count, nullptr); },
               [this] { return clock; })
    {
        // Sender and receiver live on one thread, so the connection is direct: messages are filed
        // before the room call that caused them returns. The tests read the results at once and
        // run no event loop.
        QObject::connect(&room, &PartyRoom::deliver, &room,
                         [this](const QString& token, const PartyMessage& m) { sent[token].append(m); });
        QObject::connect(&room, &PartyRoom::seated, &room, [this](const QString& token) { lastSeated = token; });
    }

    // Joins `name` and gives the new player's token (none when refused).
    QString join(const QString& name, PartyError* error = nullptr)
    {
        // Cleared first, so a token left from an earlier join can't pass for the new player's.
        lastSeated.clear();
        // The empty first argument stands for a socket that holds no token yet.
        const PartyError e = room.receive({}, JoinRequest{room.code(), name});
        if (error)
            *error = e;
        return e == PartyError::none ? lastSeated : QString();
    }
    PartyError answer(const QString& token, int option, int number = -1)
    {
        // The token is given twice: as the one the socket holds and as the one the request names.
        // Tests that need the two to differ call receive() themselves. A negative number means the
        // question now open.
        return room.receive(token, AnswerRequest{token, number < 0 ? room.questionNumber() : number, option});
    }
    const PartyMessage* last(const QString& token, PartyMessage::Kind kind) const
    {
        // Searches from the newest message back. An unknown token yields an empty list and so
        // nullptr. The pointer leads into the stored list, so read it before the next step that
        // sends to this page: an append may move the messages.
        const QList<PartyMessage>& list = sent[token];
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            if (it->kind == kind)
                return &*it;
        return nullptr;
    }
};
} // namespace

class PartyRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roomCodeAndTokens();
    void names_data();
    void names();
    void joinGivesTokenLobbyAndUniqueNames();
    void joinRefused_data();
    void joinRefused();
    void roomLimit();
    void latePlayerJoinsUntilLastQuestionStarts();
    void scoringByTimeLeft_data();
    void scoringByTimeLeft();
    void answerRules_data();
    void answerRules();
    void questionClosesWhenEveryoneAnswered();
    void questionClosesWhenTimeIsUp();
    void hostSkips();
    void playerLeavingMidQuestion();
    void questionMessageCarriesNoAnswer();
    void revealTellsEachPlayer();
    void tiesSharePlace();
    void reconnectKeepsSeatAndScore();
    void removeFreesSeatAndName();
    void partyToPodiumAndPlayAgain();
    void endClosesRoom();
    void roundEngineJudgesEveryPlayerOnce();
};

void PartyRulesTest::roomCodeAndTokens()
{
    // 24 letters in four places give 331,776 codes.
    QSet<QString> codes;
    for (int i = 0; i < 200; ++i) {
        const QString code = PartyCodes::makeRoomCode();
        QCOMPARE(code.size(), 4);
        for (const QChar c : code) {
            QVERIFY2(c >= u'A' && c <= u'Z', qPrintable(code));
            QVERIFY2(c != u'I' && c != u'O', qPrintable(code));
        }
        codes.insert(code);
    }
    // Among 200 codes a chance repeat is possible, so this asks for variety and not for 200
    // distinct ones. Tokens below are long enough that a single repeat in 1000 counts as a
    // failure.
    QVERIFY(codes.size() > 150); // random, not one code
    QSet<QString> tokens;
    for (int i = 0; i < 1000; ++i) {
        const QString token = PartyCodes::makeToken();
        QVERIFY(PartyProtocol::isToken(token));
        tokens.insert(token);
    }
    QCOMPARE(tokens.size(), 1000);
}

void PartyRulesTest::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // empty: refused
    QTest::newRow("plain") << QStringLiteral("Ada") << QStringLiteral("Ada");
    // Spaces and tabs at the ends go, and a run of spaces inside shrinks to one.
    QTest::newRow("trimmed") << QStringLiteral("  Ada  Lovelace \t") << QStringLiteral("Ada Lovelace");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("spaces only") << QStringLiteral("   ") << QString();
    // This row and the next pin the limit: 20 characters pass, and 21 are refused outright, not
    // cut short.
    QTest::newRow("twenty") << QString(20, u'x') << QString(20, u'x');
    QTest::newRow("twenty-one") << QString(21, u'x') << QString();
    // A thumbs-up followed by a skin tone: two code points, four UTF-16 units, seen as one
    // character.
    QTest::newRow("emoji count one each") << QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD Ann")
                                          << QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD Ann");
    // One family is three emoji held together by two zero-width joiners: 3 * 2 + 2 = 8 UTF-16
    // units. Twenty of them count as 20 characters but take 160 units.
    QTest::newRow("twenty family emoji")
        << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7").repeated(20)
        << QString(); // 20 characters but more UTF-16 units than any name needs
    // 5 * 8 = 40 units, twice the character limit, and still accepted: the limit of 20 is on
    // visible characters. The joiners must survive the clean-up that strips other invisible marks,
    // or each family would fall apart into three.
    QTest::newRow("five family emoji")
        << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7").repeated(5)
        << QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7").repeated(5);
    QTest::newRow("control characters") << QStringLiteral("A\u0007d\u001Ba\u0085") << QStringLiteral("Ada");
    QTest::newRow("bidi override") << QStringLiteral("\u202EnimdA\u202C") << QStringLiteral("nimdA");
    QTest::newRow("bidi isolates and marks") << QStringLiteral("\u2066Bo\u200Fb\u2069\u200E") << QStringLiteral("Bob");
    // Refusal is decided after the stripping: this text isn't empty as typed, but nothing is left
    // of it.
    QTest::newRow("only controls") << QStringLiteral("\u202E\u0001\u2067") << QString();
    // The separator is dropped, not turned into a space.
    QTest::newRow("line separator") << QStringLiteral("Ann\u2028Lee") << QStringLiteral("AnnLee");
}

void PartyRulesTest::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // An empty optional means refused. An empty string can stand for that in the table because no
    // row expects an empty name to be kept. The fallback text makes an unexpected refusal show up
    // as a readable mismatch.
    const std::optional<QString> name = PartyNames::clean(typed);
    if (kept.isEmpty())
        QVERIFY(!name);
    else
        QCOMPARE(name.value_or(QStringLiteral("<refused>")), kept);
}

void PartyRulesTest::joinGivesTokenLobbyAndUniqueNames()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    QVERIFY(PartyProtocol::isToken(ada));
    const PartyMessage* joined = party.last(ada, PartyMessage::Kind::joined);
    QVERIFY(joined);
    QCOMPARE(joined->token, ada);
    QCOMPARE(joined->name, QStringLiteral("Ada"));
    QCOMPARE(joined->room, party.room.code());

    const QString bob = party.join(QStringLiteral("  Bob "));
    QVERIFY(!bob.isEmpty());
    QVERIFY(bob != ada);
    // Everyone sees who is in the lobby.
    QCOMPARE(party.last(ada, PartyMessage::Kind::lobby)->players, (QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")}));
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its comma and hand QCOMPARE too many arguments.
    QCOMPARE(party.last(bob, PartyMessage::Kind::lobby)->players, (QStringList{QStringLiteral("Ada"), QStringLiteral("Bob")}));

    // A taken name, whatever its case, asks for another.
    PartyError error = PartyError::none;
    QVERIFY(party.join(QStringLiteral("ADA"), &error).isEmpty());
    QCOMPARE(error, PartyError::nameTaken);
    // Names are compared after cleaning and without regard to case, so an invisible mark can't
    // make a second Bob.
    QVERIFY(party.join(QStringLiteral("\u202Ebob"), &error).isEmpty());
    QCOMPARE(error, PartyError::nameTaken);
    // The two refused joins took no seats.
    QCOMPARE(party.room.players().size(), 2);
    // The room code is typed in any case.
    QCOMPARE(party.room.receive({}, JoinRequest{party.room.code().toLower(), QStringLiteral("Cy")}), PartyError::none);
}

void PartyRulesTest::joinRefused_data()
{
    QTest::addColumn<QString>("room"); // "=": the room's own code
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("socketHoldsToken");
    QTest::addColumn<PartyError>("error");
    QTest::newRow("wrong room") << QStringLiteral("ZZZZ") << QStringLiteral("Ann") << false << PartyError::wrongRoom;
    QTest::newRow("no room") << QString() << QStringLiteral("Ann") << false << PartyError::wrongRoom;
    QTest::newRow("empty name") << QStringLiteral("=") << QStringLiteral(" ") << false << PartyError::nameInvalid;
    QTest::newRow("long name") << QStringLiteral("=") << QString(21, u'n') << false << PartyError::nameInvalid;
    QTest::newRow("socket joined already") << QStringLiteral("=") << QStringLiteral("Ann") << true << PartyError::alreadyJoined;
}

// Tries a join that must fail while one player is seated, then checks that the refusal left no
// trace: same players, no playersChanged, and no new message to the seated player. The error comes
// back as the return value alone.
void PartyRulesTest::joinRefused()
{
    QFETCH(QString, room);
    QFETCH(QString, name);
    QFETCH(bool, socketHoldsToken);
    QFETCH(PartyError, error);
    Party party;
    const QString first = party.join(QStringLiteral("First"));
    // Created after the first join, whose own change would otherwise be counted.
    QSignalSpy changed(&party.room, &PartyRoom::playersChanged);
    const int messages = int(party.sent.value(first).size());
    QCOMPARE(party.room.receive(socketHoldsToken ? first : QString(),
                                JoinRequest{room == QStringLiteral("=") ? party.room.code() : room, name}),
             error);
    QCOMPARE(party.room.players().size(), 1);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(party.sent.value(first).size(), messages);
}

void PartyRulesTest::roomLimit()
{
    PartySettings settings;
    settings.capacity = 3;
    Party party(settings);
    QStringList tokens;
    for (int i = 0; i < 3; ++i)
        tokens.append(party.join(QStringLiteral("P%1").arg(i)));
    PartyError error = PartyError::none;
    // With a capacity of 3 this is the fourth player. The name is new, so the seat count is what
    // stops it.
    QVERIFY(party.join(QStringLiteral("P3"), &error).isEmpty());
    QCOMPARE(error, PartyError::roomFull);
    // A removed player's seat is free again.
    party.room.remove(tokens.at(0));
    QVERIFY(!party.join(QStringLiteral("P3"), &error).isEmpty());
    QCOMPARE(party.room.players().size(), 3);
    // The default limit.
    QCOMPARE(PartySettings{}.capacity, 100);
}

void PartyRulesTest::latePlayerJoinsUntilLastQuestionStarts()
{
    Party party({}, 3);
    const QString ada = party.join(QStringLiteral("Ada"));
    QVERIFY(party.room.start());
    QCOMPARE(party.answer(ada, right), PartyError::none); // 1000 points: answered at once
    // Ada is the only player, so her answer closes the question.
    QCOMPARE(party.room.phase(), PartyRoom::Phase::reveal);
    party.room.next();
    party.clock += 5000;
    // Joins during question 2 of 3: gets the question, starts at 0.
    const QString late = party.join(QStringLiteral("Late"));
    QVERIFY(!late.isEmpty());
    QCOMPARE(party.room.score(late), 0);
    const PartyMessage* shown = party.last(late, PartyMessage::Kind::question);
    QVERIFY(shown);
    QCOMPARE(shown->number, 2);
    // The newcomer gets what is left of the running question, 20000 - 5000 ms, and not a fresh 20
    // seconds.
    QCOMPARE(shown->msLeft, 15000);
    QCOMPARE(party.answer(late, right), PartyError::none);
    // 500 for being right plus 500 * 15000 / 20000 = 375 for the time left. Joining late costs no
    // more than the time already gone.
    QCOMPARE(party.room.score(late), 500 + 375);
    // Ada hasn't answered question 2, so it is still open and has to be closed before next() can
    // lead to question 3.
    party.room.skip();
    party.room.next();
    QCOMPARE(party.room.questionNumber(), 3);
    // The last question has started: no more joins.
    PartyError error = PartyError::none;
    QVERIFY(party.join(QStringLiteral("Later"), &error).isEmpty());
    QCOMPARE(error, PartyError::roomClosed);
}

void PartyRulesTest::scoringByTimeLeft_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("afterMs");
    QTest::addColumn<int>("option");
    QTest::addColumn<qint64>("points");
    // A right answer is worth 500 plus up to 500 for the share of time left. At once: 500 + 500.
    // After 5 of 20 seconds: 500 + 375. After 5 of 10 seconds: 500 + 250.
    QTest::newRow("at once") << 20 << qint64(0) << right << qint64(1000);
    QTest::newRow("a quarter gone") << 20 << qint64(5000) << right << qint64(875);
    QTest::newRow("half gone") << 10 << qint64(5000) << right << qint64(750);
    // The deadline itself is still in time: no time is left, so the 500 for being right remain.
    QTest::newRow("at the deadline") << 30 << qint64(30000) << right << qint64(500);
    // 500 * 1 / 10000 is 0.05 of a point, which disappears in whole points.
    QTest::newRow("one ms before") << 10 << qint64(9999) << right << qint64(500);
    QTest::newRow("wrong") << 20 << qint64(0) << wrong << qint64(0);
    // One millisecond past the limit is refused, so even a right answer earns nothing.
    QTest::newRow("late") << 20 << qint64(20001) << right << qint64(0);
}

void PartyRulesTest::scoringByTimeLeft()
{
    QFETCH(int, seconds);
    QFETCH(qint64, afterMs);
    QFETCH(int, option);
    QFETCH(qint64, points);
    PartySettings settings;
    settings.seconds = seconds;
    Party party(settings);
    const QString ada = party.join(QStringLiteral("Ada"));
    party.join(QStringLiteral("Bob")); // keeps the question open
    QVERIFY(party.room.start());
    party.clock += afterMs;
    const PartyError error = party.answer(ada, option);
    // Derived from the row: strictly more than the limit is late. The wrong answer expects none,
    // because it is accepted and merely scores 0.
    QCOMPARE(error, afterMs > seconds * 1000 ? PartyError::late : PartyError::none);
    QCOMPARE(party.room.score(ada), points);
    // Rows at or past the deadline are closed by checkTime(), the earlier ones by skip(), since
    // Bob hasn't answered. Either way Ada gets a reveal, whose points must agree with the score
    // read before it.
    party.room.checkTime();
    party.room.skip();
    QCOMPARE(party.last(ada, PartyMessage::Kind::reveal)->points, points);
    QCOMPARE(party.last(ada, PartyMessage::Kind::reveal)->score, points);
}

// The text in "kind" picks a branch in answerRules(), so a new row needs a branch of the same name
// there.
void PartyRulesTest::answerRules_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<PartyError>("error");
    QTest::newRow("twice") << QStringLiteral("twice") << PartyError::alreadyAnswered;
    QTest::newRow("changed") << QStringLiteral("changed") << PartyError::alreadyAnswered;
    QTest::newRow("for another token") << QStringLiteral("other") << PartyError::tokenMismatch;
    QTest::newRow("before joining") << QStringLiteral("anonymous") << PartyError::notJoined;
    QTest::newRow("made-up token") << QStringLiteral("made-up") << PartyError::unknownPlayer;
    QTest::newRow("old question") << QStringLiteral("old") << PartyError::noQuestion;
    QTest::newRow("future question") << QStringLiteral("future") << PartyError::noQuestion;
    QTest::newRow("no such option") << QStringLiteral("option") << PartyError::badOption;
    QTest::newRow("after the deadline") << QStringLiteral("late") << PartyError::late;
    QTest::newRow("in the lobby") << QStringLiteral("lobby") << PartyError::noQuestion;
}

// Sets up a three-player party, makes one answer that must be refused, and compares scores, answer
// count and Ada's messages with those taken just before.
void PartyRulesTest::answerRules()
{
    QFETCH(QString, kind);
    QFETCH(PartyError, error);
    Party party({}, 3);
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    // Cy doesn't answer. With an unanswered player left, Ada's first answer can't close the
    // question, and "twice" meets alreadyAnswered instead of noQuestion.
    const QString cy = party.join(QStringLiteral("Cy"));
    if (kind != QStringLiteral("lobby")) {
        QVERIFY(party.room.start());
        // Moves on to question 2, so that number - 1 below names a question that really was asked.
        if (kind == QStringLiteral("old")) {
            party.room.skip();
            party.room.next();
        }
    }
    // The first answer is wrong on purpose: in "changed" the second one is right and would earn
    // points if it replaced the first.
    if (kind == QStringLiteral("twice") || kind == QStringLiteral("changed"))
        QCOMPARE(party.answer(ada, wrong), PartyError::none);
    // Taken after the setup, so the accepted first answer and the start of the game are part of
    // the baseline.
    const qint64 adaBefore = party.room.score(ada);
    const qint64 bobBefore = party.room.score(bob);
    const int answered = party.room.answeredCount();
    const int adaMessages = int(party.sent.value(ada).size());

    PartyError got = PartyError::none;
    const int number = party.room.questionNumber();
    if (kind == QStringLiteral("twice"))
        got = party.answer(ada, wrong);
    else if (kind == QStringLiteral("changed"))
        got = party.answer(ada, right);
    else if (kind == QStringLiteral("other"))
        got = party.room.receive(ada, AnswerRequest{bob, number, right});
    else if (kind == QStringLiteral("anonymous"))
        got = party.room.receive({}, AnswerRequest{bob, number, right});
    else if (kind == QStringLiteral("made-up")) {
        // Well formed, and the same for socket and request, so neither the token's shape nor a
        // mismatch explains the refusal: the room just doesn't know it.
        const QString madeUp = PartyCodes::makeToken();
        got = party.room.receive(madeUp, AnswerRequest{madeUp, number, right});
    } else if (kind == QStringLiteral("old"))
        got = party.answer(ada, right, number - 1);
    else if (kind == QStringLiteral("future"))
        got = party.answer(ada, right, number + 1);
    else if (kind == QStringLiteral("option"))
        got = party.answer(ada, 4);
    else if (kind == QStringLiteral("late")) {
        // checkTime() isn't called, so the question is still open and the answer's own time check
        // has to refuse it. Once the room has closed a question, the error is noQuestion.
        party.clock += 20001;
        got = party.answer(ada, right);
    } else if (kind == QStringLiteral("lobby"))
        got = party.answer(ada, right, 1);
    QCOMPARE(got, error);
    // Nothing changed.
    QCOMPARE(party.room.score(ada), adaBefore);
    QCOMPARE(party.room.score(bob), bobBefore);
    QCOMPARE(party.room.answeredCount(), answered);
    // The refused player isn't sent anything through deliver either; the return value carries the
    // error.
    QCOMPARE(party.sent.value(ada).size(), adaMessages);
    Q_UNUSED(cy);
}

void PartyRulesTest::questionClosesWhenEveryoneAnswered()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    QVERIFY(party.room.start());
    QCOMPARE(party.answer(ada, right), PartyError::none);
    // The page is told which option was locked in, while the question stays open for Bob.
    QCOMPARE(party.last(ada, PartyMessage::Kind::locked)->option, right);
    QCOMPARE(party.room.phase(), PartyRoom::Phase::question);
    QCOMPARE(party.room.answeredCount(), 1);
    QCOMPARE(party.answer(bob, wrong), PartyError::none);
    QCOMPARE(party.room.phase(), PartyRoom::Phase::reveal);
    // Locked in before the reveal.
    const QList<PartyMessage>& bobs = party.sent[bob];
    // Bob's answer is also the one that closes the question. His confirmation must still come
    // before the result, with nothing between them.
    QCOMPARE(bobs.at(bobs.size() - 2).kind, PartyMessage::Kind::locked);
    QCOMPARE(bobs.last().kind, PartyMessage::Kind::reveal);
}

void PartyRulesTest::questionClosesWhenTimeIsUp()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    QVERIFY(party.room.start());
    party.clock += 19999;
    // Moving the clock changes nothing by itself; the room notices the time when checkTime() is
    // called. At 19999 of 20000 ms it must leave the question open.
    party.room.checkTime();
    QCOMPARE(party.room.phase(), PartyRoom::Phase::question);
    QCOMPARE(party.room.msLeft(), 1);
    // The millisecond that reaches the deadline closes the question, although an answer given at
    // that same moment counts if it gets in before checkTime().
    party.clock += 1;
    party.room.checkTime();
    QCOMPARE(party.room.phase(), PartyRoom::Phase::reveal);
    const PartyMessage* reveal = party.last(ada, PartyMessage::Kind::reveal);
    // -1 means no answer. 0 couldn't say that, being the first option.
    QCOMPARE(reveal->option, -1);
    QCOMPARE(reveal->right, false);
    QCOMPARE(reveal->points, 0);
}

void PartyRulesTest::hostSkips()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    QVERIFY(party.room.start());
    party.room.skip();
    QCOMPARE(party.room.phase(), PartyRoom::Phase::reveal);
    // The time hasn't run out, but the phase has changed, so the error is noQuestion and not late.
    QCOMPARE(party.answer(ada, right), PartyError::noQuestion);
    QCOMPARE(party.room.score(ada), 0);
}

void PartyRulesTest::playerLeavingMidQuestion()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    QVERIFY(party.room.start());
    QCOMPARE(party.answer(ada, right), PartyError::none);
    // Bob's phone goes away: nobody else is waited for.
    party.room.disconnected(bob);
    // Of the players still connected all have answered, so the loss of Bob's page closes the
    // question just as an answer would.
    QCOMPARE(party.room.phase(), PartyRoom::Phase::reveal);
    // Losing the connection keeps the seat; remove() is what frees it.
    QCOMPARE(party.room.players().size(), 2);
    QCOMPARE(party.last(ada, PartyMessage::Kind::lobby)->players.size(), 2);
    // No message goes to a page that is gone.
    const int bobs = int(party.sent.value(bob).size());
    party.room.next();
    QCOMPARE(party.sent.value(bob).size(), bobs);
}

void PartyRulesTest::questionMessageCarriesNoAnswer()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    // Keeps the question open after Ada's answer, so her locked message is checked while the
    // result must still be hidden.
    party.join(QStringLiteral("Bob"));
    QVERIFY(party.room.start());
    const PartyMessage* question = party.last(ada, PartyMessage::Kind::question);
    QVERIFY(question);
    QCOMPARE(question->text, QStringLiteral("Question 1?"));
    QCOMPARE(question->options.size(), 4);
    const QByteArray frame = PartyProtocol::encode(*question);
    // Searches the raw bytes and not named fields, so a leak under another key or inside a nested
    // object is caught too. "Because" begins the explanation text from questions().
    QVERIFY2(!frame.contains("correct") && !frame.contains("explanation") && !frame.contains("Because"), frame.constData());
    QCOMPARE(party.answer(ada, wrong), PartyError::none);
    const QByteArray locked = PartyProtocol::encode(*party.last(ada, PartyMessage::Kind::locked));
    // Ada's answer was wrong, and the confirmation must not let her page find that out before the
    // reveal.
    QVERIFY2(!locked.contains("correct") && !locked.contains("right"), locked.constData());
}

void PartyRulesTest::revealTellsEachPlayer()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    const QString cy = party.join(QStringLiteral("Cy"));
    QVERIFY(party.room.start());
    // Half of the 20 seconds, so a right answer is worth 500 + 250 = 750.
    party.clock += 10000;
    QCOMPARE(party.answer(ada, right), PartyError::none);
    QCOMPARE(party.answer(bob, wrong), PartyError::none);
    QCOMPARE(party.answer(cy, wrong), PartyError::none);
    const PartyMessage* a = party.last(ada, PartyMessage::Kind::reveal);
    const PartyMessage* b = party.last(bob, PartyMessage::Kind::reveal);
    QCOMPARE(a->correct, right);
    // One count per option, by index: Ada at 1, Bob and Cy at 3. Options nobody chose keep their
    // 0, so the list can be matched to the options.
    QCOMPARE(a->counts, (QList<int>{0, 1, 0, 2}));
    QCOMPARE(a->explanation, QStringLiteral("Because 1."));
    QCOMPARE(a->right, true);
    QCOMPARE(a->points, 750);
    QCOMPARE(a->place, 1);
    QCOMPARE(b->right, false);
    QCOMPARE(b->option, wrong);
    QCOMPARE(b->points, 0);
    // Bob and Cy both have 0 points and share place 2.
    QCOMPARE(b->place, 2);
    QCOMPARE(b->playerCount, 3);
    QCOMPARE(a->standings.first(), (PartyStanding{QStringLiteral("Ada"), 750, 1}));
    QCOMPARE(a->standings.size(), 3);
}

// Seven players answer a single question at three moments, which gives ties at the top, in the
// middle and at the bottom. The same result is then checked in the full standings, the shortened
// reveal, the podium and the summary.
void PartyRulesTest::tiesSharePlace()
{
    Party party({}, 1);
    QStringList tokens;
    for (const char* name : {"Ann", "Ben", "Cat", "Dan", "Eve", "Fay", "Gus"})
        tokens.append(party.join(QString::fromLatin1(name)));
    QVERIFY(party.room.start());
    // Ben and Cat answer together first, Dan next, Ann and Eve together, the rest wrong.
    party.clock += 2000;
    party.answer(tokens[1], right);
    party.answer(tokens[2], right);
    party.clock += 2000;
    party.answer(tokens[3], right);
    party.clock += 2000;
    party.answer(tokens[0], right);
    party.answer(tokens[4], right);
    party.answer(tokens[5], wrong);
    party.answer(tokens[6], wrong);
    const QList<PartyStanding> standings = party.room.standings();
    QList<int> places;
    QStringList names;
    for (const PartyStanding& s : standings) {
        places.append(s.place);
        names.append(s.name);
    }
    // A place is one more than the number of players with a higher score: two firsts are followed
    // by 3, and two fourths by 6.
    QCOMPARE(places, (QList<int>{1, 1, 3, 4, 4, 6, 6}));
    // Within a tie the names follow join order, which here is also alphabetical.
    QCOMPARE(names, (QStringList{QStringLiteral("Ben"), QStringLiteral("Cat"), QStringLiteral("Dan"), QStringLiteral("Ann"),
                                 QStringLiteral("Eve"), QStringLiteral("Fay"), QStringLiteral("Gus")}));
    // The top five stops at five lines; the podium keeps whoever shares its places.
    QCOMPARE(party.last(tokens[0], PartyMessage::Kind::reveal)->standings.size(), 5);
    // A player's own place comes from the full ranking, tie included.
    QCOMPARE(party.last(tokens[0], PartyMessage::Kind::reveal)->place, 4);
    // The spy has to exist before next(), which ends the one-question party and sends the signal.
    QSignalSpy finished(&party.room, &PartyRoom::finished);
    party.room.next();
    QCOMPARE(party.room.phase(), PartyRoom::Phase::over);
    const PartyMessage* last = party.last(tokens[5], PartyMessage::Kind::final);
    // Fay gets her own place although the podium lines don't reach her.
    QCOMPARE(last->place, 6);
    // Ben and Cat on 1 and Dan on 3 fill the podium; Ann and Eve on 4 are off it.
    QCOMPARE(last->standings.size(), 3);
    QCOMPARE(finished.size(), 1);
    const auto summary = finished.first().first().value<PartySummary>();
    // Sharing first place makes both of them winners.
    QCOMPARE(summary.winners, (QStringList{QStringLiteral("Ben"), QStringLiteral("Cat")}));
    QCOMPARE(summary.players, 7);
    QCOMPARE(summary.questions, 1);
}

void PartyRulesTest::reconnectKeepsSeatAndScore()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    QVERIFY(party.room.start());
    QCOMPARE(party.answer(ada, right), PartyError::none);
    party.room.disconnected(ada);
    // Bob is connected and hasn't answered, so the question is still open when Ada comes back.
    QCOMPARE(party.room.connectedCount(), 1);
    // Back on a new socket during the same question: the seat, the score and the locked answer.
    party.sent.remove(ada);
    party.lastSeated.clear();
    QCOMPARE(party.room.receive({}, RejoinRequest{party.room.code(), ada}), PartyError::none);
    QCOMPARE(party.lastSeated, ada);
    QCOMPARE(party.room.connectedCount(), 2);
    QCOMPARE(party.room.players().size(), 2);
    QCOMPARE(party.room.score(ada), 1000);
    QVERIFY(party.last(ada, PartyMessage::Kind::joined));
    // The question is sent again with a mark that it was answered, and the locked message brings
    // back which option, so a reloaded page can show the choice.
    QVERIFY(party.last(ada, PartyMessage::Kind::question)->answered);
    QCOMPARE(party.last(ada, PartyMessage::Kind::locked)->option, right);
    // A new connection doesn't give a second try.
    QCOMPARE(party.answer(ada, wrong), PartyError::alreadyAnswered);
    // A token the room never gave, or the wrong room, seats nobody.
    QCOMPARE(party.room.receive({}, RejoinRequest{party.room.code(), PartyCodes::makeToken()}), PartyError::unknownPlayer);
    // Bob's token is real here, so the wrong code alone must be enough to refuse.
    QCOMPARE(party.room.receive({}, RejoinRequest{QStringLiteral("ZZZZ"), bob}), PartyError::wrongRoom);
    // A socket that already holds Ada's token can't take over Bob's seat.
    QCOMPARE(party.room.receive(ada, RejoinRequest{party.room.code(), bob}), PartyError::alreadyJoined);
}

void PartyRulesTest::removeFreesSeatAndName()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    QVERIFY(party.room.start());
    QCOMPARE(party.answer(bob, right), PartyError::none);
    // dismissed carries the token of the page to let go. The farewell message is checked as the
    // last one sent to it.
    QSignalSpy dismissed(&party.room, &PartyRoom::dismissed);
    party.room.remove(bob);
    QCOMPARE(party.sent.value(bob).last().kind, PartyMessage::Kind::removed);
    QCOMPARE(dismissed.size(), 1);
    QCOMPARE(dismissed.first().first().toString(), bob);
    QCOMPARE(party.room.players().size(), 1);
    // The standings lose the player as well, although he had already answered the open question.
    QCOMPARE(party.room.standings().size(), 1);
    // The removed page cannot come back or answer.
    QCOMPARE(party.room.receive({}, RejoinRequest{party.room.code(), bob}), PartyError::removed);
    // The room remembers removed tokens: the error is removed, not the unknownPlayer that a
    // made-up token gets.
    QCOMPARE(party.answer(bob, right), PartyError::removed);
    // The name is free; the new player starts at 0 on the freed seat.
    const QString newBob = party.join(QStringLiteral("bob"));
    QVERIFY(!newBob.isEmpty());
    QCOMPARE(party.room.score(newBob), 0);
    // The old Bob had answered this very question. The answer belonged to his token, so the new
    // player may still give one.
    QCOMPARE(party.answer(newBob, right), PartyError::none);
    QVERIFY(party.room.score(newBob) > 0);
    Q_UNUSED(ada);
}

void PartyRulesTest::partyToPodiumAndPlayAgain()
{
    PartySettings settings;
    settings.questions = 5;
    Party party(settings, 5);
    const QString ada = party.join(QStringLiteral("Ada"));
    const QString bob = party.join(QStringLiteral("Bob"));
    QVERIFY(party.room.start());
    // The clock stands still, so a right answer is worth the full 1000: Ada ends with 5 * 1000,
    // and Bob with the one from question 3. The next() after the fifth reveal leads to the podium
    // instead of a question.
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(party.room.questionNumber(), n);
        QCOMPARE(party.room.questionTotal(), 5);
        QCOMPARE(party.answer(ada, right), PartyError::none);
        QCOMPARE(party.answer(bob, n == 3 ? right : wrong), PartyError::none);
        QCOMPARE(party.room.phase(), PartyRoom::Phase::reveal);
        party.room.next();
    }
    QCOMPARE(party.room.phase(), PartyRoom::Phase::over);
    QCOMPARE(party.last(ada, PartyMessage::Kind::final)->score, 5000);
    QCOMPARE(party.last(ada, PartyMessage::Kind::final)->place, 1);
    QCOMPARE(party.last(bob, PartyMessage::Kind::final)->score, 1000);
    QCOMPARE(party.last(bob, PartyMessage::Kind::final)->place, 2);
    // No one joins a finished party.
    PartyError error = PartyError::none;
    QVERIFY(party.join(QStringLiteral("Cy"), &error).isEmpty());
    QCOMPARE(error, PartyError::roomClosed);

    // Play starts over with the same people: seats and tokens stay, scores go back to 0, and the
    // old tokens can answer in the new round.
    party.room.playAgain();
    QCOMPARE(party.room.phase(), PartyRoom::Phase::lobby);
    QCOMPARE(party.room.players().size(), 2);
    QCOMPARE(party.room.score(ada), 0);
    QVERIFY(party.room.start());
    QCOMPARE(party.room.questionNumber(), 1);
    QCOMPARE(party.answer(bob, right), PartyError::none);
    // Points count as soon as the answer is accepted; Ada hasn't answered, so this question is
    // still open.
    QCOMPARE(party.room.score(bob), 1000);
    QCOMPARE(party.room.score(ada), 0);
}

void PartyRulesTest::endClosesRoom()
{
    Party party;
    const QString ada = party.join(QStringLiteral("Ada"));
    QVERIFY(party.room.start());
    QSignalSpy dismissed(&party.room, &PartyRoom::dismissed);
    // Ends the party in the middle of a question. The page is told and dismissed, and from then on
    // joining and rejoining meet roomClosed.
    party.room.end();
    QCOMPARE(party.room.phase(), PartyRoom::Phase::closed);
    QCOMPARE(party.sent.value(ada).last().kind, PartyMessage::Kind::closed);
    QCOMPARE(dismissed.size(), 1);
    PartyError error = PartyError::none;
    QVERIFY(party.join(QStringLiteral("Bob"), &error).isEmpty());
    QCOMPARE(error, PartyError::roomClosed);
    // Ada's token was good a moment ago, but the closed room lets nobody back.
    QCOMPARE(party.room.receive({}, RejoinRequest{party.room.code(), ada}), PartyError::roomClosed);
    // For answers the closed room is simply one without an open question.
    QCOMPARE(party.answer(ada, right), PartyError::noQuestion);
}

void PartyRulesTest::roundEngineJudgesEveryPlayerOnce()
{
    // The party as a mode of the round engine: each player answers once, the question stays open.
    Round round(std::make_unique<PartyMode>(2), std::make_unique<PartyQuestions>(questions(2), 2, nullptr),
                RoundServices{nullptr, nullptr, nullptr, {}, 3});
    QList<AnswerOutcome> outcomes;
    connect(&round, &Round::answerJudged, this, [&](const AnswerOutcome& o) { outcomes.append(o); });
    QSignalSpy over(&round, &Round::over);
    round.start();
    // The last argument is what a right answer is worth: player 0 gets 900, while player 1, being
    // wrong, gets none of the 800.
    round.answerFor(0, right, 900);
    // Ignored as a second answer: four calls give three outcomes, and player 0 keeps the 900.
    round.answerFor(0, wrong, 900);
    round.answerFor(1, wrong, 800);
    round.answerFor(2, right, 600);
    QCOMPARE(outcomes.size(), 3);
    // Three judged answers don't end the question; close() does that.
    QCOMPARE(round.phase(), Round::Phase::asking);
    QCOMPARE(round.score(0), 900);
    QCOMPARE(round.score(1), 0);
    QCOMPARE(round.score(2), 600);
    round.close();
    // Without effect for two reasons, either of them enough: the question is closed, and player 1
    // has already answered it.
    round.answerFor(1, right, 800);
    QCOMPARE(round.score(1), 0);
    round.next();
    // position() counts from 1, so this is the second of the two questions. Player 1 may answer
    // again on it.
    QCOMPARE(round.source().position(), 2);
    round.answer(1, right); // the mode's own points
    QCOMPARE(round.score(1), 500);
    round.close();
    round.next();
    // The signal comes from the next() after the last question and must come once.
    QCOMPARE(over.size(), 1);
}

// No GUI is needed here either, since rooms and rounds are plain objects driven by direct calls.
QTEST_GUILESS_MAIN(PartyRulesTest)
#include "tst_partyrules.moc"
