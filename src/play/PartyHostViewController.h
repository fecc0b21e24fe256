#pragma once

#include "PartyRoom.h"
#include "ViewController.h"

#include <QHostAddress>
#include <QTimer>
#include <QVariantList>

#include <memory>

class PartyServer;

// The host's screens of a party on this computer: the lobby (join address,
// QR code, room code, the party's length and pace, who has joined), each
// question with its countdown and how many have answered, the reveal with
// how many chose each option, the top five, and the podium. The party's
// server listens from this screen's making until it closes.
class PartyHostViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString stage READ stage NOTIFY stageChanged)
    Q_PROPERTY(QString categoryTitle READ categoryTitle CONSTANT)
    Q_PROPERTY(QString roomCode READ roomCode CONSTANT)
    Q_PROPERTY(QString joinAddress READ joinAddress NOTIFY listeningChanged)
    Q_PROPERTY(QString joinLink READ joinLink NOTIFY listeningChanged)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY rulesChanged)
    Q_PROPERTY(int secondsPerQuestion READ secondsPerQuestion NOTIFY rulesChanged)
    Q_PROPERTY(QVariantList players READ players NOTIFY playersChanged)
    Q_PROPERTY(int playerCount READ playerCount NOTIFY playersChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY playersChanged)
    Q_PROPERTY(int questionNumber READ questionNumber NOTIFY questionChanged)
    Q_PROPERTY(int questionTotal READ questionTotal NOTIFY questionChanged)
    Q_PROPERTY(QString questionText READ questionText NOTIFY questionChanged)
    Q_PROPERTY(QStringList options READ options NOTIFY questionChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY answersChanged)
    // The reveal: the right option (-1 before), how many chose each, why.
    Q_PROPERTY(int correctIndex READ correctIndex NOTIFY stageChanged)
    Q_PROPERTY(QVariantList optionCounts READ optionCounts NOTIFY answersChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY stageChanged)
    Q_PROPERTY(bool lastQuestion READ isLastQuestion NOTIFY questionChanged)
    Q_PROPERTY(QVariantList topFive READ topFive NOTIFY standingsChanged)
    Q_PROPERTY(QVariantList ranking READ ranking NOTIFY standingsChanged)
    // Everyone in the first three places.
    Q_PROPERTY(QVariantList podium READ podium NOTIFY standingsChanged)

public:
    // `category` none: every category mixed. The server listens on
    // `address` at `port` (0: the system chooses).
    explicit PartyHostViewController(const QString& category = {}, quint16 port = 0,
                                     const QHostAddress& address = defaultListenAddress(), QObject* parent = nullptr);
    // Where parties listen unless told: every interface (tests: loopback).
    static QHostAddress defaultListenAddress();
    static void setDefaultListenAddress(const QHostAddress& address);
    ~PartyHostViewController() override;

    PartyRoom& room() { return *m_room; }
    PartyServer& server() { return *m_server; }

    QString stage() const { return m_stage; }
    QString categoryTitle() const;
    QString roomCode() const { return m_room->code(); }
    QString joinAddress() const;
    QString joinLink() const;
    bool isListening() const;
    int questionCount() const { return m_room->settings().questions; }
    int secondsPerQuestion() const { return m_room->settings().seconds; }
    QVariantList players() const;
    int playerCount() const { return int(m_room->players().size()); }
    bool canStart() const { return m_stage == QLatin1String("lobby") && !m_room->players().isEmpty(); }
    int questionNumber() const { return m_room->questionNumber(); }
    int questionTotal() const { return m_room->questionTotal(); }
    QString questionText() const;
    QStringList options() const;
    int secondsLeft() const { return m_secondsLeft; }
    int answeredCount() const { return m_room->answeredCount(); }
    int correctIndex() const;
    QVariantList optionCounts() const;
    QString explanation() const;
    bool isLastQuestion() const { return m_room->questionNumber() >= m_room->questionTotal(); }
    QVariantList topFive() const;
    QVariantList ranking() const;
    QVariantList podium() const;

    Q_INVOKABLE void setQuestionCount(int count);
    Q_INVOKABLE void setSecondsPerQuestion(int seconds);
    Q_INVOKABLE void startParty();
    Q_INVOKABLE void skipCountdown();
    // From the reveal to the top five, and from there on.
    Q_INVOKABLE void showTopFive();
    Q_INVOKABLE void nextQuestion();
    Q_INVOKABLE void removePlayer(const QString& token);
    Q_INVOKABLE void playAgain();
    // Ends the party for everyone and closes the screen.
    Q_INVOKABLE void endParty();

Q_SIGNALS:
    void stageChanged();
    void listeningChanged();
    void rulesChanged();
    void playersChanged();
    void questionChanged();
    void secondsLeftChanged();
    void answersChanged();
    void standingsChanged();

protected:
    QUrl viewSource() const override;

private:
    void setStage(const QString& stage);
    void followRoom();
    void updateSecondsLeft();
    static QVariantList standingsList(const QList<PartyStanding>& standings);

    QString m_category;
    std::unique_ptr<PartyRoom> m_room;
    std::unique_ptr<PartyServer> m_server;
    QString m_stage = QStringLiteral("lobby");
    int m_secondsLeft = 0;
    QTimer m_countdown;
};
