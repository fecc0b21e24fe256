/*
 * Reads the JSON messages that pages send and writes those the room sends back. decode checks the
 * size, the UTF-8, the JSON and the type in turn, then the fields of that kind, and returns either
 * a request or the first error it meets. Whether a request fits the party's current state is left
 * to the room. encode goes the other way and writes only the fields that the message's kind uses.
 * Nothing here keeps state between calls.
 */
#include "PartyProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>

namespace {
struct ErrorEntry
{
    PartyError error;
    const char* code;
    const char* text;
};

// The entry for none must stay first, because entry() falls back to index 0 for a value it does
// not find. Two texts repeat numbers from PartyLimits, 4096 bytes and 20 characters, and must
// change along with them.
constexpr ErrorEntry errorTable[] = {
    {PartyError::none, "none", ""},
    {PartyError::tooLarge, "too-large", "The message is larger than 4096 bytes."},
    {PartyError::invalidUtf8, "invalid-utf8", "The message is not valid UTF-8."},
    {PartyError::invalidJson, "invalid-json", "The message is not a JSON object."},
    {PartyError::unknownKind, "unknown-type", "The message's type is not one the party knows."},
    {PartyError::badField, "bad-field", "A field of the message is missing or out of bounds."},
    {PartyError::rateLimited, "rate-limited", "Too many messages: wait a moment."},
    {PartyError::wrongRoom, "wrong-room", "There is no room with that code here."},
    {PartyError::roomFull, "room-full", "The room is full."},
    {PartyError::roomClosed, "room-closed", "The room takes no more players."},
    {PartyError::nameInvalid, "name-invalid", "A name has 1 to 20 characters."},
    {PartyError::nameTaken, "name-taken", "That name is taken: choose another."},
    {PartyError::unknownPlayer, "unknown-player", "This seat is not in the room."},
    {PartyError::removed, "removed", "The host removed you from the party."},
    {PartyError::notJoined, "not-joined", "Join the room first."},
    {PartyError::alreadyJoined, "already-joined", "This page has joined already."},
    {PartyError::tokenMismatch, "token-mismatch", "That seat belongs to someone else."},
    {PartyError::noQuestion, "no-question", "That question is not open."},
    {PartyError::badOption, "bad-option", "The question has no such option."},
    {PartyError::late, "late", "Time was up: the answer earns nothing."},
    {PartyError::alreadyAnswered, "already-answered", "Your answer is locked in already."},
    {PartyError::badOrigin, "bad-origin", "Connections come from the party's own page only."},
};

const ErrorEntry& entry(PartyError error)
{
    for (const ErrorEntry& e : errorTable)
        if (e.error == error)
            return e;
    return errorTable[0];
}

// An integer field within [low, high].
std::optional<int> integer(const QJsonObject& object, const char* key, int low, int high)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // JSON has one number type, so 3.0 passes as 3 while 2.5 is refused by the floor test. The
    // bounds are checked while the value is still a double, since converting one outside the range
    // of int is undefined.
    if (!std::isfinite(number) || std::floor(number) != number || number < low || number > high)
        return std::nullopt;
    return int(number);
}

// A text field of at most `most` UTF-16 units. A longer one is refused, not cut, and a missing
// field fails the same way as one of another type. An empty string passes.
std::optional<QString> string(const QJsonObject& object, const char* key, qsizetype most)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    if (text.size() > most)
        return std::nullopt;
    return text;
}

DecodedRequest failed(PartyError error)
{
    return {std::nullopt, error};
}
} // namespace

QString PartyErrors::code(PartyError error)
{
    return QString::fromLatin1(entry(error).code);
}

QString PartyErrors::text(PartyError error)
{
    return QString::fromLatin1(entry(error).text);
}

// Takes the form PartyCodes::makeToken writes and no other: exactly 32 digits, with the letters in
// lower case. "A" to "F" are refused, so a token has a single spelling and can be compared as
// plain text.
bool PartyProtocol::isToken(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

DecodedRequest PartyProtocol::decode(const QByteArray& bytes)
{
    // Comes first so that nothing beyond the limit is decoded or parsed. A message of exactly the
    // limit still passes.
    if (bytes.size() > PartyLimits::messageBytes)
        return failed(PartyError::tooLarge);
    // Stateless makes a character cut off at the end of the bytes an error. Otherwise the decoder
    // would hold the partial bytes and wait for a next piece.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes); // converts here: the decoder is lazy
    Q_UNUSED(decoded);
    if (utf8.hasError())
        return failed(PartyError::invalidUtf8);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // An array at the top level parses without error, so being an object needs its own test.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return failed(PartyError::invalidJson);
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1String("type"));
    // A missing type, or one that is not a string, gets the same error as a type with an unknown
    // name.
    if (!type.isString())
        return failed(PartyError::unknownKind);
    const QString kind = type.toString();

    if (kind == QLatin1String("join")) {
        // These bounds only cap the size and are wider than the room's own rules. A code of 4
        // letters may come with blanks around it, which PartyRoom::isRoom trims, and a name is
        // cleaned and measured again by PartyNames::clean.
        const std::optional<QString> room = string(object, "room", 8);
        const std::optional<QString> name = string(object, "name", 400);
        if (!room || !name)
            return failed(PartyError::badField);
        return {JoinRequest{*room, *name}, PartyError::none};
    }
    if (kind == QLatin1String("rejoin")) {
        const std::optional<QString> room = string(object, "room", 8);
        const std::optional<QString> token = string(object, "token", 32);
        // string() lets shorter texts through, so isToken has to check for the full 32 digits. The
        // test for a missing token must stand before it, as isToken is given the value inside.
        if (!room || !token || !isToken(*token))
            return failed(PartyError::badField);
        return {RejoinRequest{*room, *token}, PartyError::none};
    }
    if (kind == QLatin1String("answer")) {
        const std::optional<QString> token = string(object, "token", 32);
        const std::optional<int> question = integer(object, "question", 1, 1000);
        // The upper bound is the most that any question may offer, here index 9. PartyRoom::answer
        // compares the index with the options of the open question: 7 passes here but is refused
        // there when the question has 4.
        const std::optional<int> option = integer(object, "option", 0, PartyLimits::options - 1);
        if (!token || !isToken(*token) || !question || !option)
            return failed(PartyError::badField);
        return {AnswerRequest{*token, *question, *option}, PartyError::none};
    }
    return failed(PartyError::unknownKind);
}

QString PartyProtocol::kindName(PartyMessage::Kind kind)
{
    // There is no default case, so a compiler that warns about unhandled values can point to a new
    // kind. Such a kind would be sent as "error" until it has a case here.
    switch (kind) {
    case PartyMessage::Kind::joined:
        return QStringLiteral("joined");
    case PartyMessage::Kind::lobby:
        return QStringLiteral("lobby");
    case PartyMessage::Kind::question:
        return QStringLiteral("question");
    case PartyMessage::Kind::locked:
        return QStringLiteral("locked");
    case PartyMessage::Kind::reveal:
        return QStringLiteral("reveal");
    case PartyMessage::Kind::final:
        return QStringLiteral("final");
    case PartyMessage::Kind::removed:
        return QStringLiteral("removed");
    case PartyMessage::Kind::closed:
        return QStringLiteral("closed");
    case PartyMessage::Kind::error:
        break;
    }
    return QStringLiteral("error");
}

namespace {
// Keeps the order of the list it is given; sorting and cutting to length are done by the caller.
QJsonArray standingsJson(const QList<PartyStanding>& standings)
{
    QJsonArray list;
    for (const PartyStanding& standing : standings)
        list.append(QJsonObject{{QStringLiteral("name"), standing.name},
                                {QStringLiteral("score"), standing.score},
                                {QStringLiteral("place"), standing.place}});
    return list;
}
} // namespace

QByteArray PartyProtocol::encode(const PartyMessage& m)
{
    QJsonObject o{{QStringLiteral("type"), kindName(m.kind)}};
    // Each case picks its kind's fields, so a value left in another field of the message does not
    // reach the page. A new field in PartyMessage has to be inserted here to be sent.
    switch (m.kind) {
    case PartyMessage::Kind::joined:
        o.insert(QStringLiteral("token"), m.token);
        o.insert(QStringLiteral("name"), m.name);
        o.insert(QStringLiteral("room"), m.room);
        break;
    case PartyMessage::Kind::lobby:
        o.insert(QStringLiteral("players"), QJsonArray::fromStringList(m.players));
        break;
    case PartyMessage::Kind::question:
        // The options only: which one is right travels with the reveal.
        o.insert(QStringLiteral("number"), m.number);
        o.insert(QStringLiteral("total"), m.total);
        o.insert(QStringLiteral("text"), m.text);
        o.insert(QStringLiteral("options"), QJsonArray::fromStringList(m.options));
        o.insert(QStringLiteral("seconds"), m.seconds);
        o.insert(QStringLiteral("msLeft"), m.msLeft);
        o.insert(QStringLiteral("answered"), m.answered);
        break;
    case PartyMessage::Kind::locked:
        o.insert(QStringLiteral("number"), m.number);
        o.insert(QStringLiteral("option"), m.option);
        break;
    case PartyMessage::Kind::reveal: {
        o.insert(QStringLiteral("number"), m.number);
        o.insert(QStringLiteral("total"), m.total);
        o.insert(QStringLiteral("correct"), m.correct);
        QJsonArray counts;
        for (const int count : m.counts)
            counts.append(count);
        o.insert(QStringLiteral("counts"), counts);
        o.insert(QStringLiteral("explanation"), m.explanation);
        // Still -1 for a player who gave no answer. It is sent all the same, so the field is
        // present in every reveal.
        o.insert(QStringLiteral("option"), m.option);
        o.insert(QStringLiteral("right"), m.right);
        o.insert(QStringLiteral("points"), m.points);
        o.insert(QStringLiteral("score"), m.score);
        o.insert(QStringLiteral("place"), m.place);
        // Under this key a reveal and a final carry a number, but a lobby carries the list of
        // names. A reader has to look at the type first.
        o.insert(QStringLiteral("players"), m.playerCount);
        o.insert(QStringLiteral("top"), standingsJson(m.standings));
        break;
    }
    case PartyMessage::Kind::final:
        o.insert(QStringLiteral("score"), m.score);
        o.insert(QStringLiteral("place"), m.place);
        o.insert(QStringLiteral("players"), m.playerCount);
        o.insert(QStringLiteral("podium"), standingsJson(m.standings));
        break;
    // For these two kinds the type alone is the whole message.
    case PartyMessage::Kind::removed:
    case PartyMessage::Kind::closed:
        break;
    case PartyMessage::Kind::error:
        // Both come from the same table entry: the code for the page to act on, the sentence for
        // it to show.
        o.insert(QStringLiteral("code"), PartyErrors::code(m.error));
        o.insert(QStringLiteral("message"), PartyErrors::text(m.error));
        break;
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
