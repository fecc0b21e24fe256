/*
 * Waits for the first frame swap of the window the item is in, then sets `drawn` for good. A
 * change of window before that drops the old connection and watches the new window instead.
 */
#include "WindowDrawn.h"

#include <QQuickWindow>

WindowDrawn::WindowDrawn(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void WindowDrawn::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        watch(value.window);
}

void WindowDrawn::watch(QQuickWindow* window)
{
    disconnect(m_watch);
    if (!window || m_drawn)
        return;
    // Queued: a threaded render loop swaps its frames on its own thread.
    m_watch = connect(window, &QQuickWindow::frameSwapped, this, [this] {
        disconnect(m_watch);
        m_drawn = true;
        Q_EMIT drawnChanged();
    }, Qt::QueuedConnection);
}
