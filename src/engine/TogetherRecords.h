#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class UserDefaults;

// Play Together as the game keeps it, apart from the solo records:
//   "PlayTogetherNames"  the last game's players, for the next (JSON list)
//   "PlayTogetherGames"  the last 20 games' results, oldest first (JSON)
// Whatever cannot be read is left out.
class TogetherRecords
{
public:
    struct Player
    {
        QString name;
        qint64 right = 0;
        qint64 points = 0;
        int place = 1;
        friend bool operator==(const Player&, const Player&) = default;
    };
    struct Game
    {
        QDate date;
        QList<Player> standings; // by place
        friend bool operator==(const Game&, const Game&) = default;
    };

    static constexpr qsizetype keptGames = 20;
    static constexpr qsizetype longestName = 40;

    explicit TogetherRecords(UserDefaults& store);
    static TogetherRecords& shared();

    QStringList names() const;
    void setNames(const QStringList& names);
    QList<Game> games() const;
    void addGame(const Game& game);
    void reset();

    // A name as the game keeps it: trimmed, one line, at most longestName characters.
    static QString cleanName(const QString& name);

private:
    UserDefaults& m_store;
};
