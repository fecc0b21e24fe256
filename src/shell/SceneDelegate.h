#pragma once

#include "AppConstants.h"
#include "SceneLifecycle.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QQmlEngine;
class ViewController;
class Window;

// Owns the one window: shows the category menu as its root, asks for
// tracking authorisation two seconds later, and hears the game come and go:
// an interstitial loads whenever it comes back, and is shown over the
// topmost screen when it goes to the background.
class SceneDelegate : public QObject, public SceneObserver
{
    Q_OBJECT

public:
    explicit SceneDelegate(QObject* parent = nullptr);
    ~SceneDelegate() override;

    // The scene connects: the window appears with a new category menu.
    void sceneWillConnect(QQmlEngine& engine);
    // Before the scene connects: the menu opens a party's lobby at once.
    void openPartyOnConnect(quint16 port);

    Window* window() const { return m_window.get(); }
    // The scene's own advertising owners (its banner is requested but never shown).
    const AppConstants& appConstant() const { return m_appConstant; }

    // The key window's root controller followed through what it presented.
    ViewController* topViewController() const;

    void sceneDidBecomeActive() override;
    void sceneWillEnterForeground() override;
    void sceneDidEnterBackground() override;

    static QString trackingLogLine(int status);

private:
    void requestTrackingAuthorization();
    void showStoreNotice(const QString& message);

    std::unique_ptr<Window> m_window;
    AppConstants m_appConstant;
    std::unique_ptr<SceneLifecycle> m_lifecycle;
    bool m_hearsStore = false;
    bool m_openParty = false;
    quint16 m_partyPort = 0;
};
