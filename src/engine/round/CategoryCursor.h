#pragma once

#include "QuestionSource.h"

#include <QString>

class QuestionManager;

// A category's questions in bank order, resuming after the last answered
// question; every answer, score and move is stored as the category's
// progress at once.
class CategoryCursor : public QuestionSource
{
public:
    CategoryCursor(QuestionManager& manager, QString category);

    qint64 startingScore() const override;
    std::optional<Question> current() override;
    qint64 position() const override;
    qint64 total() const override;
    void answered(const Question& question, bool right, qint64 points) override;
    Advance advance(bool right) override;
    void leave(bool answeredOnView) override;
    void restart() override;

private:
    QuestionManager& m_manager;
    QString m_category;
};
