#pragma once

#include <QList>
#include <QtGlobal>

// What the expert says about one option: its zero-based index and the share
// of the vote it gets, in per cent.
struct ExpertSuggestion
{
    qint64 index = 0;
    qint64 percentage = 0;

    friend bool operator==(const ExpertSuggestion&, const ExpertSuggestion&) = default;
};
Q_DECLARE_TYPEINFO(ExpertSuggestion, Q_PRIMITIVE_TYPE);

// The expert's percentages when the right option gets 50 + bonus per cent:
// the right option first, then every other option in index order, sharing
// the rest equally; the last of them also takes what the division leaves
// over. A correct index outside the options counts every option as wrong.
QList<ExpertSuggestion> expertSuggestionsFor(qint64 correctIndex, qint64 optionCount, qint64 bonus);

class RandomSource;

// The same with a bonus drawn from 0 to 20 out of `random` (the game's own
// random source when none is given).
QList<ExpertSuggestion> generateExpertSuggestions(qint64 correctIndex, qint64 optionCount);
QList<ExpertSuggestion> generateExpertSuggestions(RandomSource& random, qint64 correctIndex, qint64 optionCount);

// The options a 50:50 takes away: half of them (rounded down), drawn from
// the wrong ones out of `random`.
QList<qint64> fiftyFiftyEliminations(RandomSource& random, qint64 correctIndex, qint64 optionCount);
