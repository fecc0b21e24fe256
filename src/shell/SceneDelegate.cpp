#include "SceneDelegate.h"

#include "CategoryMenuViewController.h"
#include "DebugLog.h"
#include "Device.h"
#include "InfoAlertView.h"
#include "PartyHostViewController.h"
#include "PlatformServices.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "UserDefaults.h"
#include "ViewController.h"
#include "Window.h"
#include "WindowPlacement.h"

#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QQuickWindow>
#include <QTimer>

SceneDelegate::SceneDelegate(QObject* parent)
    : QObject(parent)
{
}

SceneDelegate::~SceneDelegate()
{
    if (m_placement)
        m_placement->save();
    if (m_hearsStore)
        UserDefaults::standard().setNoticeHandler({});
    m_lifecycle.reset(); // reports the last callbacks while the window still exists
}

void SceneDelegate::sceneWillConnect(QQmlEngine& engine)
{
    // The menu comes up at once with its cards; the bank joins it when it
    // has been read. Until then a returning player's cards show the stored
    // progress, a first launch's the eight categories with their counts to
    // come. The bank is read once that menu is on screen: a reader beside
    // it would slow its first frame.
    QuestionManager::loadSharedInBackground(true);
    // The menu's QML and the modules it imports load on the engine's own
    // thread while the window installs its fonts here.
    auto* menu = new CategoryMenuViewController;
    ViewController::setQmlEngine(&engine);
    menu->loadViewInBackground();
    // Where the player left the window on this idiom, within the screen.
    m_placement = std::make_unique<WindowPlacement>(UserDefaults::standard(), Device::idiom());
    m_window = std::make_unique<Window>(engine, m_placement->openingFrame().size);
    m_placement->follow(*m_window->quickWindow());
    m_window->quickWindow()->setIcon(applicationIcon());
    addShortcuts();
    m_window->setRootViewController(menu);
    m_window->makeKeyAndVisible();
    if (m_openParty) {
        auto* party = new PartyHostViewController(QString(), m_partyPort);
        party->setModalPresentationStyle(ViewController::PresentationStyle::fullScreen);
        menu->present(party, false);
    }
    m_lifecycle = std::make_unique<SceneLifecycle>(*m_window->quickWindow(), *this);

    // The bank's reader and the sound output start once the menu is on
    // screen, not on the way to it. A window that is not drawn at once (one
    // opened hidden) still gets its bank within a second.
    connect(m_window->quickWindow(), &QQuickWindow::frameSwapped, this, [this] {
        QuestionManager::releaseSharedLoading();
        QTimer::singleShot(0, this, &QuestionsViewController::preloadSounds);
    }, Qt::SingleShotConnection);
    QTimer::singleShot(1000, this, &QuestionManager::releaseSharedLoading);

    // The first screen is up: what the store has to say (a file that could
    // not be fully read, a save that failed) is shown now, later ones as
    // they come.
    m_hearsStore = true;
    UserDefaults::standard().setNoticeHandler([this](const QString& message) { showStoreNotice(message); });

    QTimer::singleShot(2000, this, &SceneDelegate::requestTrackingAuthorization);
}

void SceneDelegate::addShortcuts()
{
    QQuickWindow* window = m_window->quickWindow();
    // The desktop's own keys for these, and the usual ones besides.
    const auto keysOf = [](QKeySequence::StandardKey standard, const QKeySequence& usual) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        if (!keys.contains(usual))
            keys.append(usual);
        return keys;
    };
    // Quitting is closing the window: what closing saves is saved.
    auto* quit = new QShortcut(window);
    quit->setKeys(keysOf(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(quit, &QShortcut::activated, window, &QWindow::close);
    auto* fullScreen = new QShortcut(window);
    fullScreen->setKeys(keysOf(QKeySequence::FullScreen, QKeySequence(Qt::Key_F11)));
    connect(fullScreen, &QShortcut::activated, this, &SceneDelegate::toggleFullScreen);
}

void SceneDelegate::toggleFullScreen()
{
    QQuickWindow* window = m_window->quickWindow();
    const Qt::WindowStates states = window->windowStates();
    if (states & Qt::WindowFullScreen)
        window->setWindowStates(states & ~Qt::WindowFullScreen);
    else
        window->setWindowStates(states | Qt::WindowFullScreen);
}

void SceneDelegate::openPartyOnConnect(quint16 port)
{
    m_openParty = true;
    m_partyPort = port;
}

void SceneDelegate::requestTrackingAuthorization()
{
    PlatformServices::shared().tracking->requestAuthorization(
        [](int status) { debugLog(trackingLogLine(status)); });
}

QIcon SceneDelegate::applicationIcon()
{
    QIcon icon;
    for (const int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/trivora/icons/trivora-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString SceneDelegate::trackingLogLine(int status)
{
    switch (static_cast<TrackingAuthorization::Status>(status)) {
    case TrackingAuthorization::Status::notDetermined:
        return QStringLiteral("Tracking not determined.");
    case TrackingAuthorization::Status::restricted:
        return QStringLiteral("Tracking restricted.");
    case TrackingAuthorization::Status::denied:
        return QStringLiteral("Tracking denied.");
    case TrackingAuthorization::Status::authorized:
        return QStringLiteral("Tracking authorized");
    }
    return QStringLiteral("Unknown tracking status.");
}

void SceneDelegate::showStoreNotice(const QString& message)
{
    ViewController* top = m_window ? m_window->topViewController() : nullptr;
    if (!top)
        return;
    auto* alert = new InfoAlertView(tr("Saved Progress"), message, tr("OK"));
    alert->showOver(top->view());
}

ViewController* SceneDelegate::topViewController() const
{
    if (!m_window || !m_window->isKeyWindow())
        return nullptr;
    return m_window->topViewController();
}

void SceneDelegate::sceneDidBecomeActive()
{
    m_appConstant.interstitialAdManager->loadAd();
}

void SceneDelegate::sceneWillEnterForeground()
{
    m_appConstant.interstitialAdManager->loadAd();
}

void SceneDelegate::sceneDidEnterBackground()
{
    m_appConstant.interstitialAdManager->loadAd();
    if (ViewController* top = topViewController())
        m_appConstant.presentInterstitial(top);
}
