/*
 * Holds what one lifeline button shows and tells QML when it changes. Each setter returns early
 * when nothing differs, so a signal means a real change. Translated texts are made when read, so a
 * new language needs only the signals.
 */
#include "LifelineButtonState.h"

#include "Language.h"

#include <QCoreApplication>

// Only the pointer to the title is kept, so the text must outlive this object, as a string literal
// does.
LifelineButtonState::LifelineButtonState(Lifeline lifeline, QString symbolName, const char* title,
                                         QObject* parent)
    : QObject(parent)
    , m_lifeline(lifeline)
    , m_symbolName(std::move(symbolName))
    , m_title(title)
{
    connect(Language::instance(), &Language::changed, this, [this] {
        Q_EMIT titleChanged();
        // The accessible description is translated too, and appearanceChanged is its signal.
        Q_EMIT appearanceChanged();
    });
}

QString LifelineButtonState::title() const
{
    return QCoreApplication::translate("LifelineBar", m_title);
}

void LifelineButtonState::setAppearance(bool bright, qint64 remainingCount)
{
    const QString badge = QString::number(remainingCount);
    if (bright == m_bright && badge == m_badgeText)
        return;
    m_bright = bright;
    m_badgeText = badge;
    Q_EMIT appearanceChanged();
}

void LifelineButtonState::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void LifelineButtonState::setSpentOnThisQuestion(bool spent)
{
    if (spent == m_spentOnThisQuestion)
        return;
    m_spentOnThisQuestion = spent;
    Q_EMIT appearanceChanged();
}

QString LifelineButtonState::accessibleDescription() const
{
    // The order matters: a lifeline spent on this question says "used" even with 2 left.
    if (m_spentOnThisQuestion || m_badgeText == u"0")
        return tr("used");
    if (!m_bright || m_badgeText.isEmpty())
        return tr("not available now");
    return tr("%n left", nullptr, m_badgeText.toInt());
}
