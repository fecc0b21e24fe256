#pragma once

#include "Lifeline.h"

#include <QtGlobal>

// The uses left of each lifeline, shared by every category and round.
class LifelineInventory
{
public:
    virtual ~LifelineInventory() = default;

    virtual qint64 remaining(Lifeline lifeline) const = 0;
    // One use fewer.
    virtual void spend(Lifeline lifeline) = 0;
    // A player's first round finds every lifeline full; later rounds keep
    // what is left.
    virtual void fillIfNew() = 0;
};
