#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class ViewController;

// The game's one window: shows the root controller and the controllers
// presented over it, sliding in from the bottom edge (full screen, or as a
// centred sheet over a dimmed backdrop on tablets) and out again.
class Window : public QObject
{
    Q_OBJECT

public:
    explicit Window(QQmlEngine& engine, QSize size);
    ~Window() override;

    QQuickWindow* quickWindow() const { return m_window.get(); }

    // Takes ownership of the root controller.
    void setRootViewController(ViewController* controller);
    ViewController* rootViewController() const { return m_root; }
    void makeKeyAndVisible();
    // Another launch of the game asked for this one: shown, restored when
    // minimised, raised and asked to be active (a desktop that refuses focus
    // to a window not clicked marks it as wanting attention).
    void bringToFront();
    bool isKeyWindow() const { return m_isKey; }

    // The root controller followed through its presented controllers.
    ViewController* topViewController() const;

    // True while a present or dismiss animation runs.
    bool isTransitioning() const { return m_transitions > 0; }

    void presentController(ViewController* presenter, ViewController* presented, bool animated);
    void dismissController(ViewController* presented, bool animated);

Q_SIGNALS:
    void transitionsFinished();

private:
    void finishDismissal(ViewController* presented, bool animated);
    void focusTop();
    // The view that fills the screen or sheet: a container's when it has one.
    static QQuickItem* screenViewOf(ViewController* controller);
    void endTransition();

    QQmlEngine& m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_scene = nullptr;
    QPointer<ViewController> m_root;
    QHash<ViewController*, QPointer<QQuickItem>> m_hosts;
    bool m_isKey = false;
    int m_transitions = 0;
};
