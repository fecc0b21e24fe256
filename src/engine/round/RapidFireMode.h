#pragma once

#include "FreshRunMode.h"

// Rapid Fire: as many questions as the player can answer before the
// countdown runs out.
class RapidFireMode : public FreshRunMode
{
public:
    static constexpr int roundSeconds = 60;

    QString name() const override { return QStringLiteral("rapidFire"); }
    int timeLimitSeconds() const override { return roundSeconds; }
    // Enough not to run out well before the minute is up.
    qsizetype fewestQuestions() const override { return 10; }

protected:
    QuizMode quizMode() const override { return QuizMode::rapidFire; }
    RoundEnd::Tally tally() const override { return RoundEnd::Tally::answered; }
    // The questions answered: an open question the clock cut short does not count.
    qint64 tallied(const RoundFacts& facts) const override { return facts.answered; }
};
