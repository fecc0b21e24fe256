#pragma once

#include "Question.h"
#include "QuestionBank.h"

#include <QList>

class RandomSource;

// What the player chose for a Survival or Rapid Fire round beside the mode:
// how hard its questions are, and in which order they come.
struct RoundChoices
{
    enum class Level { any, easy, medium, hard };
    Level level = Level::any;
    // A new order every round; else the bank's, from its first question.
    bool shuffled = false;

    bool isDefault() const { return level == Level::any && !shuffled; }
    // Whether `question` is of the chosen level (untagged counts as medium).
    bool admits(const Question& question) const { return admits(question.difficulty); }
    bool admits(Difficulty difficulty) const;
    // The category's questions of the chosen level, in bank order.
    QList<Question> pick(const QuestionList& category) const;
    // How many those are.
    qsizetype count(const QuestionList& category) const;
};
