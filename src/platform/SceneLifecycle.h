#pragma once

#include <QObject>

class QWindow;

// What a scene's delegate hears as the game comes and goes.
class SceneObserver
{
public:
    virtual ~SceneObserver() = default;
    virtual void sceneWillEnterForeground() {}
    virtual void sceneDidBecomeActive() {}
    virtual void sceneWillResignActive() {}
    virtual void sceneDidEnterBackground() {}
    virtual void sceneDidDisconnect() {}
};

// Turns the application state and the window's visibility into the scene
// callbacks, in their order: foreground, active, resign, background.
class SceneLifecycle : public QObject
{
    Q_OBJECT

public:
    enum class State { background, inactive, active };

    SceneLifecycle(QWindow& window, SceneObserver& observer, QObject* parent = nullptr);
    ~SceneLifecycle() override;

    State state() const { return m_state; }
    // Moves to `target` through the states between, with their callbacks.
    void moveTo(State target);

private:
    void update();

    QWindow& m_window;
    SceneObserver& m_observer;
    State m_state = State::background;
};
