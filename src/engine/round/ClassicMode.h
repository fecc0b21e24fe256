#pragma once

#include "RoundMode.h"

// Classic: the category at the player's own pace, resumed where it was left,
// with lifelines; progress and score are kept.
class ClassicMode : public RoundMode
{
public:
    QString name() const override { return QStringLiteral("normal"); }
    std::unique_ptr<QuestionSource> makeSource(const RoundSetup& setup) const override;
    bool offersLifelines() const override { return true; }
    bool pacesInterstitialsByQuestion() const override { return true; }
    // A visit that answered nothing is no round; leaving ends one.
    bool recordsUnansweredRounds() const override { return false; }
    bool recordsRoundWhenLeft() const override { return true; }
    OutOfQuestions whenOutOfQuestions() const override { return OutOfQuestions::endNow; }
    RoundEnd lastQuestionEnd(const RoundFacts& facts) const override;
    std::optional<RoundEnd> endNow(const RoundFacts& facts, bool questionLeft) const override;
};
