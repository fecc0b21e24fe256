#pragma once

#include "RoundMode.h"

// Review Mistakes: the category's questions last answered wrong, until each
// has been answered right once. No lifelines, no countdown, no
// advertisements; the category's progress and score stay as they are.
class ReviewMode : public RoundMode
{
public:
    QString name() const override { return QStringLiteral("review"); }
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const override;
    bool showsInterstitials() const override { return false; }
    bool recordsRounds() const override { return false; }
    OutOfQuestions whenOutOfQuestions() const override { return OutOfQuestions::end; }
    RoundEnd outOfQuestionsEnd(const RoundFacts& facts) const override;
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override { return outOfQuestionsEnd(facts); }
};
