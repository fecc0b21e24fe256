#pragma once

#include <QObject>
#include <QString>

// The three lifelines of Classic play, in the order of the lifeline bar.
namespace LifelineKind {
Q_NAMESPACE

enum class Lifeline { fiftyFifty, doubleDip, expertOpinion };
Q_ENUM_NS(Lifeline)
} // namespace LifelineKind

using Lifeline = LifelineKind::Lifeline;

// Every lifeline, in bar order.
inline constexpr Lifeline allLifelines[] = {Lifeline::fiftyFifty, Lifeline::doubleDip,
                                            Lifeline::expertOpinion};

// Where a lifeline's uses left are stored; shared by every category and run.
QString remainingCountKey(Lifeline lifeline);
