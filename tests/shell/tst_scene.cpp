/*
 * Checks the life of the game's window: what it shows once connected, when the tracking question
 * is asked, how the desktop keys act, and which callbacks follow a change of state. The first two
 * tests build a whole SceneDelegate on fake services and a QML engine, and let the event loop
 * bring the results. The lifecycle tests use a bare window with an observer that records its
 * calls, so the order can be compared as a list of strings.
 */
#include "CategoryMenuViewController.h"
#include "FakeServices.h"
#include "LogCapture.h"
#include "QuizModeViewController.h"
#include "SceneDelegate.h"
#include "SceneLifecycle.h"
#include "SharedGame.h"
#include "Window.h"

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in statically; without these imports the linker may drop them and the
// engine would not find their types.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// Writes down each callback by name in the order it comes, so that one comparison checks both
// which calls were made and their order.
class RecordingObserver : public SceneObserver
{
public:
    QStringList calls;
    void sceneWillEnterForeground() override { calls.append(QStringLiteral("willEnterForeground")); }
    void sceneDidBecomeActive() override { calls.append(QStringLiteral("didBecomeActive")); }
    void sceneWillResignActive() override { calls.append(QStringLiteral("willResignActive")); }
    void sceneDidEnterBackground() override { calls.append(QStringLiteral("didEnterBackground")); }
    void sceneDidDisconnect() override { calls.append(QStringLiteral("didDisconnect")); }
};
} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so they all work on the same prepared game.
    void initTestCase() { prepareSharedGame(); }

    void theWindowShowsTheMenuAndTheBankJoinsItWhenRead()
    {
        // Declared before the scene, so the fakes are in place when it connects and outlive it.
        FakeServices services;
        services.tracking->status = static_cast<int>(TrackingAuthorization::Status::denied);
        LogCapture log;
        QQmlEngine engine;
        SceneDelegate scene;
        // Building the delegate logs nothing; the work begins with sceneWillConnect().
        QVERIFY(log.lines().isEmpty());

        // Started before the window appears, so the measured time cannot come out shorter than the
        // real delay. The bound of 1900 ms below leaves 100 ms, or 5 percent, for a timer that
        // fires a little early.
        QElapsedTimer clock;
        clock.start();
        scene.sceneWillConnect(engine);
        auto* menu = qobject_cast<CategoryMenuViewController*>(scene.window()->rootViewController());
        QVERIFY(menu);
        QTRY_VERIFY(log.lines().contains(QStringLiteral("Successfully loaded 10 questions from science.json")));
        QTRY_COMPARE(menu->categories().size(), 2);
        QVERIFY(scene.window()->quickWindow()->isVisible());
        QCOMPARE(scene.topViewController(), menu);

        // The tracking question comes once, two seconds after the window appeared.
        QCOMPARE(services.tracking->requests, 0);
        QTRY_COMPARE_WITH_TIMEOUT(services.tracking->requests, 1, 4000);
        QVERIFY(clock.elapsed() >= 1900);
        QCOMPARE(log.lines().last(), QStringLiteral("Tracking denied."));

        menu->categoryTapped(0);
        auto* picker = menu->presentedViewController();
        QCOMPARE(scene.topViewController(), picker);
        // A fixed wait, since there is no event to wait for: opening the picker must not bring a
        // second request.
        QTest::qWait(300);
        QCOMPARE(services.tracking->requests, 1);
    }

    // F11 goes full screen and back; Escape on the menu changes nothing;
    // Ctrl+Q closes the window, which quits the game.
    void theDesktopKeysWorkOnTheMenu()
    {
        FakeServices services;
        QQmlEngine engine;
        SceneDelegate scene;
        scene.sceneWillConnect(engine);
        QQuickWindow* window = scene.window()->quickWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* menu = scene.window()->rootViewController();
        QCOMPARE(window->icon().availableSizes(),
                 (QList<QSize>{QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
        QVERIFY(!window->icon().pixmap(64).isNull());

        QTest::keyClick(window, Qt::Key_F11);
        // The states are flags that can be combined, hence the bit test, and the change may arrive
        // only after some events, hence the retry.
        QTRY_VERIFY(window->windowStates() & Qt::WindowFullScreen);
        QTest::keyClick(window, Qt::Key_F11);
        QTRY_VERIFY(!(window->windowStates() & Qt::WindowFullScreen));

        QTest::keyClick(window, Qt::Key_Escape);
        QTest::qWait(200);
        QVERIFY(window->isVisible());
        QCOMPARE(scene.topViewController(), menu);
        QVERIFY(!menu->presentedViewController());

        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    void eachTrackingAnswerHasItsLine_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("not determined") << 0 << "Tracking not determined.";
        QTest::newRow("restricted") << 1 << "Tracking restricted.";
        QTest::newRow("denied") << 2 << "Tracking denied.";
        QTest::newRow("authorized") << 3 << "Tracking authorized";
        // 7 lies outside the four known values 0 to 3 and must get the fallback line.
        QTest::newRow("unknown") << 7 << "Unknown tracking status.";
    }
    void eachTrackingAnswerHasItsLine()
    {
        QFETCH(int, status);
        QFETCH(QString, line);
        QCOMPARE(SceneDelegate::trackingLogLine(status), line);
    }

    void lifecycleCallbacksComeInOrder()
    {
        QQuickWindow window;
        RecordingObserver observer;
        {
            SceneLifecycle lifecycle(window, observer);
            QCOMPARE(lifecycle.state(), SceneLifecycle::State::background); // not shown yet
            // The steps between are filled in: going from background to active gives two calls,
            // and so does going from active to background. With one call for each of the two moves
            // in the middle, four moves make six calls.
            lifecycle.moveTo(SceneLifecycle::State::active);
            lifecycle.moveTo(SceneLifecycle::State::inactive);
            lifecycle.moveTo(SceneLifecycle::State::active);
            lifecycle.moveTo(SceneLifecycle::State::background);
            QCOMPARE(observer.calls,
                     QStringList({QStringLiteral("willEnterForeground"), QStringLiteral("didBecomeActive"),
                                  QStringLiteral("willResignActive"), QStringLiteral("didBecomeActive"),
                                  QStringLiteral("willResignActive"), QStringLiteral("didEnterBackground")}));
            // Cleared so that the list afterwards holds just what the destructor sends at the end
            // of this block; the observer is declared outside it and is still alive then.
            observer.calls.clear();
        }
        QCOMPARE(observer.calls, QStringList{QStringLiteral("didDisconnect")});
    }

    void hidingTheWindowSendsTheSceneToTheBackground()
    {
        QQuickWindow window;
        RecordingObserver observer;
        SceneLifecycle lifecycle(window, observer);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Whether a shown window also becomes active depends on the platform, so any state other
        // than background will do.
        QTRY_VERIFY(lifecycle.state() != SceneLifecycle::State::background);
        observer.calls.clear();
        window.hide();
        QTRY_COMPARE(lifecycle.state(), SceneLifecycle::State::background);
        // Only the last call is compared, because willResignActive comes before it if the window
        // had been active.
        QCOMPARE(observer.calls.last(), QStringLiteral("didEnterBackground"));
    }
};

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
