/*
 * Puts shared QML views on a blank screen in a real window and checks their size, colours, focus
 * and callbacks. Each test starts its own UiHarness and shows a BlankController first, because
 * both the alerts and createView() draw on that controller's view. C++ sees the views as plain
 * QQuickItems, so it finds their parts by name and reads QML properties through property(). State
 * that settles over several event loop turns is polled with QTRY macros, while results that must
 * hold at once use plain QVERIFY or QCOMPARE.
 */
#include "Device.h"
#include "InfoAlertView.h"
#include "Theme.h"
#include "UiHarness.h"
#include "ViewController.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules must be referenced like this, or the linker may drop them and
// their QML imports fail at run time.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

// A plain screen to show the shared views on.
class BlankController : public ViewController
{
    Q_OBJECT
protected:
    QUrl viewSource() const override { return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/Scene.qml")); }
    QVariantMap viewProperties() override { return {}; }
};

class TestSharedViews : public QObject
{
    Q_OBJECT

    QQuickItem* createView(UiHarness& ui, const QByteArray& qml)
    {
        QQmlComponent component(ViewController::qmlEngine());
        // The imports are put in front of the caller's text, so qml has to be a single object
        // declaration with no imports of its own.
        component.setData("import QtQuick\nimport Trivora.Menus\nimport Trivora.Views\n" + qml, QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (!item)
            qWarning() << component.errorString();
        // Owned by the screen it is drawn on, so it goes with it.
        item->setParentItem(ui.window().rootViewController()->view());
        // setParentItem() sets only the visual parent. The QObject parent is what deletes the
        // item, and create() leaves that to the caller.
        item->setParent(item->parentItem());
        return item;
    }

private Q_SLOTS:
    // Theme is one shared instance, so setting it once before the first test fixes the appearance
    // for all of them.
    void initTestCase() { Theme::instance()->setAppearance(Theme::Appearance::light); }

    void anAlertRemovesItselfThenRunsItsCallbackOnce()
    {
        UiHarness ui;
        auto* screen = new BlankController;
        ui.show(screen);
        QStringList events;
        // QPointer turns null when the alert is destroyed, which lets the end of the test observe
        // the deletion without touching a dangling pointer.
        QPointer<InfoAlertView> alert = new InfoAlertView(
            QStringLiteral("🎮 No More Questions Left!"), QStringLiteral("Final Score: 30\n\nWould you like to play again?"),
            QStringLiteral("Play Again"), QStringLiteral("Cancel"),
            [&] { events.append(QStringLiteral("primary")); },
            [&] {
                // The lookup runs when the callback is called, so the recorded text tells whether
                // the card had already left the screen by then.
                events.append(ui.findVisible(QStringLiteral("infoAlert")) ? QStringLiteral("secondary, alert still shown")
                                                                          : QStringLiteral("secondary after removal"));
            });
        alert->showOver(screen->view());
        // Waits until the dimming layer is fully opaque as an item, so the checks and taps below
        // do not run during its appearance.
        QTRY_COMPARE(ui.findVisible(QStringLiteral("dimmingLayer"))->opacity(), 1.0);

        QQuickItem* secondary = ui.findVisible(QStringLiteral("secondaryButton"));
        QQuickItem* primary = ui.findVisible(QStringLiteral("primaryButton"));
        QCOMPARE(secondary->width(), primary->width());
        // Scene coordinates make the two positions comparable whatever parents the buttons have.
        QVERIFY(secondary->mapToScene({0, 0}).x() < primary->mapToScene({0, 0}).x());
        QCOMPARE(secondary->property("color").value<QColor>(), Theme::instance()->systemGray5());
        QCOMPARE(primary->property("color").value<QColor>(), Theme::instance()->actionFill());
        QCOMPARE(ui.findVisible(QStringLiteral("alertMessage"))->property("color").value<QColor>(),
                 Theme::instance()->secondaryText());
        // The card takes 85 percent of the screen's width: 340 on a screen 400 wide.
        QCOMPARE(ui.findVisible(QStringLiteral("infoAlert"))->width(), screen->view()->width() * 0.85);

        // The dimming layer takes taps without effect.
        QTest::mouseClick(ui.quickWindow(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(events.isEmpty());

        ui.tap(secondary);
        // Comparing the whole list proves three things: the callback ran once, it ran after the
        // removal, and the primary one did not run.
        QCOMPARE(events, QStringList{QStringLiteral("secondary after removal")});
        QVERIFY(!ui.findVisible(QStringLiteral("dimmingLayer")));
        // The alert must be off the screen at once, but the object itself may be deleted a little
        // later, so this is polled.
        QTRY_VERIFY(alert.isNull());
    }

    void aLongMessageGrowsUpToSeventyPercent()
    {
        UiHarness ui;
        auto* screen = new BlankController;
        ui.show(screen);
        auto* shortAlert = new InfoAlertView(QStringLiteral("Title"), QStringLiteral("Short."), QStringLiteral("OK"));
        shortAlert->showOver(screen->view());
        QTRY_VERIFY(ui.findVisible(QStringLiteral("infoAlert"))->height() > 48); // laid out
        const qreal shortHeight = ui.findVisible(QStringLiteral("infoAlert"))->height();
        // Without a secondary title the button still exists but is hidden, so findAll() is used
        // here instead of findVisible().
        QCOMPARE(ui.findAll(QStringLiteral("secondaryButton")).first()->isVisible(), false);
        // Closes the first alert, so that the next lookup of infoAlert can only find the long one.
        ui.tap(ui.findVisible(QStringLiteral("primaryButton")));

        auto* longAlert = new InfoAlertView(QStringLiteral("Title"), QString(QStringLiteral("A long message. ")).repeated(200),
                                            QStringLiteral("OK"));
        longAlert->showOver(screen->view());
        QQuickItem* card = ui.findVisible(QStringLiteral("infoAlert"));
        // 200 repeats of 16 characters give 3200, enough to reach the height limit. On a screen
        // 800 high the card stops at 560.
        QTRY_COMPARE(card->height(), screen->view()->height() * 0.7);
        QVERIFY(card->height() > shortHeight);
        ui.key(Qt::Key_Return); // the primary button has the keyboard
        QVERIFY(!ui.findVisible(QStringLiteral("infoAlert")));
    }

    // The alert gives its primary button the keyboard without a ring; Tab
    // brings the ring, on the button it moves to.
    void aFocusRingShowsOnlyWhenTheKeyboardBroughtTheFocus()
    {
        UiHarness ui;
        auto* screen = new BlankController;
        ui.show(screen);
        auto* alert = new InfoAlertView(QStringLiteral("Title"), QStringLiteral("Message"), QStringLiteral("Play Again"),
                                        QStringLiteral("Cancel"));
        alert->showOver(screen->view());
        QQuickItem* primary = ui.findVisible(QStringLiteral("primaryButton"));
        QQuickItem* secondary = ui.findVisible(QStringLiteral("secondaryButton"));
        QTRY_VERIFY(primary->hasActiveFocus());
        // find() also returns hidden items, and the second argument limits the search to this
        // button's own ring.
        QVERIFY(!ui.find(QStringLiteral("focusRing"), primary)->isVisible());
        ui.key(Qt::Key_Tab);
        QVERIFY(secondary->hasActiveFocus());
        QVERIFY(ui.find(QStringLiteral("focusRing"), secondary)->isVisible());
        QVERIFY(!ui.find(QStringLiteral("focusRing"), primary)->isVisible());
        // With two buttons, the second Tab comes back round to the primary one. It now shows the
        // ring it lacked at first, so the ring depends on how the focus arrived and not on the
        // button.
        ui.key(Qt::Key_Tab);
        QVERIFY(ui.find(QStringLiteral("focusRing"), primary)->isVisible());
        ui.key(Qt::Key_Space);
        QTRY_VERIFY(!ui.findVisible(QStringLiteral("infoAlert")));
    }

    void customButtonHeightFollowsTheDevice_data()
    {
        // Column names and types must match the QFETCH lines of the test, which runs once for each
        // row.
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<qreal>("height");
        QTest::newRow("phone") << false << 50.0;
        QTest::newRow("tablet") << true << 80.0;
    }
    void customButtonHeightFollowsTheDevice()
    {
        QFETCH(bool, tablet);
        QFETCH(qreal, height);
        UiHarness ui;
        ui.show(new BlankController);
        // The 60 pixel title is larger than the phone height of 50, so a button that grew with its
        // text would fail the comparison.
        QQuickItem* button = createView(ui, QByteArray("CustomButton { title: 'Rate the App'; symbol: 'star.fill'; "
                                                       "backgroundColor: 'orange'; titleFont.pixelSize: 60; isIPad: ")
                                                + (tablet ? "true" : "false") + " }");
        QCOMPARE(button->height(), height);
    }

    void paddedLabelGrowsByItsInsets()
    {
        UiHarness ui;
        ui.show(new BlankController);
        QQuickItem* plain = createView(ui, "PaddedLabel { text: '7/50' }");
        QQuickItem* padded = createView(ui, "PaddedLabel { text: '7/50'; padding: ({ top: 10, left: 5, bottom: 10, right: 5 }) }");
        // Both labels have the same text, so only the insets differ: 5 + 5 across and 10 + 10
        // down.
        QCOMPARE(padded->implicitWidth(), plain->implicitWidth() + 10);
        QCOMPARE(padded->implicitHeight(), plain->implicitHeight() + 20);
    }

    // A title keeps its designed size where it fits, shrinks up to a fifth
    // to stay on one line, then wraps; a single word too wide for the line
    // shrinks until it fits. No line ever runs past the width.
    void aFittingTitleShrinksThenWrapsAndNeverOverflows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("designed");

        // The widths are chosen for the 28 pixel bold design size. The designed column says
        // whether that size must survive, and lines gives the expected line count.
        QTest::newRow("fits") << QStringLiteral("Science") << 300.0 << 1 << true;
        QTest::newRow("shrinks a little") << QStringLiteral("Quiz Categories") << 190.0 << 1 << false;
        QTest::newRow("wraps") << QStringLiteral("Quiz Categories of Every Kind") << 230.0 << 2 << false;
        QTest::newRow("one long word") << QStringLiteral("Entertainment") << 90.0 << 1 << false;
        QTest::newRow("trailing spaces") << QStringLiteral("Music   ") << 300.0 << 1 << true;
    }
    void aFittingTitleShrinksThenWrapsAndNeverOverflows()
    {
        QFETCH(QString, text);
        QFETCH(qreal, width);
        QFETCH(int, lines);
        QFETCH(bool, designed);
        UiHarness ui;
        ui.show(new BlankController);
        QQuickItem* title = createView(ui, "FittingText { designSize: 28; font.bold: true; width: "
                                               + QByteArray::number(width) + " }");
        // Given after the title is made: a new text is measured again.
        title->setProperty("text", text);
        const int size = title->property("font").value<QFont>().pixelSize();
        QCOMPARE(size == 28, designed);
        QCOMPARE(title->property("lineCount").toInt(), lines);
        QVERIFY2(title->property("contentWidth").toReal() <= width,
                 qPrintable(QStringLiteral("%1 px wide at %2 px").arg(title->property("contentWidth").toReal()).arg(size)));
        // A fifth off 28 leaves 22.4, hence the whole pixel limit of 22. A single word has no
        // place to wrap and may go lower, so it is exempt. Trimming keeps trailing spaces from
        // counting as a place to wrap.
        if (lines > 1 || text.trimmed().contains(u' '))
            QVERIFY2(size >= 22, qPrintable(QString::number(size))); // a fifth at most, then it wraps

        // The trailing spaces' width scales with the drawn size.
        QFont font = title->property("font").value<QFont>();
        font.setPixelSize(28);
        const qsizetype spaces = text.size() - text.trimmed().size();
        // Measured at 28 and then scaled: three spaces 24 wide at 28 would be about 18.9 at 22.
        // The product is formed before the division, so size / 28 is never cut to a whole number.
        const qreal spaceWidth = QFontMetricsF(font).horizontalAdvance(QString(spaces, u' ')) * size / 28;
        // An absolute tolerance also works for the rows without trailing spaces, where the
        // expected width is zero.
        QVERIFY(qAbs(title->property("trailingSpaceWidth").toReal() - spaceWidth) < 0.5);
    }
};

// The classes with Q_OBJECT are declared in a .cpp file, so the moc output has to be included at
// its end.
QTEST_MAIN(TestSharedViews)
#include "tst_sharedviews.moc"
