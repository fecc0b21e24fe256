/*
 * Reads and writes the lifeline counts directly in the store, with no copy held here, so each call
 * sees the current value.
 */
#include "StoredLifelines.h"

#include "UserDefaults.h"

StoredLifelines::StoredLifelines(UserDefaults& store)
    : m_store(store)
{
}

qint64 StoredLifelines::remaining(Lifeline lifeline) const
{
    return m_store.integerForKey(remainingCountKey(lifeline));
}

// The count is not checked: a spend at 0 stores -1, so the caller needs a remaining use first.
void StoredLifelines::spend(Lifeline lifeline)
{
    m_store.setInteger(remaining(lifeline) - 1, remainingCountKey(lifeline));
}

void StoredLifelines::fillIfNew()
{
    // Only the first key tells a first start.
    if (m_store.objectForKey(remainingCountKey(Lifeline::fiftyFifty)))
        return;
    refill();
}

void StoredLifelines::refill()
{
    for (const Lifeline lifeline : allLifelines)
        m_store.setInteger(startingUses, remainingCountKey(lifeline));
}
