#include "RoundChoices.h"

bool RoundChoices::admits(const Question& question) const
{
    switch (level) {
    case Level::any:
        return true;
    case Level::easy:
        return question.difficulty == Difficulty::easy;
    case Level::medium:
        return question.difficulty == Difficulty::medium || question.difficulty == Difficulty::untagged;
    case Level::hard:
        return question.difficulty == Difficulty::hard;
    }
    return true;
}

QList<Question> RoundChoices::pick(const QList<Question>& category) const
{
    QList<Question> picked;
    for (const Question& question : category)
        if (admits(question))
            picked.append(question);
    return picked;
}
