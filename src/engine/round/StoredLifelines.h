#pragma once

#include "LifelineInventory.h"

class UserDefaults;

// The lifeline counts as the game keeps them: one integer per lifeline in
// the store, under remainingCountKey().
class StoredLifelines : public LifelineInventory
{
public:
    // What every lifeline starts with, and comes back to after a reset.
    static constexpr qint64 startingUses = 5;

    explicit StoredLifelines(UserDefaults& store);

    qint64 remaining(Lifeline lifeline) const override;
    void spend(Lifeline lifeline) override;
    void fillIfNew() override;
    // Every lifeline back to its starting uses.
    void refill();

private:
    UserDefaults& m_store;
};
