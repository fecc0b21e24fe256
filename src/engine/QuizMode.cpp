/*
 * Maps each play mode to a fixed text through a switch without a default; a value outside the enum
 * falls past it and yields a null string.
 */
#include "QuizMode.h"

QString quizModeName(QuizMode mode)
{
    switch (mode) {
    case QuizMode::normal:
        return QStringLiteral("normal");
    case QuizMode::survival:
        return QStringLiteral("survival");
    case QuizMode::rapidFire:
        return QStringLiteral("rapidFire");
    case QuizMode::review:
        return QStringLiteral("review");
    case QuizMode::daily:
        return QStringLiteral("daily");
    case QuizMode::together:
        return QStringLiteral("together");
    }
    return QString();
}
