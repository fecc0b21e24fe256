/*
 * Turns a round's lifeline counts into the look of three buttons. showFresh() and showSpent() each
 * set the spent mark, the look and the enabled state of every button, so neither depends on what
 * was shown before. The round is read at each call and not kept.
 */
#include "LifelineBar.h"

#include "Round.h"

// QT_TRANSLATE_NOOP only marks the titles for translation; LifelineButtonState::title() looks them
// up when asked.
LifelineBar::LifelineBar(QObject* parent)
    : QObject(parent)
    , m_fiftyFifty(new LifelineButtonState(Lifeline::fiftyFifty, QStringLiteral("circle.grid.2x1.fill"),
                                           QT_TRANSLATE_NOOP("LifelineBar", "50:50"), this))
    , m_doubleDip(new LifelineButtonState(Lifeline::doubleDip, QStringLiteral("repeat.circle.fill"),
                                          QT_TRANSLATE_NOOP("LifelineBar", "Double\nDip"), this))
    , m_expertOpinion(new LifelineButtonState(Lifeline::expertOpinion, QStringLiteral("person.circle.fill"),
                                              QT_TRANSLATE_NOOP("LifelineBar", "Expert\nOpinion"), this))
{
}

LifelineButtonState* LifelineBar::button(Lifeline lifeline) const
{
    switch (lifeline) {
    case Lifeline::fiftyFifty:
        return m_fiftyFifty;
    case Lifeline::doubleDip:
        return m_doubleDip;
    case Lifeline::expertOpinion:
        break;
    }
    return m_expertOpinion;
}

// Look, badge and spent mark stay as they are; only the presses are let through again.
void LifelineBar::enableAll()
{
    for (const Lifeline lifeline : allLifelines)
        button(lifeline)->setEnabled(true);
}

void LifelineBar::showFresh(const Round& round)
{
    for (const Lifeline lifeline : allLifelines) {
        const qint64 left = round.lifelinesLeft(lifeline);
        // With 2 left the button is bright, shows 2 and can be pressed; with 0 it is grey and
        // disabled.
        const bool usable = left > 0;
        button(lifeline)->setSpentOnThisQuestion(false);
        button(lifeline)->setAppearance(usable, left);
        button(lifeline)->setEnabled(usable);
    }
}

void LifelineBar::showSpent(const Round& round, Lifeline lifeline)
{
    // Until the next question the spent one shows as used, with its uses
    // left, and the others grey; none can be pressed.
    for (const Lifeline each : allLifelines) {
        button(each)->setSpentOnThisQuestion(each == lifeline);
        // The look does not depend on the count here: a lifeline whose last use was just taken is
        // still bright, with 0 on its badge.
        button(each)->setAppearance(each == lifeline, round.lifelinesLeft(each));
        button(each)->setEnabled(false);
    }
}
