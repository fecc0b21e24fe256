#pragma once

#include "QuestionSource.h"
#include "RoundChoices.h"
#include "RoundMode.h"

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

// A game of 2 to 6 players on one device, as set up before it starts.
struct TogetherSetup
{
    static constexpr int fewestPlayers = 2;
    static constexpr int mostPlayers = 6;
    static constexpr int secondsPerQuestion = 30;

    QStringList players;   // names, in turn order
    int questionsEach = 5; // 3, 5 or 10
    bool timed = true;     // 30 seconds a question
    RoundChoices::Level level = RoundChoices::Level::any;

    qsizetype questionsNeeded() const { return qsizetype(players.size()) * questionsEach; }
};

// One player's place at a game's end.
struct TogetherStanding
{
    QString name;
    int player = 0; // in turn order
    qint64 right = 0;
    qint64 points = 0;
    int place = 1; // ties share a place: 1, 1, 3
};

namespace PassAndPlay {
// The questions dealt for `setup` from `pool` (shuffled by `random`), in turn
// order: turn t goes to player t % players. Each round of turns gives every
// player a different question of the same level where the pool allows; none
// repeats. Empty where the pool has too few.
QList<Question> deal(const QuestionList& pool, const TogetherSetup& setup, RandomSource& random);
// The players by points, most first; equal points share a place.
QList<TogetherStanding> ranking(const QStringList& players, const QList<qint64>& right, const QList<qint64>& points);
} // namespace PassAndPlay

// The dealt questions turn by turn.
class TurnSource : public QuestionSource
{
public:
    TurnSource(QList<Question> dealt, int players);

    int player() const override;
    std::optional<Question> current() override;
    // The turn's question of the player's own, counted from 1.
    qint64 position() const override;
    qint64 total() const override;
    Advance advance(bool right) override;
    void leave(bool answeredOnView) override { Q_UNUSED(answeredOnView); }
    void restart() override { m_turn = 0; }

private:
    QList<Question> m_dealt;
    int m_players;
    qsizetype m_turn = 0;
};

// Play Together: turns go round, each behind a hand-over; 10 points a right
// answer, no lifelines, 30 seconds a question unless switched off. Nothing of
// the solo records, progress or lifelines changes.
class PassAndPlayMode : public RoundMode
{
public:
    explicit PassAndPlayMode(TogetherSetup setup);

    const TogetherSetup& setup() const { return m_setup; }
    QString name() const override { return QStringLiteral("together"); }
    // The game's questions are dealt by whoever starts it: see PassAndPlay::deal.
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const override;
    int timeLimitSeconds() const override { return m_setup.timed ? TogetherSetup::secondsPerQuestion : 0; }
    bool timesEachQuestion() const override { return true; }
    bool handsOverEachTurn() const override { return true; }
    bool mixesCategories() const override { return true; }
    bool showsInterstitials() const override { return false; }
    bool recordsRounds() const override { return false; }
    OutOfQuestions whenOutOfQuestions() const override { return OutOfQuestions::end; }
    RoundEnd outOfQuestionsEnd(const RoundFacts& facts) const override { return lastQuestionEnd(facts); }
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override;

private:
    TogetherSetup m_setup;
};
