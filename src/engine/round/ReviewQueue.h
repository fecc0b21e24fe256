#pragma once

#include "FreshRun.h"

#include <QList>

// A category's questions last answered wrong, in bank order: one answered
// right leaves the queue, one answered wrong comes again after the others.
// The category's stored progress is left as it was.
class ReviewQueue : public FreshRun
{
public:
    // `missedIds`: the ids of the category's questions last answered wrong, sorted.
    ReviewQueue(QuestionManager& manager, QString category, QList<qint64> missedIds);

    // The category's questions among `missedIds` (sorted), in bank order;
    // ids the bank no longer has are left out, as they cannot be played.
    static QList<Question> questionsFor(const QuestionManager& manager, const QString& category,
                                        const QList<qint64>& missedIds);

    const QList<Question>& queue() const { return m_queue; }

    void begin() override;
    std::optional<Question> current() override;
    qint64 position() const override;
    qint64 total() const override;
    Advance advance(bool right) override;
    void finish() override;

private:
    QList<qint64> m_missedIds;
    QList<Question> m_queue;
    qint64 m_total = 0; // questions waiting when the round began
};
