#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The three lifelines of Classic play, in the order of the lifeline bar.
namespace LifelineKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(Lifeline)

enum class Lifeline { fiftyFifty, doubleDip, expertOpinion };
Q_ENUM_NS(Lifeline)
} // namespace LifelineKind

using Lifeline = LifelineKind::Lifeline;

// Where a lifeline's uses left are stored; shared by every category and run.
QString remainingCountKey(Lifeline lifeline);
