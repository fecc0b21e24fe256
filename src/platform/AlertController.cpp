/*
 * Keeps an alert's actions in three parallel lists, where one index stands for the same action in
 * each. The view hands that index back on a tap, which dismisses the alert and then runs the
 * handler.
 */
#include "AlertController.h"

#include <QTimer>

AlertController::AlertController(const QString& title, const QString& message, QObject* parent)
    : ViewController(parent)
    , m_message(message)
{
    setTitle(title);
    setModalPresentationStyle(PresentationStyle::overCurrent);
}

void AlertController::addAction(const QString& title, ActionStyle style,
                                std::function<void()> handler)
{
    m_actionTitles.append(title);
    m_actionStyles.append(style);
    m_handlers.append(std::move(handler));
}

QList<bool> AlertController::preferredActions() const
{
    QList<bool> preferred;
    for (const ActionStyle style : m_actionStyles)
        preferred.append(style == ActionStyle::cancel);
    return preferred;
}

void AlertController::actionTapped(int index)
{
    // A tap before the alert is presented is ignored without using up its single action.
    if (m_actionTaken || index < 0 || index >= m_handlers.size() || !presentingViewController())
        return;
    m_actionTaken = true; // a second click during the fade-out does nothing
    // Copied out first, so the handler stays callable even if dismissing destroys this alert.
    std::function<void()> handler = m_handlers.at(index);
    dismiss(true);
    if (handler)
        handler();
}

QUrl AlertController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/AlertScreen.qml"));
}
