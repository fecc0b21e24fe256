/*
 * Checks how a window's frame is fitted to a screen, stored per device idiom and applied again at
 * the next start. The pure arithmetic of fitted() is tested with tables of rectangles, the rest
 * with real QWindow objects and a UserDefaults store. A placement follows a window, writes its
 * changes to the store, and a later placement on the same store reads them back. Each test uses a
 * store path of its own, so no frame leaks from one to another.
 */
#include "UserDefaults.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Where the window opens: as the player left it on this device idiom, within
// the screen's available area. The offscreen screen is 800 x 600 unless a
// test's own configuration says otherwise.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before each use, so the paths run store-1.dat, store-2.dat and so on, and no two
    // tests or data rows share one.
    int m_stores = 0;

    QString newStorePath() { return m_dir.filePath(QStringLiteral("store-%1.dat").arg(++m_stores)); }

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private Q_SLOTS:
    void fittingMovesAndShrinksOnlyAsNeeded_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("fitted");
        const QRect fullHd(0, 0, 1920, 1040);
        QTest::newRow("inside stays") << QRect(100, 50, 700, 900) << fullHd << QRect(100, 50, 700, 900);
        // The height shrinks first, from 1180 to the screen's 1040. Then y moves from -50 to 0, as
        // only there does the full height fit. Width and x already fit and stay.
        QTest::newRow("a tablet window on a 1080-high screen") << QRect(550, -50, 820, 1180) << fullHd
                                                               << QRect(550, 0, 820, 1040);
        // 1800 + 400 would end at 2200, so x moves back to 1920 - 400 = 1520.
        QTest::newRow("left beyond the right edge") << QRect(1800, 300, 400, 500) << fullHd << QRect(1520, 300, 400, 500);
        QTest::newRow("on a screen that is gone") << QRect(-3000, 200, 400, 500) << fullHd << QRect(0, 200, 400, 500);
        // The screen's own origin counts, not zero: x moves from 1800 up to 1920, where this
        // screen begins.
        QTest::newRow("a second screen to the right") << QRect(1800, 100, 393, 852) << QRect(1920, 0, 1280, 1024)
                                                      << QRect(1920, 100, 393, 852);
        QTest::newRow("smaller than the least size") << QRect(10, 10, 100, 100) << fullHd << QRect(10, 10, 320, 480);
        // The screen wins over the least size: 320 x 480 does not fit in 300 x 400, so the result
        // is the whole screen.
        QTest::newRow("a screen smaller than the least size") << QRect(0, 0, 393, 852) << QRect(0, 0, 300, 400)
                                                              << QRect(0, 0, 300, 400);
    }
    void fittingMovesAndShrinksOnlyAsNeeded()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, screen);
        QFETCH(QRect, fitted);
        QCOMPARE(WindowPlacement::fitted(wanted, screen, QSize(320, 480)), fitted);
    }

    // Without a stored frame, the idiom's size in the middle of the screen,
    // no larger than the screen.
    void aFirstStartOpensTheIdiomsSizeCentredWithinTheScreen_data()
    {
        QTest::addColumn<Device::Idiom>("idiom");
        QTest::newRow("phone") << Device::Idiom::phone;
        QTest::newRow("tablet") << Device::Idiom::tablet;
    }
    void aFirstStartOpensTheIdiomsSizeCentredWithinTheScreen()
    {
        QFETCH(Device::Idiom, idiom);
        UserDefaults store(newStorePath());
        const WindowPlacement::Frame frame = WindowPlacement(store, idiom).openingFrame();
        const QSize designed = Device::screenSize(idiom);
        // boundedTo() takes the smaller value for width and height separately, so one side can be
        // cut while the other keeps the designed length.
        QCOMPARE(frame.size, designed.boundedTo(available().size()));
        QVERIFY(available().contains(QRect(frame.position, frame.size)));
        QCOMPARE(QRect(frame.position, frame.size).center().x(), available().center().x());
        QVERIFY(!frame.maximized);
    }

    // A window the player moved and resized opens there again, for its idiom only.
    void aMovedAndResizedWindowComesBackAsLeft()
    {
        const QString path = newStorePath();
        {
            UserDefaults store(path);
            WindowPlacement placement(store, Device::Idiom::phone);
            QWindow window;
            placement.follow(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setFramePosition(QPoint(60, 40));
            window.resize(500, 540);
            // Moves and resizes reach the store through events, hence the retries. Until a frame
            // is stored, value_or() gives a default one that simply compares unequal. The
            // parentheses around the expected frame keep its commas from splitting the macro's
            // arguments.
            QTRY_COMPARE(WindowPlacement::stored(store, Device::Idiom::phone).value_or(WindowPlacement::Frame{}),
                         (WindowPlacement::Frame{QPoint(60, 40), QSize(500, 540), false}));
            QVERIFY(!WindowPlacement::stored(store, Device::Idiom::tablet));
            // The next store reads the same file, so what this one still has to write must be on
            // disk before it goes.
            store.waitForWrites();
        }
        UserDefaults store(path); // the next start
        QWindow window;
        WindowPlacement placement(store, Device::Idiom::phone);
        placement.follow(window);
        // This window was never shown: follow() alone has already given it the stored size and
        // position.
        QCOMPARE(window.size(), QSize(500, 540));
        QCOMPARE(window.framePosition(), QPoint(60, 40));
        // The tablet window keeps its own size.
        QCOMPARE(WindowPlacement(store, Device::Idiom::tablet).openingFrame().size,
                 Device::screenSize(Device::Idiom::tablet).boundedTo(available().size()));
    }

    // A maximized window opens maximized, and goes back to the size it had before.
    void aMaximizedWindowOpensMaximizedWithItsNormalSizeKept()
    {
        // One store serves both halves here, so nothing depends on the file being written in
        // between.
        UserDefaults store(newStorePath());
        {
            WindowPlacement placement(store, Device::Idiom::phone);
            QWindow window;
            placement.follow(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setFramePosition(QPoint(30, 20));
            window.resize(400, 500);
            // The normal frame must be stored before the window is maximized, because that frame
            // is what has to survive.
            QTRY_COMPARE(WindowPlacement::stored(store, Device::Idiom::phone).value_or(WindowPlacement::Frame{}).size,
                         QSize(400, 500));
            window.showMaximized();
            QTRY_VERIFY(window.windowStates() & Qt::WindowMaximized);
            window.close(); // stored at once
            // Read without retrying: closing has to store the frame before close() returns.
            const WindowPlacement::Frame stored = WindowPlacement::stored(store, Device::Idiom::phone).value();
            QCOMPARE(stored, (WindowPlacement::Frame{QPoint(30, 20), QSize(400, 500), true}));
        }
        WindowPlacement placement(store, Device::Idiom::phone);
        QWindow window;
        placement.follow(window);
        QVERIFY(window.windowStates() & Qt::WindowMaximized);
        // Only the state says maximized. The size stays 400 x 500, which is what the window
        // returns to when restored.
        QCOMPARE(window.size(), QSize(400, 500));
    }

    // Whatever the store holds, the window opens inside the screen.
    void aStoredFrameNeverOpensBeyondTheScreen_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("readable");
        // The fields are x, y, width, height and the maximized flag. Readable means only that the
        // text makes a valid frame: this row is accepted although 820 x 1180 does not fit an 800 x
        // 600 screen, and is fitted later.
        QTest::newRow("larger than the screen") << QByteArray("0,0,820,1180,0") << true;
        QTest::newRow("off the screen") << QByteArray("5000,-4000,400,500,0") << true;
        QTest::newRow("not numbers") << QByteArray("a,b,c,d,e") << false;
        QTest::newRow("too few") << QByteArray("1,2,3") << false;
        QTest::newRow("no size") << QByteArray("1,2,0,500,0") << false;
        QTest::newRow("beyond any screen") << QByteArray("1,2,99999999,500,0") << false;
        // The flag must be 0 or 1. A 7 makes the whole entry unreadable, although the four numbers
        // before it are usable.
        QTest::newRow("a state of another kind") << QByteArray("1,2,400,500,7") << false;
    }
    void aStoredFrameNeverOpensBeyondTheScreen()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, readable);
        UserDefaults store(newStorePath());
        store.setObject(stored, WindowPlacement::key(Device::Idiom::phone));
        QCOMPARE(WindowPlacement::stored(store, Device::Idiom::phone).has_value(), readable);
        // An unreadable entry must still lead to a usable frame, so this runs for every row,
        // whatever stored() returned.
        const WindowPlacement::Frame frame = WindowPlacement(store, Device::Idiom::phone).openingFrame();
        QVERIFY(available().contains(QRect(frame.position, frame.size)));
        QVERIFY(frame.size.width() >= 320 && frame.size.height() >= 480);
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
