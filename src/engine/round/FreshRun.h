#pragma once

#include "QuestionSource.h"
#include "QuizMode.h"

#include <QString>

class QuestionManager;

// A category's questions in bank order from the first, on a scratch record:
// the stored progress is put back as it was when the round is left.
class FreshRun : public QuestionSource
{
public:
    FreshRun(QuestionManager& manager, QString category, QuizMode mode);

    void begin() override;
    std::optional<Question> current() override;
    qint64 position() const override;
    qint64 total() const override;
    Advance advance(bool right) override;
    void leave(bool answeredOnView) override;
    void finish() override;

protected:
    QuestionManager& manager() const { return m_manager; }
    const QString& category() const { return m_category; }
    // The stored progress back as it was before the round.
    void putBackProgress();

private:
    QuestionManager& m_manager;
    QString m_category;
    QuizMode m_mode;
};
