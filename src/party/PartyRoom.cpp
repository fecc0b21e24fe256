/*
 * Runs one party from lobby to close: who sits in the room, which question is open, who has
 * answered and what each page is told. Requests from pages enter through receive; the host drives
 * the rest with start, skip, next, playAgain and end. showQuestion opens a question, and reveal
 * closes it at the deadline, on skip or once all connected players have answered. Scores are kept
 * by the Round under a player's seat, while m_byToken maps a token to an index in m_players.
 * Messages leave as deliver signals addressed by token.
 */
#include "PartyRoom.h"

#include "PartyMode.h"
#include "PartyNames.h"
#include "Round.h"

#include <algorithm>

namespace {
// A right answer is worth 500 points plus up to 500 for speed, so between 500 and 1000.
constexpr qint64 basePoints = 500;
constexpr qint64 speedPoints = 500;
constexpr int topFive = 5;
constexpr int podiumPlaces = 3;
} // namespace

PartyRoom::PartyRoom(PartySettings settings, SourceFactory makeSource, std::function<qint64()> now, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_makeSource(std::move(makeSource))
    , m_now(std::move(now))
    , m_code(PartyCodes::makeRoomCode())
{
    m_settings.capacity = qMax(m_settings.capacity, 1);
    m_elapsed.start();
    m_deadlineTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, a whole second on a question of 20.
    m_deadlineTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_deadlineTimer, &QTimer::timeout, this, &PartyRoom::checkTime);
}

PartyRoom::~PartyRoom() = default;

qint64 PartyRoom::now() const
{
    // With a clock passed in, the deadline timer is never started, so a question closes on time
    // only if checkTime is called from outside. Times are milliseconds and are only compared with
    // one another.
    return m_now ? m_now() : m_elapsed.elapsed();
}

// The pointer goes into m_players and must not be kept across a join or a removal, which can move
// the elements.
const PartyPlayer* PartyRoom::player(const QString& token) const
{
    const auto found = m_byToken.constFind(token);
    return found == m_byToken.cend() ? nullptr : &m_players.at(*found);
}

PartyPlayer* PartyRoom::find(const QString& token)
{
    const auto found = m_byToken.constFind(token);
    return found == m_byToken.cend() ? nullptr : &m_players[*found];
}

int PartyRoom::connectedCount() const
{
    return int(std::count_if(m_players.cbegin(), m_players.cend(), [](const PartyPlayer& p) { return p.connected; }));
}

int PartyRoom::answeredCount() const
{
    return int(std::count_if(m_players.cbegin(), m_players.cend(), [](const PartyPlayer& p) { return p.option >= 0; }));
}

QList<int> PartyRoom::optionCounts() const
{
    // Without a question the list is empty and the bounds test below skips every player.
    QList<int> counts(m_question ? m_question->options.size() : 0, 0);
    for (const PartyPlayer& p : m_players)
        if (p.option >= 0 && p.option < counts.size())
            ++counts[p.option];
    return counts;
}

qint64 PartyRoom::msLeft() const
{
    if (m_phase != Phase::question)
        return 0;
    return qMax<qint64>(m_deadline - now(), 0);
}

qint64 PartyRoom::score(const QString& token) const
{
    const PartyPlayer* p = player(token);
    // The score is looked up by seat, not by index in m_players. An unknown token, or a room with
    // no round, gives 0.
    return p && m_round ? m_round->score(p->seat) : 0;
}

PartyRoom::Ranking PartyRoom::ranking() const
{
    struct Entry
    {
        const PartyPlayer* player;
        qint64 score;
    };
    QList<Entry> order;
    order.reserve(m_players.size());
    for (const PartyPlayer& p : m_players)
        order.append({&p, m_round ? m_round->score(p.seat) : 0});
    // The sort is stable, so players with equal scores stay in the order of m_players.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
    Ranking ranking;
    ranking.all.reserve(order.size());
    for (qsizetype i = 0; i < order.size(); ++i) {
        const qint64 s = order.at(i).score;
        // Equal scores share a place and the next place skips ahead: 900, 900, 700 give 1, 1, 3.
        const int place = i > 0 && ranking.all.last().score == s ? ranking.all.last().place : int(i) + 1;
        ranking.all.append({order.at(i).player->name, s, place});
        ranking.byToken.insert(order.at(i).player->token, ranking.all.last());
    }
    // Carried along so that one Ranking serves the reveal messages of all players.
    ranking.counts = optionCounts();
    return ranking;
}

QList<PartyStanding> PartyRoom::standings() const
{
    return ranking().all;
}

// --- Messages from the pages -------------------------------------------------

PartyError PartyRoom::receive(const QString& socketToken, const PartyRequest& request)
{
    if (const auto* join = std::get_if<JoinRequest>(&request))
        return this->join(socketToken, *join);
    if (const auto* rejoin = std::get_if<RejoinRequest>(&request))
        return this->rejoin(socketToken, *rejoin);
    // std::get throws if the variant holds another type, so a new kind of request needs its own
    // branch above.
    return answer(socketToken, std::get<AnswerRequest>(request));
}

bool PartyRoom::isRoom(const QString& typed) const
{
    // Case and surrounding blanks do not matter: " abcd " matches the code ABCD.
    return typed.trimmed().compare(m_code, Qt::CaseInsensitive) == 0;
}

bool PartyRoom::joinsOpen() const
{
    switch (m_phase) {
    case Phase::lobby:
        return true;
    case Phase::question:
    case Phase::reveal:
        // Until the last question starts.
        return m_number < m_total;
    case Phase::over:
    case Phase::closed:
        break;
    }
    return false;
}

int PartyRoom::freeSeat() const
{
    // Finds the lowest seat not in use, so one left by a removed player is given out again: with 0
    // and 2 taken the result is 1. Seats stay below the capacity, which is also passed to the
    // Round.
    QList<bool> taken(m_settings.capacity, false);
    for (const PartyPlayer& p : m_players)
        if (p.seat >= 0 && p.seat < taken.size())
            taken[p.seat] = true;
    const auto free = std::find(taken.cbegin(), taken.cend(), false);
    return free == taken.cend() ? -1 : int(free - taken.cbegin());
}

PartyError PartyRoom::join(const QString& socketToken, const JoinRequest& request)
{
    // An empty socket token means this connection has no seat yet. All refusals come before the
    // first change, so a failed join leaves the room as it was.
    if (!socketToken.isEmpty())
        return PartyError::alreadyJoined;
    if (!isRoom(request.room))
        return PartyError::wrongRoom;
    if (!joinsOpen())
        return PartyError::roomClosed;
    if (m_players.size() >= m_settings.capacity)
        return PartyError::roomFull;
    const std::optional<QString> name = PartyNames::clean(request.name);
    if (!name)
        return PartyError::nameInvalid;
    const QString key = PartyNames::key(*name);
    // Disconnected players still hold their names, as they stay in m_players until removed.
    for (const PartyPlayer& p : m_players)
        if (PartyNames::key(p.name) == key)
            return PartyError::nameTaken;
    const int seat = freeSeat();
    if (seat < 0)
        return PartyError::roomFull;

    PartyPlayer seated;
    // A removed player's token must not be given out again, because rejoin would turn its new
    // owner away.
    do {
        seated.token = PartyCodes::makeToken();
    } while (m_byToken.contains(seated.token) || m_removed.contains(seated.token));
    seated.name = *name;
    seated.seat = seat;
    seated.joinOrder = m_joins++;
    if (m_round)
        m_round->clearPlayer(seat); // a late player starts at 0
    // The size before the append is the new player's index, so these two lines must keep this
    // order.
    m_byToken.insert(seated.token, m_players.size());
    m_players.append(seated);
    // Comes before the first deliver, which names its receiver only by this token.
    Q_EMIT this->seated(seated.token);

    PartyMessage joined;
    joined.kind = PartyMessage::Kind::joined;
    joined.token = seated.token;
    joined.name = seated.name;
    joined.room = m_code;
    Q_EMIT deliver(seated.token, joined);
    sendLobby();
    sendState(m_players.last());
    Q_EMIT playersChanged();
    return PartyError::none;
}

PartyError PartyRoom::rejoin(const QString& socketToken, const RejoinRequest& request)
{
    if (!isRoom(request.room))
        return PartyError::wrongRoom;
    if (m_phase == Phase::closed)
        return PartyError::roomClosed;
    if (m_removed.contains(request.token))
        return PartyError::removed;
    // The player was never taken out of m_players, so the seat, the score and an answer already
    // given are still there. This also works after the last question, until the room is closed.
    PartyPlayer* p = find(request.token);
    if (!p)
        return PartyError::unknownPlayer;
    // A socket may repeat its own token, but may not switch to another player's seat.
    if (!socketToken.isEmpty() && socketToken != request.token)
        return PartyError::alreadyJoined;
    p->connected = true;
    Q_EMIT seated(p->token);
    PartyMessage joined;
    joined.kind = PartyMessage::Kind::joined;
    joined.token = p->token;
    joined.name = p->name;
    joined.room = m_code;
    Q_EMIT deliver(p->token, joined);
    sendLobby();
    sendState(*p);
    Q_EMIT playersChanged();
    return PartyError::none;
}

PartyError PartyRoom::answer(const QString& socketToken, const AnswerRequest& request)
{
    if (socketToken.isEmpty())
        return PartyError::notJoined;
    if (request.token != socketToken)
        return PartyError::tokenMismatch;
    PartyPlayer* p = find(socketToken);
    // A socket can still carry the token of a player who has been removed, and is then told so.
    if (!p)
        return m_removed.contains(socketToken) ? PartyError::removed : PartyError::unknownPlayer;
    // The number must match, or an answer sent for the previous question would count for this one.
    if (m_phase != Phase::question || request.question != m_number || !m_question || !m_round)
        return PartyError::noQuestion;
    if (request.option < 0 || request.option >= m_question->options.size())
        return PartyError::badOption;
    if (p->option >= 0 || m_round->hasAnswered(p->seat))
        return PartyError::alreadyAnswered;
    const qint64 at = now();
    // An answer at exactly the deadline is still taken, with no points for speed.
    if (at > m_deadline)
        return PartyError::late;

    // At least 1, as it is the divisor below.
    const qint64 window = qMax<qint64>(m_deadline - m_sentAt, 1);
    const qint64 left = std::clamp<qint64>(m_deadline - at, 0, window);
    // Multiplying before dividing keeps the fraction in whole numbers. In a window of 20000 ms, an
    // answer after 5000 ms has 15000 left and is worth 500 + 500 * 15000 / 20000 = 875.
    const qint64 pointsIfRight = basePoints + speedPoints * left / window;
    const qint64 before = m_round->score(p->seat);
    m_round->answerFor(p->seat, request.option, pointsIfRight);
    p->option = request.option;
    // Taken from the change in score, so it shows what the round really gave: 0 if the score did
    // not move.
    p->points = m_round->score(p->seat) - before;

    PartyMessage locked;
    locked.kind = PartyMessage::Kind::locked;
    locked.number = m_number;
    locked.option = request.option;
    Q_EMIT deliver(p->token, locked);
    Q_EMIT answersChanged();
    // Must stay last: it may reveal the answer at once, and the player should get the locked
    // message before that.
    closeIfEveryoneAnswered();
    return PartyError::none;
}

void PartyRoom::disconnected(const QString& token)
{
    PartyPlayer* p = find(token);
    if (!p || !p->connected)
        return;
    // Only the connection is marked as gone. The player keeps seat and score for a rejoin, but is
    // no longer waited for, so the question may close below.
    p->connected = false;
    sendLobby();
    Q_EMIT playersChanged();
    closeIfEveryoneAnswered();
}

// --- The host's operations -----------------------------------------------------

void PartyRoom::setRules(int questions, int seconds)
{
    if (m_phase != Phase::lobby)
        return;
    // Each value is judged by itself: a refused one keeps its old setting while the other is still
    // taken.
    if (PartySettings::isQuestionCount(questions))
        m_settings.questions = questions;
    if (PartySettings::isSeconds(seconds))
        m_settings.seconds = seconds;
}

bool PartyRoom::start()
{
    if (m_phase != Phase::lobby)
        return false;
    auto round = std::make_unique<Round>(std::make_unique<PartyMode>(m_settings.questions), m_makeSource(m_settings.questions),
                                         RoundServices{nullptr, nullptr, nullptr, {}, m_settings.capacity});
    // Must be connected before start(), since this handler fills in the question, its number and
    // the total, and the check for an empty party below relies on it having run.
    connect(round.get(), &Round::questionShown, this, [this](const Question& question, qint64 position, qint64 total) {
        m_question = question;
        m_number = int(position);
        m_total = int(total);
    });
    m_round = std::move(round);
    m_question.reset();
    m_round->start();
    if (!m_question) {
        // Nothing to ask: the party has no questions.
        m_round.reset();
        return false;
    }
    showQuestion();
    return true;
}

void PartyRoom::showQuestion()
{
    // Answers and points are cleared before the phase changes, so a slot on phaseChanged does not
    // find those of the last question.
    for (PartyPlayer& p : m_players) {
        p.option = -1;
        p.points = 0;
    }
    m_sentAt = now();
    m_deadline = m_sentAt + qint64(qMax(m_settings.seconds, 1)) * 1000;
    // Has to come before the messages are built: msLeft() returns 0 in any other phase.
    setPhase(Phase::question);
    for (const PartyPlayer& p : std::as_const(m_players))
        if (p.connected)
            Q_EMIT deliver(p.token, questionMessage(p));
    if (!m_now)
        m_deadlineTimer.start(int(m_deadline - m_sentAt));
    Q_EMIT answersChanged();
}

void PartyRoom::checkTime()
{
    // The timer may fire slightly early by this clock. It is then started again for the rest, at
    // least 1 ms, so that it does not spin at 0.
    if (m_phase == Phase::question && now() >= m_deadline)
        reveal();
    else if (m_phase == Phase::question && !m_now)
        m_deadlineTimer.start(int(qMax<qint64>(m_deadline - now(), 1)));
}

void PartyRoom::skip()
{
    if (m_phase == Phase::question)
        reveal();
}

void PartyRoom::closeIfEveryoneAnswered()
{
    if (m_phase != Phase::question)
        return;
    // With nobody connected the question stays open until its deadline or a skip, rather than
    // closing because no one is left to wait for.
    bool anyone = false;
    for (const PartyPlayer& p : std::as_const(m_players)) {
        if (!p.connected)
            continue;
        anyone = true;
        if (p.option < 0)
            return;
    }
    if (anyone)
        reveal();
}

void PartyRoom::reveal()
{
    // The callers have checked that a question is open, so m_round is set here.
    m_deadlineTimer.stop();
    m_round->close();
    setPhase(Phase::reveal);
    // Computed once, after the round has closed, and shared by all the messages. The local name
    // hides the method now() in this function.
    const Ranking now = ranking();
    for (const PartyPlayer& p : std::as_const(m_players))
        if (p.connected)
            Q_EMIT deliver(p.token, revealMessage(p, now));
    Q_EMIT answersChanged();
}

void PartyRoom::next()
{
    if (m_phase != Phase::reveal)
        return;
    const int before = m_number;
    m_round->next();
    // The handler set up in start() changes m_number during next(). An unchanged number means no
    // further question was shown, so the party ends.
    if (m_round->phase() == Round::Phase::over || m_number == before) {
        finishParty();
        return;
    }
    showQuestion();
}

void PartyRoom::finishParty()
{
    setPhase(Phase::over);
    const Ranking now = ranking();
    for (const PartyPlayer& p : std::as_const(m_players))
        if (p.connected)
            Q_EMIT deliver(p.token, finalMessage(p, now));
    PartySummary summary;
    summary.questions = m_total;
    summary.players = int(m_players.size());
    // A tie for first place gives several winners; with no players the list stays empty.
    for (const PartyStanding& standing : now.all)
        if (standing.place == 1) {
            summary.winners.append(standing.name);
            summary.winningScore = standing.score;
        }
    Q_EMIT finished(summary);
}

void PartyRoom::remove(const QString& token)
{
    const auto found = m_byToken.constFind(token);
    if (found == m_byToken.cend() || m_phase == Phase::closed)
        return;
    // Taking one out shifts those behind it, so the index map is built anew: without index 1, the
    // players at 2 and 3 move to 1 and 2.
    const PartyPlayer gone = m_players.takeAt(*found);
    m_byToken.clear();
    for (qsizetype i = 0; i < m_players.size(); ++i)
        m_byToken.insert(m_players.at(i).token, i);
    // Lets rejoin and answer say "removed" instead of "unknown player".
    m_removed.insert(gone.token);
    if (m_round)
        m_round->clearPlayer(gone.seat);
    PartyMessage removed;
    removed.kind = PartyMessage::Kind::removed;
    // The player is no longer in m_players, so sendLobby would not reach this page; it gets its
    // own message, and only then the dismissal.
    Q_EMIT deliver(gone.token, removed);
    Q_EMIT dismissed(gone.token);
    sendLobby();
    Q_EMIT playersChanged();
    Q_EMIT answersChanged();
    // The removed player may have been the last one without an answer.
    closeIfEveryoneAnswered();
}

void PartyRoom::playAgain()
{
    if (m_phase != Phase::over)
        return;
    // Scores are held by the round, so dropping it puts everyone back at 0. Players keep their
    // tokens and seats, and start() will build a new round.
    m_round.reset();
    m_question.reset();
    m_number = 0;
    m_total = 0;
    for (PartyPlayer& p : m_players) {
        p.option = -1;
        p.points = 0;
    }
    setPhase(Phase::lobby);
    sendLobby();
    for (const PartyPlayer& p : std::as_const(m_players))
        if (p.connected)
            sendState(p);
    Q_EMIT playersChanged();
}

void PartyRoom::end()
{
    if (m_phase == Phase::closed)
        return;
    m_deadlineTimer.stop();
    setPhase(Phase::closed);
    PartyMessage closed;
    closed.kind = PartyMessage::Kind::closed;
    // Walks over a copy, because a slot reached from these signals may change m_players while the
    // loop runs. Setting the phase first also makes a nested call to end() return at once.
    const QList<PartyPlayer> everyone = m_players;
    for (const PartyPlayer& p : everyone) {
        Q_EMIT deliver(p.token, closed);
        Q_EMIT dismissed(p.token);
    }
}

void PartyRoom::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    // Stored before the signal, so slots already see the new phase.
    m_phase = phase;
    Q_EMIT phaseChanged();
}

// --- What the pages are sent ---------------------------------------------------

void PartyRoom::sendLobby()
{
    PartyMessage lobby;
    lobby.kind = PartyMessage::Kind::lobby;
    // The list names disconnected players too, though only connected ones are sent it.
    for (const PartyPlayer& p : std::as_const(m_players))
        lobby.players.append(p.name);
    for (const PartyPlayer& p : std::as_const(m_players))
        if (p.connected)
            Q_EMIT deliver(p.token, lobby);
}

void PartyRoom::sendState(const PartyPlayer& player)
{
    switch (m_phase) {
    case Phase::lobby:
    case Phase::closed:
        return;
    case Phase::question:
        Q_EMIT deliver(player.token, questionMessage(player));
        // After a reload the page has lost its choice, so the answer is confirmed again after the
        // question.
        if (player.option >= 0) {
            PartyMessage locked;
            locked.kind = PartyMessage::Kind::locked;
            locked.number = m_number;
            locked.option = player.option;
            Q_EMIT deliver(player.token, locked);
        }
        return;
    case Phase::reveal:
        Q_EMIT deliver(player.token, revealMessage(player, ranking()));
        return;
    case Phase::over:
        Q_EMIT deliver(player.token, finalMessage(player, ranking()));
        return;
    }
}

PartyMessage PartyRoom::questionMessage(const PartyPlayer& player) const
{
    PartyMessage m;
    m.kind = PartyMessage::Kind::question;
    m.number = m_number;
    m.total = m_total;
    if (m_question) {
        m.text = m_question->questionText;
        m.options = m_question->options;
    }
    m.seconds = m_settings.seconds;
    // The time left when the message is built, not the full time: a player who joins 8 seconds
    // into a question of 20 gets seconds 20 and msLeft 12000.
    m.msLeft = msLeft();
    m.answered = player.option >= 0;
    return m;
}

PartyMessage PartyRoom::revealMessage(const PartyPlayer& player, const Ranking& ranking) const
{
    PartyMessage m;
    m.kind = PartyMessage::Kind::reveal;
    m.number = m_number;
    m.total = m_total;
    if (m_question) {
        m.correct = int(m_question->correctAnswerIndex);
        m.explanation = m_question->explanation;
    }
    m.counts = ranking.counts;
    m.option = player.option;
    // Without an answer the option is -1, which matches no index from 0 up.
    m.right = m_question && player.option == m_question->correctAnswerIndex;
    m.points = player.points;
    // A token missing from the ranking would give a default standing, with score 0 and place 0.
    const PartyStanding own = ranking.byToken.value(player.token);
    m.score = own.score;
    m.place = own.place;
    m.playerCount = int(m_players.size());
    // Cuts by rows, not places: of two players tied for fifth, only the first in the ranking is
    // listed. Fewer than five players give a shorter list.
    m.standings = ranking.all.mid(0, topFive);
    return m;
}

PartyMessage PartyRoom::finalMessage(const PartyPlayer& player, const Ranking& ranking) const
{
    PartyMessage m;
    m.kind = PartyMessage::Kind::final;
    const PartyStanding own = ranking.byToken.value(player.token);
    m.score = own.score;
    m.place = own.place;
    m.playerCount = int(m_players.size());
    for (const PartyStanding& standing : ranking.all) {
        // Cuts by place, so ties can make the podium longer than three: places 1, 2, 3, 3 are all
        // kept. The ranking is in order of place, so the loop can stop at the first one beyond.
        if (standing.place > podiumPlaces)
            break;
        m.standings.append(standing);
    }
    return m;
}
