#pragma once

#include "Window.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The real window, offscreen, with helpers to find and tap what a player sees.
class UiHarness
{
public:
    explicit UiHarness(QSize size = QSize(393, 852))
        : m_window(std::make_unique<Window>(m_engine, size))
    {
    }

    Window& window() { return *m_window; }
    QQuickWindow* quickWindow() { return m_window->quickWindow(); }

    // Shows `root` and waits for its first frame and for what a screen
    // makes once it is on screen (a long menu's lower cards): a player
    // cannot reach the window sooner.
    void show(ViewController* root)
    {
        QSignalSpy drawn(quickWindow(), &QQuickWindow::frameSwapped);
        m_window->setRootViewController(root);
        m_window->makeKeyAndVisible();
        QVERIFY(QTest::qWaitForWindowExposed(quickWindow()));
        QVERIFY(!drawn.isEmpty() || drawn.wait(5000));
        QCoreApplication::processEvents();
    }

    // Waits until no screen is sliding in or out.
    bool settle()
    {
        return QTest::qWaitFor([this] { return !m_window->isTransitioning(); }, 5000);
    }

    // Every item of that name in the scene, in drawing order.
    QList<QQuickItem*> findAll(const QString& objectName, QQuickItem* under = nullptr)
    {
        QList<QQuickItem*> found;
        collect(under ? under : quickWindow()->contentItem(), objectName, found);
        return found;
    }
    QQuickItem* find(const QString& objectName, QQuickItem* under = nullptr)
    {
        const QList<QQuickItem*> all = findAll(objectName, under);
        return all.isEmpty() ? nullptr : all.first();
    }
    // The visible item of that name drawn last (the topmost screen's).
    QQuickItem* findVisible(const QString& objectName)
    {
        QQuickItem* found = nullptr;
        for (QQuickItem* item : findAll(objectName))
            if (item->isVisible())
                found = item;
        return found;
    }

    void tap(QQuickItem* item)
    {
        QVERIFY2(item, "nothing to tap");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(quickWindow(), Qt::LeftButton, {}, centre.toPoint());
    }

    void key(Qt::Key key) { QTest::keyClick(quickWindow(), key); }

private:
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
    {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                found.append(child);
            collect(child, name, found);
        }
    }

    QQmlEngine m_engine;
    std::unique_ptr<Window> m_window;
};
