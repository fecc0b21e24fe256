#pragma once

#include "AppConstants.h"
#include "SceneLifecycle.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QIcon;
class QQmlEngine;
class ViewController;
class Window;
class WindowPlacement;

// Owns the one window: opens it where the player left it, shows the
// category menu as its root, quits on Ctrl+Q, toggles full screen on F11, asks for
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
    // The game's icon at 32, 64 and 128 pixels (what X11 takes), drawn from the menu
    // entry's icon: the window shows it in task bars and switchers.
    static QIcon applicationIcon();

    // F11 (or the desktop's full-screen keys): full screen, or back to the
    // window as it was.
    void toggleFullScreen();

private:
    void addShortcuts();
    void requestTrackingAuthorization();
    void showStoreNotice(const QString& message);

    std::unique_ptr<WindowPlacement> m_placement;
    std::unique_ptr<Window> m_window;
    AppConstants m_appConstant;
    std::unique_ptr<SceneLifecycle> m_lifecycle;
    bool m_hearsStore = false;
    bool m_openParty = false;
    quint16 m_partyPort = 0;
};
