#pragma once

#include "QuizMode.h"
#include "PlayerRecords.h"
#include "ViewController.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class PlayerRecords;
struct ModeRecord;

// What the player has done, category by category in the menu's order:
// accuracy, questions answered of the category's total, the best Survival
// and Rapid Fire scores (points, as the round messages show them), and the scores of the last 20 rounds of each
// mode; with the totals across categories above. Reads the records each
// time it appears; while the bank is still read the totals are the stored
// ones and are filled in once it has joined.
class StatisticsViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList categories READ categories NOTIFY statisticsChanged)
    // The figures across every category, and what a screen reader says of them.
    Q_PROPERTY(QVariantList totalTiles READ totalTiles NOTIFY statisticsChanged)
    Q_PROPERTY(QString totalsAccessibleName READ totalsAccessibleName NOTIFY statisticsChanged)
    // False until a round has been played or a question answered anywhere.
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY statisticsChanged)
    // The parties hosted here, newest first: date, questions, players, winner.
    Q_PROPERTY(QVariantList parties READ parties NOTIFY statisticsChanged)
    // The Daily Challenge: streak and best, and a calendar of the last five
    // weeks (each day played with its score, missed, or today's waiting).
    Q_PROPERTY(QString dailyStreakText READ dailyStreakText NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantList dailyCalendar READ dailyCalendar NOTIFY statisticsChanged)
    Q_PROPERTY(QString dailyAccessibleName READ dailyAccessibleName NOTIFY statisticsChanged)
    // Play Together's last 20 games, latest first: one line each.
    Q_PROPERTY(QStringList togetherGames READ togetherGames NOTIFY statisticsChanged)
    Q_PROPERTY(QString togetherAccessibleName READ togetherAccessibleName NOTIFY statisticsChanged)

public:
    explicit StatisticsViewController(QObject* parent = nullptr);
    // The same over other records (tests).
    explicit StatisticsViewController(PlayerRecords& records, QObject* parent = nullptr);

    // The modes a category's charts show, in the mode picker's order.
    static const QList<QuizMode>& chartedModes();
    // How many rounds a chart shows at most: the last ones.
    static constexpr qsizetype chartLength = 20;

    QVariantList categories() const { return m_categories; }
    QVariantList totalTiles() const { return m_totalTiles; }
    QString totalsAccessibleName() const { return m_totalsAccessibleName; }
    bool hasRecords() const { return m_hasRecords; }
    QVariantList parties() const { return m_parties; }
    // One line of the party history, as shown and read.
    static QString partyLine(const PartyRecord& party);
    QString dailyStreakText() const { return m_dailyStreakText; }
    QVariantList dailyCalendar() const { return m_dailyCalendar; }
    QString dailyAccessibleName() const { return m_dailyAccessibleName; }
    QStringList togetherGames() const { return m_togetherGames; }
    QString togetherAccessibleName() const
    {
        return tr("Play Together, the last games: %1").arg(m_togetherGames.join(QStringLiteral("; ")));
    }
    // The calendar's days, oldest first: five weeks ending on `today`.
    static constexpr int calendarDays = 35;
    static QVariantList dailyCalendarFor(QDate today);

    // Reads the records and the category totals again.
    void loadStatistics();

    // "75%", or "—" when nothing is answered; rounded to the nearest percent.
    static QString accuracyText(qint64 right, qint64 answered);
    // The nearest whole percent of answers right (0 with none answered).
    static qint64 accuracyPercent(qint64 right, qint64 answered);
    // What a chart of one mode's last rounds shows and says.
    static QVariantMap chart(QuizMode mode, const ModeRecord& record);

    // `colour` with its hue kept, darkened on a light background or lightened
    // on a dark one until it reads at 4.5:1 against `background` (chart bars
    // need only 3:1; their labels in the same colour need the full ratio).
    Q_INVOKABLE static QColor chartInk(const QColor& colour, const QColor& background);

    Q_INVOKABLE void closeStatistics();

Q_SIGNALS:
    void statisticsChanged();

protected:
    QUrl viewSource() const override;
    void viewWillAppear(bool animated) override;
    void retranslate() override;

private:
    PlayerRecords& m_records;
    bool m_waitsForBank = false;
    bool m_hasRecords = false;
    QVariantList m_categories;
    QVariantList m_totalTiles;
    QVariantList m_parties;
    QString m_totalsAccessibleName;
    QString m_dailyStreakText;
    QVariantList m_dailyCalendar;
    QString m_dailyAccessibleName;
    QStringList m_togetherGames;
};
