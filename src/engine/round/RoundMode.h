#pragma once

#include "QuestionSource.h"
#include "RoundChoices.h"
#include "RoundEnd.h"

#include <QString>

#include <memory>
#include <optional>

class QuestionManager;
class PlayerRecords;
class RandomSource;

// What a mode's source is made from: the game's bank and progress, the
// player's records, and the category chosen.
struct RoundSetup
{
    QuestionManager& manager;
    const PlayerRecords& records;
    QString category;
    // The level and order chosen, where the mode offers them; a shuffle
    // draws from `random`.
    RoundChoices choices = {};
    RandomSource* random = nullptr;
};

// Where a round stands, as a mode's rules read it.
struct RoundFacts
{
    qint64 answered = 0; // questions decided in this round
    qint64 right = 0;    // of those, answered right
    qint64 position = 0; // of the question on view, from 1
    qint64 score = 0;    // on view
    qint64 roundScore = 0;
};

// The rules of one way of playing: what it offers, where its questions come
// from, and how its rounds end. The round asks; the mode never acts.
class RoundMode
{
public:
    virtual ~RoundMode() = default;

    // The name in the log and the records ("normal", "survival", …).
    virtual QString name() const = 0;
    virtual std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const = 0;

    virtual bool offersLifelines() const { return false; }
    // A choice of level and order before the round (Survival, Rapid Fire),
    // and the fewest questions a level must have to be chosen.
    virtual bool offersChoices() const { return false; }
    virtual qsizetype fewestQuestions() const { return 1; }
    // The round's countdown in seconds; 0 for none.
    virtual int timeLimitSeconds() const { return 0; }
    // The countdown runs for each question afresh, and a question it runs
    // out on is decided with no answer; else it runs once for the round,
    // which ends with it.
    virtual bool timesEachQuestion() const { return false; }
    // Each turn waits behind a hand-over until its player is ready: the
    // question stays hidden (and its clock stopped) until then.
    virtual bool handsOverEachTurn() const { return false; }
    virtual qint64 pointsForRightAnswer() const { return 10; }
    // Every player answers the question on view, once each, and it stays
    // open for the others until the round is told to close it.
    virtual bool everyPlayerAnswers() const { return false; }
    // Questions of every category come side by side: each shows its own.
    virtual bool mixesCategories() const { return false; }
    // A wrong answer ends the round (after a moment to see it).
    virtual bool endsOnWrongAnswer() const { return false; }
    // Advertisements around the round, and one before every tenth question.
    virtual bool showsInterstitials() const { return true; }
    virtual bool pacesInterstitialsByQuestion() const { return false; }

    // Whether the round goes into the records: at its end (and with no
    // answer at all), and when the player leaves before the end.
    virtual bool recordsRounds() const { return true; }
    virtual bool recordsUnansweredRounds() const { return true; }
    virtual bool recordsRoundWhenLeft() const { return false; }
    // A round left before its end counts for nothing: what was answered in
    // it is lost, so the player is asked first.
    virtual bool discardsRoundWhenLeft() const { return false; }

    // The source has no question to show. None: the round goes on with the
    // card as it is (its end comes another way); `endNow`: the round ends
    // as by end(); else the round ends so.
    enum class OutOfQuestions { carryOn, endNow, end };
    virtual OutOfQuestions whenOutOfQuestions() const { return OutOfQuestions::carryOn; }
    virtual RoundEnd outOfQuestionsEnd(const RoundFacts& facts) const;
    // The last question there is was answered and the player moved on.
    virtual RoundEnd lastQuestionEnd(const RoundFacts& facts) const = 0;
    // The round ends of itself (its time is up, a wrong answer's moment has
    // passed, nothing was left to ask); none where the mode does not end so
    // or not now.
    virtual std::optional<RoundEnd> endNow(const RoundFacts& facts, bool questionLeft) const;
};
