/*
 * Puts small Screen objects into a real window through UiHarness and checks which one is on top,
 * which views are visible and which take input after each present and dismiss. Each test shows a
 * root of its own first, then stacks others on it. What is checked before ui.settle() is the state
 * a call leaves at once, and what follows it is the state after the animation. The presented
 * screens are held in QPointers, which turn null when the window side deletes them.
 */
#include "UiHarness.h"
#include "ViewController.h"
#include "Window.h"

#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

// Needed because the QML module is linked statically: without this reference the linker may drop
// the plugin that Scene.qml belongs to.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)

namespace {
// A screen with an empty view that counts its appearances.
class Screen : public ViewController
{
    Q_OBJECT
public:
    // The counters only grow, so a root that was shown, covered and uncovered again reads 2 here
    // and 1 in the next field.
    int appeared = 0;
    int disappeared = 0;

protected:
    QUrl viewSource() const override { return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/Scene.qml")); }
    QVariantMap viewProperties() override { return {}; }
    void viewWillAppear(bool) override { ++appeared; }
    void viewWillDisappear(bool) override { ++disappeared; }
};
} // namespace

// Presenting and dismissing screens, including at awkward moments.
class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Asked to the front by another launch: a minimised or hidden window is
    // shown again, restored and active, with its screen as it was.
    void bringToFrontRestoresTheWindow_data()
    {
        QTest::addColumn<bool>("minimised");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    void bringToFrontRestoresTheWindow()
    {
        QFETCH(bool, minimised);
        UiHarness ui;
        auto* root = new Screen;
        ui.show(root);
        if (minimised)
            ui.quickWindow()->showMinimized();
        else
            ui.quickWindow()->hide();
        // The window system may apply the state late. Waiting here makes sure bringToFront()
        // starts from a window that really is minimised or hidden.
        QTRY_VERIFY(minimised ? bool(ui.quickWindow()->windowStates() & Qt::WindowMinimized)
                              : !ui.quickWindow()->isVisible());
        ui.window().bringToFront();
        QTRY_VERIFY(ui.quickWindow()->isVisible());
        QVERIFY(!(ui.quickWindow()->windowStates() & Qt::WindowMinimized));
        QTRY_VERIFY(ui.quickWindow()->isActive());
        QCOMPARE(ui.window().topViewController(), root);
    }

    void presentAndDismissCallTheAppearanceHooks()
    {
        UiHarness ui;
        auto* root = new Screen;
        ui.show(root);
        QCOMPARE(root->appeared, 1);
        QPointer<Screen> top = new Screen;
        root->present(top, true);
        // Compared before settle(): both hooks run inside present(), even when the slide-in is
        // animated.
        QCOMPARE(top->appeared, 1);
        QCOMPARE(root->disappeared, 1);
        QVERIFY(ui.settle());
        QVERIFY(!root->view()->isVisible()); // covered completely: not drawn
        QCOMPARE(ui.window().topViewController(), top.data());

        top->dismiss(true);
        QCOMPARE(top->disappeared, 1);
        QCOMPARE(root->appeared, 2);
        // The root is drawn again while the top screen is still sliding out, or the slide would
        // uncover nothing.
        QVERIFY(root->view()->isVisible());
        QVERIFY(ui.settle());
        QTRY_VERIFY(top.isNull()); // released once dismissed
        QVERIFY(root->view()->isEnabled());
        QCOMPARE(ui.window().topViewController(), root);
    }

    void aScreenShownWithoutAnimationCoversAtOnce()
    {
        UiHarness ui;
        auto* root = new Screen;
        ui.show(root);
        root->present(new Screen, false);
        QVERIFY(!ui.window().isTransitioning());
        QVERIFY(!root->view()->isVisible());
        QVERIFY(!root->view()->isEnabled());
    }

    void closingDuringTheSlideInEndsTheTransition()
    {
        UiHarness ui;
        auto* root = new Screen;
        ui.show(root);
        QPointer<Screen> top = new Screen;
        root->present(top, true);
        // No settle() since present(), so this dismiss meets a slide-in that is still running.
        top->dismiss(true);
        QVERIFY(ui.settle());
        QTRY_VERIFY(top.isNull());
        QVERIFY(root->view()->isVisible());
        QVERIFY(root->view()->isEnabled());
        QVERIFY(!root->presentedViewController());
    }

    void aClosingScreenTakesNoInputAndPresentsNothing()
    {
        UiHarness ui;
        auto* root = new Screen;
        ui.show(root);
        QPointer<Screen> top = new Screen;
        root->present(top, true);
        QVERIFY(ui.settle());
        top->dismiss(true);
        QVERIFY(!top->view()->isEnabled());
        QVERIFY(!root->view()->isEnabled()); // live again only once the slide-out ends

        // The window takes charge of a screen it refuses too. The test never deletes these two,
        // and both pointers must still become null below.
        QPointer<Screen> refused = new Screen;
        top->present(refused, true);
        QVERIFY(!top->presentedViewController());
        QPointer<Screen> alsoRefused = new Screen;
        root->present(alsoRefused, true); // the root still presents the closing screen
        QVERIFY(ui.settle());
        QTRY_VERIFY(refused.isNull() && alsoRefused.isNull() && top.isNull());
        QVERIFY(root->view()->isEnabled());

        // Afterwards everything works as before.
        QPointer<Screen> next = new Screen;
        root->present(next, true);
        QVERIFY(ui.settle());
        QCOMPARE(ui.window().topViewController(), next.data());
    }

    void dismissingAScreenTakesWhatItPresentedAlong()
    {
        UiHarness ui;
        auto* root = new Screen;
        ui.show(root);
        QPointer<Screen> middle = new Screen;
        root->present(middle, false);
        QPointer<Screen> top = new Screen;
        middle->setModalPresentationStyle(ViewController::PresentationStyle::fullScreen);
        top->setModalPresentationStyle(ViewController::PresentationStyle::formSheet);
        middle->present(top, false);
        // A screen that presents another one dismisses that one and stays itself, so `middle` is
        // on top afterwards.
        middle->dismiss(true); // presents `top`: dismisses it
        QVERIFY(ui.settle());
        QTRY_VERIFY(top.isNull());
        QCOMPARE(ui.window().topViewController(), middle.data());
        // The same rule one level down: the root now presents `middle`, loses it and remains.
        root->dismiss(true);
        QVERIFY(ui.settle());
        QTRY_VERIFY(middle.isNull());
        QCOMPARE(ui.window().topViewController(), root);
    }
};

// The .moc include that follows is needed because classes with Q_OBJECT are defined in this source
// file.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
