/*
 * Derives one of three scene states from the window's visibility and the application state, then
 * walks there one step at a time, telling the observer at each step. The observer is held by
 * reference and must outlive this object, whose destructor still calls it.
 */
#include "SceneLifecycle.h"

#include <QGuiApplication>
#include <QWindow>

SceneLifecycle::SceneLifecycle(QWindow& window, SceneObserver& observer, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_observer(observer)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &SceneLifecycle::update);
    connect(&m_window, &QWindow::visibilityChanged, this, &SceneLifecycle::update);
    // Catches up with a window that is already on screen; a hidden one stays in the background and
    // causes no callback.
    update();
}

SceneLifecycle::~SceneLifecycle()
{
    moveTo(State::background);
    m_observer.sceneDidDisconnect();
}

void SceneLifecycle::update()
{
    const QWindow::Visibility visibility = m_window.visibility();
    const bool onScreen = visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    const Qt::ApplicationState application = QGuiApplication::applicationState();
    if (!onScreen || application == Qt::ApplicationHidden || application == Qt::ApplicationSuspended)
        moveTo(State::background);
    else if (application == Qt::ApplicationActive)
        moveTo(State::active);
    else
        moveTo(State::inactive);
}

void SceneLifecycle::moveTo(State target)
{
    // From active to background this passes inactive, calling sceneWillResignActive, then
    // sceneDidEnterBackground. The state changes before each callback, so an observer that asks
    // sees the new one.
    while (m_state != target) {
        if (m_state == State::background) {
            m_state = State::inactive;
            m_observer.sceneWillEnterForeground();
        } else if (m_state == State::inactive && target == State::active) {
            m_state = State::active;
            m_observer.sceneDidBecomeActive();
        } else if (m_state == State::active) {
            m_state = State::inactive;
            m_observer.sceneWillResignActive();
        } else {
            m_state = State::background;
            m_observer.sceneDidEnterBackground();
        }
    }
}
