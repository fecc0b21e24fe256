#pragma once

#include "ExpertSuggestions.h"
#include "Lifeline.h"
#include "Question.h"
#include "QuestionSource.h"
#include "RoundEnd.h"
#include "RoundMode.h"
#include "Scoreboard.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class LifelineInventory;
class RandomSource;
class RoundRecords;

// What a round uses of the world around it; none of it is owned.
struct RoundServices
{
    RoundRecords* records = nullptr;     // none: nothing is recorded
    LifelineInventory* lifelines = nullptr; // none: no lifeline can be used
    RandomSource* random = nullptr;      // required where lifelines are offered
    std::function<qint64()> now;         // milliseconds since the epoch, for the records
    int players = 1;
    // Every time limit of the mode is multiplied by this ("Extra time": 2);
    // anything below 1 counts as 1.
    int timeFactor = 1;
};

// How one answer was judged.
struct AnswerOutcome
{
    enum class Kind {
        right,
        wrong,
        // A double dip's first try missed: crossed out, the question stays open.
        firstTryMissed,
        // The question's own time ran out before any answer.
        noAnswer,
    };
    Kind kind = Kind::wrong;
    int player = 0;
    int option = 0;
    qint64 correctIndex = 0;
    qint64 points = 0;
    // The answer ends the round, once the player has had a moment to see it.
    bool endsRound = false;
};

// One round of play: the question on view, the answers given, each
// player's points, the lifelines taken and the countdown, driven by the
// operations below. What happens is told by the signals; what the mode
// allows is asked of the mode, and every question comes from its source.
class Round : public QObject
{
    Q_OBJECT

public:
    enum class Phase { ready, handingOver, asking, answered, over };

    Round(std::unique_ptr<RoundMode> mode, std::unique_ptr<QuestionSource> source,
          RoundServices services, QObject* parent = nullptr);
    ~Round() override;

    const RoundMode& mode() const { return *m_mode; }
    QuestionSource& source() const { return *m_source; }
    Phase phase() const { return m_phase; }
    // The question on view (the last one shown).
    const std::optional<Question>& question() const { return m_question; }
    qint64 score(int player = 0) const { return m_scores.total(player); }
    // The points of this round alone: what the records keep.
    qint64 roundScore(int player = 0) const { return m_scores.earned(player); }
    qint64 answeredCount() const { return m_answered; }
    qint64 rightCount() const { return m_right; }
    qint64 rightCount(int player) const { return m_rightByPlayer.value(player); }
    int players() const { return m_scores.players(); }
    // Whose turn it is (0 where one player plays).
    int currentPlayer() const { return m_source->player(); }
    bool isEndPending() const { return m_endPending; }
    // Leaving now would throw away answers given in this round: the mode
    // keeps nothing of a round left early, and the round, still running,
    // has answers.
    bool leavingDiscardsAnswers() const
    {
        return m_mode->discardsRoundWhenLeft() && m_answered > 0 && m_phase != Phase::over && !m_endPending;
    }

    int remainingTime() const { return m_remaining; }
    // The countdown the round starts from: the mode's limit times the time
    // factor; 0 for none.
    int timeLimitSeconds() const;
    bool isClockRunning() const { return m_clockRunning; }

    std::optional<Lifeline> activeLifeline() const { return m_activeLifeline; }
    bool isDoubleDipActive() const { return m_doubleDipActive; }
    const std::optional<qint64>& firstAttemptIndex() const { return m_firstAttempt; }
    const QList<qint64>& eliminatedOptions() const { return m_eliminated; }
    // Uses left of a lifeline; 0 where the round has no inventory.
    qint64 lifelinesLeft(Lifeline lifeline) const;

    // Operations.
    void start();
    // Only the player whose turn it is can answer.
    void answer(int player, int option);
    // Where every player answers: `player`'s one answer to the open
    // question, worth `pointsIfRight` when right. A second answer, or one
    // after the question was closed, is ignored.
    void answerFor(int player, int option, qint64 pointsIfRight);
    bool hasAnswered(int player) const { return m_answeredBy.contains(player); }
    // Where every player answers: no more answers to the question on view;
    // next() moves on from here.
    void close();
    // A player's seat is given up: its points go back to none.
    void clearPlayer(int player);
    // The player a turn was handed to is ready: its question shows.
    void ready();
    void next();
    // False when the lifeline cannot be taken now.
    bool useLifeline(Lifeline lifeline);
    // The expert's panel was closed: the lifelines are free again for the
    // same question.
    void expertDismissed();
    // One second of the countdown has passed; at its end the round ends, or
    // where each question has its own countdown, the question is decided
    // with no answer.
    void tick();
    // The round ends of itself now: its time is up, or a fatal answer's
    // moment has passed.
    void end();
    // The player leaves before the round's end.
    void leave();
    // The end has been shown and the player moves on.
    void finish();
    // The round starts over from its first question.
    void restart();

Q_SIGNALS:
    void scoreChanged();
    void clockStarted();
    void timeChanged();
    void clockStopped();
    void questionShown(const Question& question, qint64 position, qint64 total);
    // The next turn is `player`'s: the device goes to them before its question shows.
    void turnWaiting(int player);
    // The source has nothing left to show; the round's end follows.
    void questionsRanOut();
    void answerJudged(const AnswerOutcome& outcome);
    void lifelineSpent(Lifeline lifeline);
    void lifelinesFreed();
    void optionsEliminated(const QList<qint64>& options);
    void doubleDipStarted(qint64 remaining);
    void expertConsulted(const Question& question, const QList<ExpertSuggestion>& suggestions);
    void over(const RoundEnd& end);

private:
    void showCurrent();
    void reveal(const Question& question);
    void decide(const Question& question, int player, int option);
    bool canTakeLifeline(Lifeline lifeline) const;
    void spend(Lifeline lifeline);
    void clearLifelines();
    void startClock();
    void stopClock();
    void timeRanOut();
    void finishWith(RoundEnd end);
    // Records the round once, where the mode records it; true on a new best.
    bool recordRound();
    RoundFacts facts() const;

    std::unique_ptr<RoundMode> m_mode;
    std::unique_ptr<QuestionSource> m_source;
    RoundServices m_services;
    Scoreboard m_scores;
    Phase m_phase = Phase::ready;
    std::optional<Question> m_question;
    std::optional<RoundEnd> m_end;
    qint64 m_answered = 0;
    qint64 m_right = 0;
    QList<qint64> m_rightByPlayer;
    bool m_lastRight = false;
    bool m_endPending = false;
    bool m_recorded = false;
    int m_remaining = 0;
    bool m_clockRunning = false;
    std::optional<Lifeline> m_activeLifeline;
    bool m_doubleDipActive = false;
    std::optional<qint64> m_firstAttempt;
    QList<qint64> m_eliminated;
    QSet<int> m_answeredBy;
};
