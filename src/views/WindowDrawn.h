#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Becomes `drawn` once the window showing it has put a frame on screen:
// what the first look does not need is made after it, not before.
class WindowDrawn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

public:
    explicit WindowDrawn(QQuickItem* parent = nullptr);

    bool drawn() const { return m_drawn; }

Q_SIGNALS:
    void drawnChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void watch(QQuickWindow* window);

    bool m_drawn = false;
    QMetaObject::Connection m_watch;
};
