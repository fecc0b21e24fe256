/*
 * Works out the numbers behind two lifelines: the expert's percentages and the options a 50:50
 * removes. The random overloads only draw the bonus, so the split itself gives the same result for
 * the same arguments.
 */
#include "ExpertSuggestions.h"

#include "RandomSource.h"

#include <algorithm>

QList<ExpertSuggestion> expertSuggestionsFor(qint64 correctIndex, qint64 optionCount, qint64 bonus)
{
    const qint64 count = std::max<qint64>(optionCount, 0);
    const bool correctIsAnOption = correctIndex >= 0 && correctIndex < count;
    const qint64 wrongCount = correctIsAnOption ? count - 1 : count;

    QList<ExpertSuggestion> suggestions;
    suggestions.reserve(wrongCount + 1);
    suggestions.append({correctIndex, 50 + bonus});
    // With no wrong option there is nobody to share the rest, and the division below would be by
    // zero.
    if (wrongCount == 0)
        return suggestions;

    const qint64 share = 50 - bonus;
    // With four options and a bonus of 10, the share is 40 and each gets 13; the last gets 40 - 26
    // = 14.
    const qint64 each = share / wrongCount;
    qint64 handedOut = 0;
    for (qint64 index = 0; index < count; ++index) {
        if (index == correctIndex)
            continue;
        // The right option is already in the list, so its size reaches wrongCount just when one
        // wrong option is left.
        const bool last = qint64(suggestions.size()) == wrongCount;
        const qint64 percentage = last ? share - handedOut : each;
        suggestions.append({index, percentage});
        handedOut += percentage;
    }
    return suggestions;
}

QList<ExpertSuggestion> generateExpertSuggestions(qint64 correctIndex, qint64 optionCount)
{
    return generateExpertSuggestions(RandomSource::shared(), correctIndex, optionCount);
}

QList<ExpertSuggestion> generateExpertSuggestions(RandomSource& random, qint64 correctIndex, qint64 optionCount)
{
    return expertSuggestionsFor(correctIndex, optionCount, random.uniform(0, 20));
}

QList<qint64> fiftyFiftyEliminations(RandomSource& random, qint64 correctIndex, qint64 optionCount)
{
    QList<qint64> candidates;
    for (qint64 i = 0; i < optionCount; ++i)
        if (i != correctIndex)
            candidates.append(i);
    random.shuffle(candidates);
    // Four options leave three wrong candidates, of which two are kept.
    candidates.resize(std::min<qsizetype>(optionCount / 2, candidates.size()));
    return candidates;
}
