#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The party's messages between the host and the players' pages, as plain
// values, and their JSON form. Every message is one JSON object in one
// WebSocket frame, with its kind under "type".
namespace PartyLimits {
// The most bytes one incoming message may have.
constexpr qsizetype messageBytes = 4096;
// Messages one socket may send in a second before further ones are dropped.
constexpr int messagesPerSecond = 20;
// The room's seats unless the host says otherwise.
constexpr int defaultPlayers = 100;
constexpr int nameCharacters = 20;
// A name's UTF-16 units at most, however few characters they draw.
constexpr int nameUnits = 80;
// The most options a question can have.
constexpr int options = 10;
} // namespace PartyLimits

// What went wrong with a message; each has a code the page reads and a
// sentence it can show.
enum class PartyError {
    none,
    tooLarge,
    invalidUtf8,
    invalidJson,
    unknownKind,
    badField,
    rateLimited,
    wrongRoom,
    roomFull,
    roomClosed,
    nameInvalid,
    nameTaken,
    unknownPlayer,
    removed,
    notJoined,
    alreadyJoined,
    tokenMismatch,
    noQuestion,
    badOption,
    late,
    alreadyAnswered,
    badOrigin,
};

namespace PartyErrors {
QString code(PartyError error);
QString text(PartyError error);
} // namespace PartyErrors

// From a page.
struct JoinRequest
{
    QString room;
    QString name;
};
struct RejoinRequest
{
    QString room;
    QString token;
};
struct AnswerRequest
{
    QString token;
    int question = 0; // its number in the party, from 1
    int option = 0;   // from 0
};
using PartyRequest = std::variant<JoinRequest, RejoinRequest, AnswerRequest>;

struct DecodedRequest
{
    std::optional<PartyRequest> request;
    PartyError error = PartyError::none;
};

namespace PartyProtocol {
// Reads one message from a page: at most PartyLimits::messageBytes bytes of
// valid UTF-8 holding one JSON object of a known kind with every field of
// its kind, of the right type and within its bounds.
DecodedRequest decode(const QByteArray& bytes);
bool isToken(const QString& text);
} // namespace PartyProtocol

// One line of a ranking.
struct PartyStanding
{
    QString name;
    qint64 score = 0;
    int place = 0;
    friend bool operator==(const PartyStanding&, const PartyStanding&) = default;
};

// To a page.
struct PartyMessage
{
    enum class Kind { joined, lobby, question, locked, reveal, final, removed, closed, error };
    Kind kind = Kind::error;

    // joined
    QString token;
    QString name;
    QString room;
    // lobby: the names in the room
    QStringList players;
    // question, locked, reveal
    int number = 0;
    int total = 0;
    QString text;
    QStringList options;
    qint64 msLeft = 0;
    int seconds = 0;
    bool answered = false;
    // locked, reveal: the player's option (-1: none)
    int option = -1;
    // reveal
    int correct = -1;
    QList<int> counts;
    QString explanation;
    bool right = false;
    qint64 points = 0;
    // reveal, final
    qint64 score = 0;
    int place = 0;
    int playerCount = 0;
    // reveal: the top five; final: the podium
    QList<PartyStanding> standings;
    // error
    PartyError error = PartyError::none;

    static PartyMessage failure(PartyError error)
    {
        PartyMessage message;
        message.kind = Kind::error;
        message.error = error;
        return message;
    }
};

namespace PartyProtocol {
QByteArray encode(const PartyMessage& message);
QString kindName(PartyMessage::Kind kind);
} // namespace PartyProtocol
