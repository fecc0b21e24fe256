#pragma once

#include "SceneLifecycle.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class ViewController;
class Window;

// Owns the one window: shows the category menu as its root, asks for
// tracking authorisation two seconds later, and hears the game come and go.
class SceneDelegate : public QObject, public SceneObserver
{
    Q_OBJECT

public:
    explicit SceneDelegate(QObject* parent = nullptr);
    ~SceneDelegate() override;

    // The scene connects: the window appears with a new category menu.
    void sceneWillConnect(QQmlEngine& engine);

    Window* window() const { return m_window.get(); }

    // The key window's root controller followed through what it presented.
    ViewController* topViewController() const;

    void sceneDidBecomeActive() override;
    void sceneWillEnterForeground() override;
    void sceneDidEnterBackground() override;

    static QString trackingLogLine(int status);

private:
    void requestTrackingAuthorization();

    std::unique_ptr<Window> m_window;
    std::unique_ptr<SceneLifecycle> m_lifecycle;
};
