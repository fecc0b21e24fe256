/*
 * Filters a category's questions by the chosen level. pick and count both rely on admits, so the
 * count matches the length of the picked list.
 */
#include "RoundChoices.h"

bool RoundChoices::admits(Difficulty difficulty) const
{
    switch (level) {
    case Level::any:
        return true;
    case Level::easy:
        return difficulty == Difficulty::easy;
    case Level::medium:
        // Untagged questions come in here and under any, but not under easy or hard.
        return difficulty == Difficulty::medium || difficulty == Difficulty::untagged;
    case Level::hard:
        return difficulty == Difficulty::hard;
    }
    return true;
}

QList<Question> RoundChoices::pick(const QuestionList& category) const
{
    QList<Question> picked;
    for (qsizetype i = 0; i < category.size(); ++i)
        if (admits(category.difficulty(i)))
            picked.append(category.at(i));
    return picked;
}

qsizetype RoundChoices::count(const QuestionList& category) const
{
    qsizetype admitted = 0;
    // Counts without copying a question, unlike pick.
    for (qsizetype i = 0; i < category.size(); ++i)
        admitted += admits(category.difficulty(i)) ? 1 : 0;
    return admitted;
}
