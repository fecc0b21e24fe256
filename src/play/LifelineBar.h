#pragma once

#include "Lifeline.h"
#include "LifelineButtonState.h"

#include <QObject>

class Round;

// The three lifeline buttons of the play screen, and how they show what the
// round's lifelines are: bright with their uses left while usable, grey
// otherwise, and the one taken bright while the others wait.
class LifelineBar : public QObject
{
    Q_OBJECT

public:
    explicit LifelineBar(QObject* parent = nullptr);

    LifelineButtonState* button(Lifeline lifeline) const;
    void enableAll();
    // A new question, or the lifelines freed for the same one.
    void showFresh(const Round& round);
    // `lifeline` was taken: it keeps its bright look with its new count; the
    // others turn grey until the next question.
    void showSpent(const Round& round, Lifeline lifeline);

private:
    LifelineButtonState* m_fiftyFifty;
    LifelineButtonState* m_doubleDip;
    LifelineButtonState* m_expertOpinion;
};
