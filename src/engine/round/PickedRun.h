#pragma once

#include "QuestionSource.h"
#include "RoundChoices.h"

#include <QList>

class RandomSource;

// A category's questions of one level, in bank order or shuffled anew each
// round, from the first: the stored progress is never touched.
class PickedRun : public QuestionSource
{
public:
    PickedRun(QList<Question> questions, bool shuffled, RandomSource* random);

    const QList<Question>& questions() const { return m_questions; }

    void begin() override;
    std::optional<Question> current() override;
    qint64 position() const override { return m_index + 1; }
    qint64 total() const override { return m_questions.size(); }
    Advance advance(bool right) override;
    void leave(bool answeredOnView) override { Q_UNUSED(answeredOnView); }
    void restart() override;

private:
    void order();

    QList<Question> m_questions;
    bool m_shuffled;
    RandomSource* m_random;
    qsizetype m_index = 0;
};
