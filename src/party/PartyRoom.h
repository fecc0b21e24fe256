#pragma once

#include "PartyProtocol.h"
#include "Question.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QuestionSource;
class Round;
struct AnswerOutcome;

// What the host chose for a party.
struct PartySettings
{
    int questions = 10;  // 5, 10, 15 or 20
    int seconds = 20;    // per question: 10, 20 or 30
    int capacity = PartyLimits::defaultPlayers;
    QString category;    // none: every category mixed

    static bool isQuestionCount(int count) { return count == 5 || count == 10 || count == 15 || count == 20; }
    static bool isSeconds(int seconds) { return seconds == 10 || seconds == 20 || seconds == 30; }
};

// One seat of the room.
struct PartyPlayer
{
    QString token;
    QString name;
    int seat = 0;          // the player's number in the round's scoreboard
    qint64 joinOrder = 0;
    bool connected = true;
    int option = -1;       // the answer to the question on view; -1: none yet
    qint64 points = 0;     // earned by that answer
};

// What the records keep of a party played to its end.
struct PartySummary
{
    int questions = 0;
    int players = 0;
    QStringList winners; // more than one where the first place is shared
    qint64 winningScore = 0;
};

// A party's room: its code, the players and their tokens, the questions of
// its round on the host's clock, and every message the pages receive. The
// room knows nothing of sockets: a message arrives with the token its socket
// holds, and what the pages are sent leaves through deliver().
class PartyRoom : public QObject
{
    Q_OBJECT

public:
    enum class Phase { lobby, question, reveal, over, closed };

    // Makes the source of a party of `questions` questions.
    using SourceFactory = std::function<std::unique_ptr<QuestionSource>(int questions)>;
    // `now` is the host's clock in milliseconds; none: the room keeps its
    // own time and closes each question when its time is up. With a clock
    // of its own the caller calls checkTime().
    PartyRoom(PartySettings settings, SourceFactory makeSource, std::function<qint64()> now = {},
              QObject* parent = nullptr);
    ~PartyRoom() override;

    const PartySettings& settings() const { return m_settings; }
    const QString& code() const { return m_code; }
    Phase phase() const { return m_phase; }
    const QList<PartyPlayer>& players() const { return m_players; }
    const PartyPlayer* player(const QString& token) const;
    int connectedCount() const;
    // The question on view, its number from 1 and the party's question count.
    const std::optional<Question>& question() const { return m_question; }
    int questionNumber() const { return m_number; }
    int questionTotal() const { return m_total; }
    int answeredCount() const;
    // How many chose each option of the question on view.
    QList<int> optionCounts() const;
    qint64 msLeft() const;
    qint64 score(const QString& token) const;
    // Everyone by score, highest first; equal scores share a place.
    QList<PartyStanding> standings() const;
    qint64 now() const;

    // A page's message, from the socket holding `socketToken` (none before
    // it joins). A join or rejoin seats the socket (seated() says with
    // which token) before anything is delivered to it. What went wrong, if
    // anything, for the socket to be told; nothing changes then.
    PartyError receive(const QString& socketToken, const PartyRequest& request);
    // The page of `token` is gone (its socket closed); the seat stays.
    void disconnected(const QString& token);

    // The host's operations.
    // In the lobby: the party's length and time per question (values
    // outside the host's choices are ignored).
    void setRules(int questions, int seconds);
    bool start();
    // Ends the question's countdown now.
    void skip();
    // From a reveal: the next question, or the podium after the last.
    void next();
    void remove(const QString& token);
    // Back to the lobby with the same players and no points.
    void playAgain();
    void end();
    // Closes the question whose time is up.
    void checkTime();

Q_SIGNALS:
    void deliver(const QString& token, const PartyMessage& message);
    void seated(const QString& token);
    // The page of `token` is to be let go (removed, or the party ended).
    void dismissed(const QString& token);
    void playersChanged();
    void phaseChanged();
    void answersChanged();
    void finished(const PartySummary& summary);

private:
    PartyError join(const QString& socketToken, const JoinRequest& request);
    PartyError rejoin(const QString& socketToken, const RejoinRequest& request);
    PartyError answer(const QString& socketToken, const AnswerRequest& request);
    bool isRoom(const QString& typed) const;
    bool joinsOpen() const;
    PartyPlayer* find(const QString& token);
    void setPhase(Phase phase);
    void showQuestion();
    void reveal();
    void finishParty();
    void closeIfEveryoneAnswered();
    void sendLobby();
    void sendState(const PartyPlayer& player);
    PartyMessage questionMessage(const PartyPlayer& player) const;
    // Everyone's place and score, worked out once for all the messages of a moment.
    struct Ranking
    {
        QList<PartyStanding> all;
        QHash<QString, PartyStanding> byToken;
        QList<int> counts;
    };
    Ranking ranking() const;
    PartyMessage revealMessage(const PartyPlayer& player, const Ranking& ranking) const;
    PartyMessage finalMessage(const PartyPlayer& player, const Ranking& ranking) const;
    int freeSeat() const;

    PartySettings m_settings;
    SourceFactory m_makeSource;
    std::function<qint64()> m_now;
    QElapsedTimer m_elapsed;
    QTimer m_deadlineTimer;
    QString m_code;
    Phase m_phase = Phase::lobby;
    QList<PartyPlayer> m_players;
    QHash<QString, qsizetype> m_byToken;
    QSet<QString> m_removed;
    qint64 m_joins = 0;
    std::unique_ptr<Round> m_round;
    std::optional<Question> m_question;
    int m_number = 0;
    int m_total = 0;
    qint64 m_sentAt = 0;
    qint64 m_deadline = 0;
};

Q_DECLARE_METATYPE(PartySummary)
Q_DECLARE_METATYPE(PartyMessage)
