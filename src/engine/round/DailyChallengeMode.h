#pragma once

#include "DailyRecords.h"
#include "QuestionSource.h"
#include "RoundRecords.h"
#include "RoundMode.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <functional>

class PlayerRecords;

// One date's Daily Challenge as a round's questions: the attempt's questions
// from the one it stands at, each decided question marked in the player's
// daily records at once. Left mid-way, the next round of that date starts at
// the same question; asked to move on after midnight, it ends with what was
// answered.
class DailyAttemptSource : public QuestionSource
{
public:
    // `questions`: the date's challenge, in the order asked; `today` tells
    // the local date whenever the round moves on.
    DailyAttemptSource(DailyRecords& records, QDate date, QList<Question> questions,
                       std::function<QDate()> today);

    QDate date() const { return m_date; }
    const QList<Question>& questions() const { return m_questions; }

    void begin() override;
    // Resumed, the points of the questions answered right before.
    qint64 startingScore() const override;
    std::optional<Question> current() override;
    qint64 position() const override;
    qint64 total() const override;
    void answered(const Question& question, bool right, qint64 points) override;
    void unanswered(const Question& question) override;
    Advance advance(bool right) override;
    void leave(bool answeredOnView) override;

private:
    DailyRecords& m_records;
    QDate m_date;
    QList<Question> m_questions;
    std::function<QDate()> m_today;
    qsizetype m_index = 0;
};

// The Daily Challenge: ten questions of every category in rising
// difficulty, 20 seconds each, no lifelines, one attempt per date.
class DailyChallengeMode : public RoundMode
{
public:
    static constexpr int secondsPerQuestion = 20;

    // The mode over the player's daily records and a clock of local dates.
    explicit DailyChallengeMode(DailyRecords& records, std::function<QDate()> today);

    QString name() const override { return QStringLiteral("daily"); }
    // Today's attempt: the one begun, or a new one; none where today's is
    // over or cannot be played (the clock was set back).
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const override;
    int timeLimitSeconds() const override { return secondsPerQuestion; }
    bool timesEachQuestion() const override { return true; }
    bool mixesCategories() const override { return true; }
    // The attempt is kept in the daily records, not in a mode's rounds.
    bool recordsRounds() const override { return false; }
    OutOfQuestions whenOutOfQuestions() const override { return OutOfQuestions::end; }
    RoundEnd outOfQuestionsEnd(const RoundFacts& facts) const override;
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override;

    // The questions of `date`'s attempt, in the order asked: those stored with
    // an attempt begun (while the bank still has every one), else the date's
    // selection.
    static QList<Question> questionsFor(const QuestionList& bank, const DailyRecords& records, QDate date);

private:
    DailyRecords& m_records;
    std::function<QDate()> m_today;
};

// The Daily Challenge's answers in the player's records: each under its own
// question's category, as the Daily Challenge's.
class DailyRoundRecords : public RoundRecords
{
public:
    DailyRoundRecords(PlayerRecords& records, const QList<Question>& questions);

    void recordAnswer(qint64 questionId, bool right, qint64 answeredAtMs) override;
    bool recordRound(qint64 score) override;

private:
    PlayerRecords& m_records;
    QHash<qint64, QString> m_categories;
};
