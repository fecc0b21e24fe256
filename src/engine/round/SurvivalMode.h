#pragma once

#include "FreshRunMode.h"

// Survival: from the first question until the first wrong answer.
class SurvivalMode : public FreshRunMode
{
public:
    QString name() const override { return QStringLiteral("survival"); }
    bool endsOnWrongAnswer() const override { return true; }
    qsizetype fewestQuestions() const override { return 5; }

protected:
    QuizMode quizMode() const override { return QuizMode::survival; }
    RoundEnd::Tally tally() const override { return RoundEnd::Tally::survived; }
    // The questions survived: those answered right, not the one that ended the round.
    qint64 tallied(const RoundFacts& facts) const override { return facts.right; }
};
