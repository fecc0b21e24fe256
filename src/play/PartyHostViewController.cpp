/*
 * Connects a party room and its server to the host's screen. The room's signals become stage names
 * and property changes, and the host's actions are passed on to the room. The stage follows the
 * room's phase, except for "leaderboard", which exists only here, while the room is still at its
 * reveal. During a question a timer has the room check its time and refreshes the seconds shown.
 */
#include "PartyHostViewController.h"

#include "DebugLog.h"
#include "Language.h"
#include "PartyMode.h"
#include "PartyPageTexts.h"
#include "PartyServer.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "RandomSource.h"

#include <QDateTime>

namespace {
// A static inside a function is built on first use, so the address can be read or set at any point
// of the program's start.
QHostAddress& listenAddress()
{
    static QHostAddress address(QHostAddress::Any);
    return address;
}
} // namespace

QHostAddress PartyHostViewController::defaultListenAddress()
{
    return listenAddress();
}

void PartyHostViewController::setDefaultListenAddress(const QHostAddress& address)
{
    listenAddress() = address;
}

PartyHostViewController::PartyHostViewController(const QString& category, quint16 port, const QHostAddress& address,
                                                 QObject* parent)
    : ViewController(parent)
    , m_category(category)
{
    PartySettings settings;
    settings.category = category;
    // The room keeps this function to make its questions, so the category is captured by value and
    // the pool is looked up at each call. An empty category means all questions.
    m_room = std::make_unique<PartyRoom>(settings, [category](int questions) {
        QuestionManager& manager = QuestionManager::shared();
        const QuestionList& pool = category.isEmpty() ? manager.allQuestions() : manager.questionsInCategory(category);
        return std::make_unique<PartyQuestions>(pool, questions, &RandomSource::shared());
    });
    m_server = std::make_unique<PartyServer>(*m_room);
    // The players' page in the language each phone asks for, else the host's.
    m_server->setPageTexts([](const QByteArray& acceptLanguage) {
        // The host's language is read at each call, so a change of it during the party takes
        // effect.
        return PartyPageTexts::json(PartyPageTexts::languageFor(acceptLanguage, Language::instance()->current()));
    });
    // Connected before listen(), so that no signal raised while the server starts is missed.
    followRoom();
    // Five looks a second keep the shown number at most about 200 ms behind.
    m_countdown.setInterval(200);
    connect(&m_countdown, &QTimer::timeout, this, &PartyHostViewController::updateSecondsLeft);
    // A failure to listen does not stop the screen: isListening() is then false and the join
    // address and link are empty.
    if (m_server->listen(address, port))
        debugLog(QStringLiteral("Party: %1 room %2").arg(m_server->joinAddress(), m_room->code()));
    else
        debugLog(QStringLiteral("Party: cannot listen on port %1").arg(port));
}

PartyHostViewController::~PartyHostViewController()
{
    // The room's last messages leave through the server before both go.
    if (m_room->phase() != PartyRoom::Phase::closed)
        m_room->end();
    m_server->close();
}

QUrl PartyHostViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Play/PartyHostScreen.qml"));
}

void PartyHostViewController::followRoom()
{
    connect(m_room.get(), &PartyRoom::playersChanged, this, [this] {
        // The standings are made from the same players, so both are read again when someone joins
        // or leaves.
        Q_EMIT playersChanged();
        Q_EMIT standingsChanged();
    });
    connect(m_room.get(), &PartyRoom::answersChanged, this, &PartyHostViewController::answersChanged);
    connect(m_room.get(), &PartyRoom::phaseChanged, this, [this] {
        switch (m_room->phase()) {
        case PartyRoom::Phase::lobby:
            setStage(QStringLiteral("lobby"));
            break;
        case PartyRoom::Phase::question:
            // The question and its time are announced before the stage, so a screen that switches
            // on the stage finds them up to date.
            Q_EMIT questionChanged();
            updateSecondsLeft();
            m_countdown.start();
            setStage(QStringLiteral("question"));
            break;
        case PartyRoom::Phase::reveal:
            m_countdown.stop();
            // Set by hand, because the timer that would refresh it has just been stopped and the
            // question may have ended with time left.
            m_secondsLeft = 0;
            Q_EMIT secondsLeftChanged();
            Q_EMIT standingsChanged();
            setStage(QStringLiteral("reveal"));
            break;
        case PartyRoom::Phase::over:
            Q_EMIT standingsChanged();
            setStage(QStringLiteral("podium"));
            break;
        case PartyRoom::Phase::closed:
            m_countdown.stop();
            setStage(QStringLiteral("closed"));
            break;
        }
    });
    connect(m_room.get(), &PartyRoom::finished, this, [](const PartySummary& summary) {
        PartyRecord record;
        record.playedAt = QDateTime::currentMSecsSinceEpoch();
        record.questions = summary.questions;
        record.players = summary.players;
        record.winners = summary.winners;
        record.winningScore = summary.winningScore;
        PlayerRecords::shared().recordParty(record);
    });
    connect(m_server.get(), &PartyServer::socketsChanged, this, &PartyHostViewController::listeningChanged);
}

void PartyHostViewController::setStage(const QString& stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    Q_EMIT stageChanged();
    // The player list carries the scores, so it is announced again with each new stage.
    Q_EMIT playersChanged();
}

void PartyHostViewController::updateSecondsLeft()
{
    m_room->checkTime();
    // Rounded up, so that 0 shows only when no time is left: 4001 ms gives 5, 4000 gives 4 and 1
    // gives 1.
    const int seconds = int((m_room->msLeft() + 999) / 1000);
    if (seconds != m_secondsLeft) {
        m_secondsLeft = seconds;
        Q_EMIT secondsLeftChanged();
    }
}

QString PartyHostViewController::categoryTitle() const
{
    if (m_category.isEmpty())
        return tr("All Categories");
    return QuestionsViewController::categoryName(m_category);
}

QString PartyHostViewController::joinAddress() const
{
    return m_server->isListening() ? m_server->joinAddress() : QString();
}

QString PartyHostViewController::joinLink() const
{
    return m_server->isListening() ? m_server->joinLink() : QString();
}

bool PartyHostViewController::isListening() const
{
    return m_server->isListening();
}

QVariantList PartyHostViewController::players() const
{
    QVariantList list;
    // The token identifies a player to the room; it is what the score is looked up by and what
    // removePlayer() expects back.
    for (const PartyPlayer& p : m_room->players())
        list.append(QVariantMap{{QStringLiteral("name"), p.name},
                                {QStringLiteral("token"), p.token},
                                {QStringLiteral("connected"), p.connected},
                                {QStringLiteral("score"), m_room->score(p.token)}});
    return list;
}

QString PartyHostViewController::questionText() const
{
    return m_room->question() ? m_room->question()->questionText : QString();
}

QStringList PartyHostViewController::options() const
{
    return m_room->question() ? m_room->question()->options : QStringList();
}

int PartyHostViewController::correctIndex() const
{
    // Shown only once the pages have been told.
    const bool revealed = m_room->phase() == PartyRoom::Phase::reveal || m_room->phase() == PartyRoom::Phase::over;
    // Before the reveal, or without a question, the answer is -1, which stands for no option.
    return revealed && m_room->question() ? int(m_room->question()->correctAnswerIndex) : -1;
}

QString PartyHostViewController::explanation() const
{
    // An index of 0 or more already proves that the answer is revealed and that there is a
    // question, so the pointer needs no check of its own.
    return correctIndex() >= 0 ? m_room->question()->explanation : QString();
}

QVariantList PartyHostViewController::optionCounts() const
{
    QVariantList list;
    for (const int count : m_room->optionCounts())
        list.append(count);
    return list;
}

QVariantList PartyHostViewController::standingsList(const QList<PartyStanding>& standings)
{
    QVariantList list;
    for (const PartyStanding& s : standings)
        list.append(QVariantMap{{QStringLiteral("name"), s.name},
                                {QStringLiteral("score"), s.score},
                                {QStringLiteral("place"), s.place}});
    return list;
}

QVariantList PartyHostViewController::topFive() const
{
    // With fewer than five players mid() returns those there are. This cuts by number of entries,
    // unlike podium(), which goes by place.
    return standingsList(m_room->standings().mid(0, 5));
}

QVariantList PartyHostViewController::podium() const
{
    QList<PartyStanding> firstThree;
    for (const PartyStanding& s : m_room->standings())
        if (s.place <= 3)
            firstThree.append(s);
    return standingsList(firstThree);
}

QVariantList PartyHostViewController::ranking() const
{
    return standingsList(m_room->standings());
}

void PartyHostViewController::setQuestionCount(int count)
{
    // The room takes both rules together, so the one not being changed is passed back as it
    // stands.
    m_room->setRules(count, m_room->settings().seconds);
    Q_EMIT rulesChanged();
}

void PartyHostViewController::setSecondsPerQuestion(int seconds)
{
    m_room->setRules(m_room->settings().questions, seconds);
    Q_EMIT rulesChanged();
}

void PartyHostViewController::startParty()
{
    // Checked here as well as wherever the screen uses it, so a call at the wrong time does
    // nothing.
    if (canStart())
        m_room->start();
}

void PartyHostViewController::skipCountdown()
{
    m_room->skip();
}

void PartyHostViewController::showTopFive()
{
    // Only the stage changes, not the room's phase, so correctIndex() and explanation() keep their
    // values. A second press finds another stage and does nothing.
    if (m_stage == QLatin1String("reveal"))
        setStage(QStringLiteral("leaderboard"));
}

void PartyHostViewController::nextQuestion()
{
    // The leaderboard may be skipped, so both stages lead on. At any other stage the press is
    // ignored, so a late one does not cut short a question already showing.
    if (m_stage == QLatin1String("reveal") || m_stage == QLatin1String("leaderboard"))
        m_room->next();
}

void PartyHostViewController::removePlayer(const QString& token)
{
    m_room->remove(token);
}

void PartyHostViewController::playAgain()
{
    m_room->playAgain();
}

void PartyHostViewController::endParty()
{
    // The room ends while the server is still open, so that its last messages can go out; closing
    // first would lose them.
    m_room->end();
    m_server->close();
    // joinAddress() and joinLink() depend on whether the server listens, so the screen is told
    // after the close.
    Q_EMIT listeningChanged();
    dismiss(true);
}
