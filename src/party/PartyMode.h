#pragma once

#include "QuestionBank.h"
#include "QuestionSource.h"
#include "RoundMode.h"

#include <QList>

class RandomSource;

// A party's questions: `count` drawn at random from a pool (in the pool's
// order where no chance is given), drawn afresh when the party starts over.
class PartyQuestions : public QuestionSource
{
public:
    PartyQuestions(const QuestionList& pool, int count, RandomSource* random);

    void begin() override;
    std::optional<Question> current() override;
    qint64 position() const override { return m_position + 1; }
    qint64 total() const override { return m_drawn.size(); }
    Advance advance(bool right) override;
    void leave(bool answeredOnView) override { Q_UNUSED(answeredOnView); }
    void restart() override { begin(); }

private:
    QuestionList m_pool;
    int m_count;
    RandomSource* m_random;
    QList<Question> m_drawn;
    qsizetype m_position = 0;
};

// A party: many players answer each question at once, from their phones;
// the room keeps the time and the points. Nothing of it is in a category's
// progress or the player's answer records.
class PartyMode : public RoundMode
{
public:
    explicit PartyMode(int questionCount = 10)
        : m_questionCount(questionCount)
    {
    }

    QString name() const override { return QStringLiteral("party"); }
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const override;
    bool everyPlayerAnswers() const override { return true; }
    qint64 pointsForRightAnswer() const override { return 500; }
    bool showsInterstitials() const override { return false; }
    bool recordsRounds() const override { return false; }
    OutOfQuestions whenOutOfQuestions() const override { return OutOfQuestions::end; }
    RoundEnd outOfQuestionsEnd(const RoundFacts& facts) const override { return lastQuestionEnd(facts); }
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override;

private:
    int m_questionCount;
};
