/*
 * Gives each lifeline the fixed key for its remaining count; a changed key would no longer find
 * counts already stored.
 */
#include "Lifeline.h"

QString remainingCountKey(Lifeline lifeline)
{
    switch (lifeline) {
    case Lifeline::fiftyFifty:
        return QStringLiteral("fiftyFiftyRemainingCount");
    case Lifeline::doubleDip:
        return QStringLiteral("doubleDipRemainingCount");
    case Lifeline::expertOpinion:
        break;
    }
    return QStringLiteral("expertOpinionRemainingCount");
}
