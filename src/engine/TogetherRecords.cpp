/*
 * Keeps player names and finished games as two separate compact JSON arrays in the store. Nothing
 * is cached: every read parses the stored bytes again and repairs or drops entries, so callers get
 * cleaned names and bounded numbers. Adding a game reads the list through the same filter,
 * appends, trims and writes the whole array back.
 */
#include "TogetherRecords.h"

#include "UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString namesKey = QStringLiteral("PlayTogetherNames");
const QString gamesKey = QStringLiteral("PlayTogetherGames");
constexpr int mostPlayers = 6;
}

TogetherRecords::TogetherRecords(UserDefaults& store)
    : m_store(store)
{
}

TogetherRecords& TogetherRecords::shared()
{
    static TogetherRecords records(UserDefaults::standard());
    return records;
}

QString TogetherRecords::cleanName(const QString& name)
{
    // Line breaks and runs of spaces become one space before the length is measured: "  Ann \n Lee
    // " becomes "Ann Lee".
    QString clean = name.simplified();
    if (clean.size() > longestName)
        clean.truncate(longestName);
    return clean;
}

QStringList TogetherRecords::names() const
{
    QStringList names;
    // A missing key or bytes that do not parse give an empty array, hence an empty list.
    const QJsonArray array = QJsonDocument::fromJson(m_store.dataForKey(namesKey).value_or(QByteArray())).array();
    for (const QJsonValue& value : array) {
        const QString name = cleanName(value.toString());
        // An entry that is not a string reads as empty and is skipped without using up one of the
        // six places.
        if (!name.isEmpty() && names.size() < mostPlayers)
            names.append(name);
    }
    return names;
}

void TogetherRecords::setNames(const QStringList& names)
{
    QJsonArray array;
    for (const QString& name : names)
        array.append(cleanName(name));
    m_store.setObject(QJsonDocument(array).toJson(QJsonDocument::Compact), namesKey);
}

QList<TogetherRecords::Game> TogetherRecords::games() const
{
    QList<Game> games;
    const QJsonArray array = QJsonDocument::fromJson(m_store.dataForKey(gamesKey).value_or(QByteArray())).array();
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        Game game;
        game.date = QDate::fromString(object.value(QStringLiteral("date")).toString(), Qt::ISODate);
        const QJsonArray players = object.value(QStringLiteral("players")).toArray();
        // One bad date or player count drops the whole game, while the others are still read.
        if (!game.date.isValid() || players.size() < 2 || players.size() > mostPlayers)
            continue;
        for (const QJsonValue& entry : players) {
            const QJsonObject p = entry.toObject();
            // Missing numbers read as 0, negative ones are raised to 0, and a place is held within
            // 1 to 6, so 0 becomes 1 and 9 becomes 6.
            Player player{cleanName(p.value(QStringLiteral("name")).toString()),
                          std::max<qint64>(0, p.value(QStringLiteral("right")).toInteger()),
                          std::max<qint64>(0, p.value(QStringLiteral("points")).toInteger()),
                          std::clamp(int(p.value(QStringLiteral("place")).toInteger()), 1, mostPlayers)};
            game.standings.append(player);
        }
        games.append(game);
    }
    // The oldest games stand first, so the surplus goes from the front: of 23 games the first 3
    // are dropped.
    if (games.size() > keptGames)
        games.remove(0, games.size() - keptGames);
    return games;
}

void TogetherRecords::addGame(const Game& game)
{
    // Entries that games() rejects are gone from the store after this write.
    QList<Game> all = games();
    all.append(game);
    if (all.size() > keptGames)
        all.remove(0, all.size() - keptGames);
    QJsonArray array;
    for (const Game& each : all) {
        QJsonArray players;
        for (const Player& player : each.standings)
            players.append(QJsonObject{{QStringLiteral("name"), player.name},
                                       {QStringLiteral("right"), player.right},
                                       {QStringLiteral("points"), player.points},
                                       {QStringLiteral("place"), player.place}});
        array.append(QJsonObject{{QStringLiteral("date"), each.date.toString(Qt::ISODate)},
                                 {QStringLiteral("players"), players}});
    }
    m_store.setObject(QJsonDocument(array).toJson(QJsonDocument::Compact), gamesKey);
}

void TogetherRecords::reset()
{
    // The names stay, ready for the next game.
    m_store.removeObjectForKey(gamesKey);
}
