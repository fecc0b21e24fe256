/*
 * Opens the statistics screen in a test window and compares what it shows with records written
 * just before. A test fills the shared player or daily records, builds a UiHarness, opens the
 * screen through a menu, then reads item properties, the accessibility tree or grabbed pixels. The
 * records, the theme and the device idiom are shared by the whole process, so each test resets or
 * sets what it depends on before the screen is built, and cleanup() puts theme and idiom back.
 */
#include "AccessibilityTree.h"
#include "CategoryMenuViewController.h"
#include "DailyChallenge.h"
#include "DailyRecords.h"
#include "UserDefaults.h"
#include "Device.h"
#include "FakeAds.h"
#include "NavigationController.h"
#include "PlayerRecords.h"
#include "QuizModeViewController.h"
#include "SharedGame.h"
#include "StatisticsViewController.h"
#include "Theme.h"
#include "UiHarness.h"

#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML plugins have to be named in the executable; otherwise the linker may drop
// them and their QML types cannot be loaded.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

// Category keys as the records use them. The screen's blocks carry the same keys in their object
// names, as in statistics_science.
const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");

// A missing item gives a marker text instead of a null dereference, so the failed comparison names
// the item that was not found.
QString textOf(UiHarness& ui, QQuickItem* under, const char* name)
{
    QQuickItem* item = ui.find(QString::fromLatin1(name), under);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The values of a block's figures, in their order.
QStringList tileValues(UiHarness& ui, QQuickItem* block)
{
    QStringList values;
    // Callers compare whole lists, so both the order of the tiles and their number are checked.
    for (QQuickItem* value : ui.findAll(QStringLiteral("tileValue"), block))
        values.append(value->property("text").toString());
    return values;
}

// Science: four answers (three right), Survival rounds scoring 3, 5, 2, 7, 4 and 25
// Rapid Fire rounds scoring 10 to 250. History: nothing yet.
void recordSomeRounds()
{
    PlayerRecords& records = PlayerRecords::shared();
    // The store outlives each test function; without the reset, rounds recorded by an earlier test
    // or data row would add to these counts.
    records.reset();
    // Questions 1 to 3 are right and 4 is wrong: 3 of 4, shown as 75%. The four different ids make
    // up the 4 in "4/10".
    for (qint64 id = 1; id <= 4; ++id)
        records.recordAnswer(science, QuizMode::normal, id, id != 4, 1000 * id);
    // The best score, 7, is neither the first nor the last, so a screen that took either of those
    // for the best would fail. The uneven order also shows whether the chart keeps the order of
    // play.
    for (const qint64 run : {3, 5, 2, 7, 4})
        records.recordRound(science, QuizMode::survival, run);
    // Five rounds more than a chart shows, so the scores 10 to 50 must drop out. With the five
    // Survival rounds this makes the 30 rounds of the totals.
    for (qint64 round = 1; round <= 25; ++round)
        records.recordRound(science, QuizMode::rapidFire, 10 * round);
}

// The runs of bar-coloured pixels along one row just over the chart's baseline.
int barsDrawn(UiHarness& ui, QQuickItem* bars, const QColor& ink)
{
    // Scene coordinates are used directly as image coordinates, which holds at a device pixel
    // ratio of 1. The bars must also lie inside the window, since nothing outside it is grabbed.
    const QImage image = ui.quickWindow()->grabWindow();
    const QRectF area = bars->mapRectToScene(bars->boundingRect());
    // Bars grow up from the baseline, so a row this low crosses even a short one, while a higher
    // row would miss the low scores.
    const int y = int(area.bottom()) - 2;
    int runs = 0;
    bool inside = false;
    for (int x = int(area.left()); x < int(area.right()); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // The sum of the three channel differences, which leaves room for small rendering
        // differences: 10 off in each channel gives 30 and still counts as ink, 20 off in each
        // gives 60 and does not.
        const int distance = qAbs(pixel.red() - ink.red()) + qAbs(pixel.green() - ink.green())
                             + qAbs(pixel.blue() - ink.blue());
        const bool bar = distance < 60;
        // Adds one only on the step from background into ink, so a bar counts once however wide it
        // is. Ink, ink, gap, ink gives 2; bars that touched would count as one.
        runs += bar && !inside;
        inside = bar;
    }
    return runs;
}

} // namespace

// The statistics screen: reached from the mode picker and the category menu,
// by a tap or the keyboard; its figures, charts and names as read from the
// player's records.
class TestStatistics : public QObject
{
    Q_OBJECT

    StatisticsViewController* openFromMenu(UiHarness& ui)
    {
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        menu->openStatistics();
        // On failure QVERIFY expands to a return without a value, which does not compile in a
        // function returning a pointer. The lambda takes that return, so a failure is recorded but
        // this function runs on.
        [&] { QVERIFY(ui.settle()); }();
        // The screen is presented inside a navigation controller, so it is found as that
        // controller's root. If nothing was presented, or something else was, the casts give null
        // and the caller's QVERIFY stops the test.
        auto* navigation = qobject_cast<NavigationController*>(menu->presentedViewController());
        return navigation ? qobject_cast<StatisticsViewController*>(navigation->rootViewController()) : nullptr;
    }

    // Looks for an exact match among the names a screen reader is offered. On a miss the whole
    // tree is logged, because the caller's QVERIFY alone would report no more than false.
    static bool shownByScreenReader(UiHarness& ui, const QString& name)
    {
        for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow()))
            if (entry.object->text(QAccessible::Name) == name)
                return true;
        qWarning("not found: %s\n%s", qPrintable(name), qPrintable(AccessibilityTree::dump(ui.quickWindow())));
        return false;
    }

    // Presses Tab until `target` has the focus, at most `limit` times.
    bool tabTo(UiHarness& ui, QQuickItem* target, int limit = 20)
    {
        for (int i = 0; i < limit; ++i) {
            // The key comes before the check, so a target that already has the focus does not
            // count until Tab brings the focus to it again. The limit ends the loop when the focus
            // never gets there.
            ui.key(Qt::Key_Tab);
            if (ui.quickWindow()->activeFocusItem() == target)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        prepareSharedGame();
        // cleanup() first runs after the first test, so the starting appearance has to be set
        // here.
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }
    // Runs after every test function and data row, failed ones included, so a dark or tablet row
    // does not change the next one.
    void cleanup()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }

    // The Daily Challenge's block: streak and best, and five weeks of days,
    // each played (its right answers), missed or today's.
    void theDailyCalendarShowsFiveWeeks()
    {
        // A fixed day just after New Year, so the five weeks cross both a month's and a year's
        // end.
        const QDate today(2027, 1, 2);
        // setClock() hands back the clock it replaces, which is put back at the end of the test.
        const auto saved = DailyChallenge::setClock([today] { return today; });
        UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
        DailyRecords& daily = DailyRecords::shared();
        // 29, 30 and 31 December and 1 January played; 27 December too, then missed the 28th.
        for (const QDate date : {QDate(2026, 12, 27), QDate(2026, 12, 29), QDate(2026, 12, 30), QDate(2026, 12, 31),
                                 QDate(2027, 1, 1)}) {
            QVERIFY(daily.start(date, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
            // The last digit of the date is the number of right answers: 7 on the 27th, 9 on the
            // 29th, 0 on the 30th, 1 on the 31st and 1 on 1 January. All ten questions are marked,
            // so even the day with none right is a played one.
            for (int i = 0; i < 10; ++i)
                daily.mark(date, i < date.day() % 10 ? DailyAttempt::Mark::right : DailyAttempt::Mark::wrong);
        }
        UiHarness ui;
        QVERIFY(openFromMenu(ui));
        QQuickItem* block = ui.findVisible(QStringLiteral("dailyStatistics"));
        QVERIFY(block);
        // The streak is 29, 30 and 31 December and 1 January. The 30th counts though nothing was
        // right, today does not break the streak while it is still open, and the missed 28th cuts
        // off the 27th.
        QCOMPARE(textOf(ui, block, "dailyStreakText"), QStringLiteral("Streak 4 · Best 4"));
        QCOMPARE(ui.findAll(QStringLiteral("dayNumber"), block).size(), 35);
        const auto day = [&](const char* date) { return ui.find(QStringLiteral("day_") + QLatin1String(date), block); };
        // Counted with today: 2 days of November, 31 of December and 2 of January make 35, so 29
        // November is the first day shown.
        QVERIFY(day("2026-11-29") && !day("2026-11-28")); // five weeks back, no more
        QCOMPARE(textOf(ui, day("2026-12-31"), "dayNumber"), QStringLiteral("31"));
        QCOMPARE(textOf(ui, day("2026-12-31"), "dayScore"), QStringLiteral("1"));
        QCOMPARE(textOf(ui, day("2026-12-29"), "dayScore"), QStringLiteral("9"));
        // A missed day shows a dash, while today, not played yet, shows an empty text. An absent
        // item would give the marker of textOf(), so the empty text proves the item is there.
        QCOMPARE(textOf(ui, day("2026-12-28"), "dayScore"), QStringLiteral("–"));
        QCOMPARE(textOf(ui, day("2027-01-02"), "dayScore"), QString());
        QCOMPARE(day("2026-12-28")->property("played").toBool(), false);
        QCOMPARE(day("2026-12-29")->property("played").toBool(), true);
        QVERIFY(shownByScreenReader(ui, QStringLiteral("Tuesday, December 29: 9 of 10 right")));
        QVERIFY(shownByScreenReader(ui, QStringLiteral("Monday, December 28: missed")));
        QVERIFY(shownByScreenReader(ui, QStringLiteral("Saturday, January 2: today, waiting")));
        // Five counts every played day in the window, including the 27th, which is outside the
        // streak.
        QVERIFY(shownByScreenReader(ui, QStringLiteral("Daily Challenge: streak 4, best 4, 5 of the last 35 days played")));
        // Later tests open the same screen and must find neither these days nor the fixed date.
        UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
        DailyChallenge::setClock(saved);
    }

    void accuracyIsRoundedToTheNearestPercent_data()
    {
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("answered");
        QTest::addColumn<QString>("shown");
        // With nothing answered there is no ratio to compute: the text is a dash, which keeps it
        // apart from the 0% of the next row.
        QTest::newRow("nothing answered") << qint64(0) << qint64(0) << QStringLiteral("—");
        QTest::newRow("none right") << qint64(0) << qint64(7) << QStringLiteral("0%");
        QTest::newRow("three of four") << qint64(3) << qint64(4) << QStringLiteral("75%");
        QTest::newRow("a third, down") << qint64(1) << qint64(3) << QStringLiteral("33%");
        QTest::newRow("two thirds, up") << qint64(2) << qint64(3) << QStringLiteral("67%");
        // 1 of 8 is 12.5%, exactly half way, and must go up to 13.
        QTest::newRow("a half percent, up") << qint64(1) << qint64(8) << QStringLiteral("13%");
        QTest::newRow("all") << qint64(5) << qint64(5) << QStringLiteral("100%");
        // The count is beyond 32 bits, so this row fails if the percentage is worked out in int.
        QTest::newRow("huge counts") << qint64(1) << qint64(3'000'000'000'000LL) << QStringLiteral("0%");
    }
    void accuracyIsRoundedToTheNearestPercent()
    {
        QFETCH(qint64, right);
        QFETCH(qint64, answered);
        QFETCH(QString, shown);
        QCOMPARE(StatisticsViewController::accuracyText(right, answered), shown);
    }

    void anEmptyStoreShowsTheEmptyState()
    {
        PlayerRecords::shared().reset();
        UiHarness ui;
        auto* statistics = openFromMenu(ui);
        QVERIFY(statistics);
        // Both sides are checked: what the controller reports here and what the view shows below.
        QVERIFY(!statistics->hasRecords());
        QQuickItem* empty = ui.findVisible(QStringLiteral("emptyState"));
        QVERIFY(empty);
        QCOMPARE(textOf(ui, empty, "emptyTitle"), QStringLiteral("No games yet"));
        QVERIFY(textOf(ui, empty, "emptyMessage").startsWith(QStringLiteral("Play a round")));
        // No totals, no blocks, no chart: nothing to draw an empty chart with.
        QVERIFY(!ui.findVisible(QStringLiteral("statisticsTotals")));
        QVERIFY(!ui.findVisible(QStringLiteral("categoryGrid")));
        QVERIFY(!ui.findVisible(QStringLiteral("chartBars")));
        QVERIFY(AccessibilityTree::find(ui.quickWindow(), QAccessible::Heading, QStringLiteral("No games yet")));
    }

    void theFiguresAreTheRecordsOfEachCategory()
    {
        recordSomeRounds();
        // Tall enough to lay out the totals and both category blocks without scrolling.
        UiHarness ui(QSize(393, 2400));
        QVERIFY(openFromMenu(ui));
        QVERIFY(!ui.findVisible(QStringLiteral("emptyState")));

        // The menu's order: by key.
        QQuickItem* historyBlock = ui.findVisible(QStringLiteral("statistics_history"));
        QQuickItem* scienceBlock = ui.findVisible(QStringLiteral("statistics_science"));
        QVERIFY(historyBlock && scienceBlock);
        QVERIFY(historyBlock->y() < scienceBlock->y());
        QCOMPARE(textOf(ui, scienceBlock, "blockTitle"), QStringLiteral("Science & Technology"));
        // The tiles are accuracy, questions answered, best Survival score and best Rapid Fire
        // score. Science has ten questions, four of them answered.
        QCOMPARE(tileValues(ui, scienceBlock), (QStringList{QStringLiteral("75%"), QStringLiteral("4/10"),
                                                          QStringLiteral("7"), QStringLiteral("250")}));
        // A dash stands for a figure with nothing behind it, while the answered count is a real 0
        // of 3.
        QCOMPARE(tileValues(ui, historyBlock), (QStringList{QStringLiteral("—"), QStringLiteral("0/3"),
                                                          QStringLiteral("—"), QStringLiteral("—")}));
        QQuickItem* totals = ui.findVisible(QStringLiteral("statisticsTotals"));
        // The totals have one tile more, the rounds played: 5 Survival and 25 Rapid Fire make 30.
        // The questions are 10 and 3, so 4 of 13 are answered.
        QCOMPARE(tileValues(ui, totals), (QStringList{QStringLiteral("75%"), QStringLiteral("4/13"), QStringLiteral("30"),
                                                    QStringLiteral("7"), QStringLiteral("250")}));

        // A screen reader reads every figure in the block's name.
        QQuickWindow* quick = ui.quickWindow();
        QVERIFY(AccessibilityTree::find(quick, QAccessible::Grouping,
                                        QStringLiteral("Science & Technology: accuracy 75 percent, 4 of 10 answered in any mode, "
                                                       "best Survival score 7, best Rapid Fire score 250")));
        QVERIFY(AccessibilityTree::find(quick, QAccessible::Grouping,
                                        QStringLiteral("History: no answers yet, 0 of 3 answered in any mode, no Survival round yet, "
                                                       "no Rapid Fire round yet")));
        QVERIFY(AccessibilityTree::find(quick, QAccessible::Grouping,
                                        QStringLiteral("All categories: accuracy 75 percent, 4 of 13 answered in any mode, 30 rounds "
                                                       "played, best Survival score 7, best Rapid Fire score 250")));
    }

    // One bar per round, the last 20 only, in the category's colour at 3:1
    // at least against the block, in both appearances.
    void eachChartHasOneBarPerRecentRound_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void eachChartHasOneBarPerRecentRound()
    {
        QFETCH(bool, dark);
        // Set before the window is built and before the ink is worked out below, since both depend
        // on the theme's colours.
        Theme::instance()->setAppearance(dark ? Theme::Appearance::dark : Theme::Appearance::light);
        recordSomeRounds();
        UiHarness ui(QSize(393, 2400));
        QVERIFY(openFromMenu(ui));
        QQuickItem* scienceBlock = ui.findVisible(QStringLiteral("statistics_science"));
        QVERIFY(scienceBlock);
        QQuickItem* survival = ui.find(QStringLiteral("chart_survival"), scienceBlock);
        QQuickItem* rapidFire = ui.find(QStringLiteral("chart_rapidFire"), scienceBlock);
        QQuickItem* classic = ui.find(QStringLiteral("chart_normal"), scienceBlock);
        QVERIFY(survival && rapidFire && classic);

        // The same function that gives the chart its colour gives the expected one. The blue
        // passed in has to be the Science category's colour, or barsDrawn() finds no matching
        // pixel.
        const QColor ink = StatisticsViewController::chartInk(QColor::fromRgbF(0.2f, 0.6f, 1.0f),
                                                              Theme::instance()->secondarySystemBackground());
        // Checked apart from the bars: counting pixels would pass with any ink chartInk()
        // returned, however faint.
        QVERIFY(Theme::contrastRatio(ink, Theme::instance()->secondarySystemBackground()) >= 3.0);
        QCOMPARE(barsDrawn(ui, ui.find(QStringLiteral("chartBars"), survival), ink), 5);
        QCOMPARE(barsDrawn(ui, ui.find(QStringLiteral("chartBars"), rapidFire), ink), 20);
        // No Classic round yet: a line that says so, no chart.
        QVERIFY(!ui.find(QStringLiteral("chartPlot"), classic)->isVisible());
        QCOMPARE(textOf(ui, classic, "chartDetail"), QStringLiteral("No rounds yet"));
        QCOMPARE(textOf(ui, survival, "chartDetail"), QStringLiteral("5 rounds · best 7"));
        // The text counts all 25 rounds, although only the last 20 have a bar.
        QCOMPARE(textOf(ui, rapidFire, "chartDetail"), QStringLiteral("25 rounds · best 250"));

        // Beside the bars, their scale: the highest of them at the top line
        // (the tallest bar reaches it), 0 at the baseline.
        for (const auto& [chartItem, top] : {std::pair{survival, QStringLiteral("7")}, std::pair{rapidFire, QStringLiteral("250")}}) {
            QQuickItem* plot = ui.find(QStringLiteral("chartPlot"), chartItem);
            QQuickItem* axisTop = ui.find(QStringLiteral("chartAxisTop"), chartItem);
            QQuickItem* axisZero = ui.find(QStringLiteral("chartAxisZero"), chartItem);
            QVERIFY(axisTop && axisTop->isVisible() && axisZero && axisZero->isVisible());
            QCOMPARE(axisTop->property("text").toString(), top);
            QCOMPARE(axisZero->property("text").toString(), QStringLiteral("0"));
            const QRectF plotRect = plot->mapRectToScene(plot->boundingRect());
            // Only the left edge of this rectangle is used, so a unit square at the item's origin
            // is enough.
            const QRectF barsRect = ui.find(QStringLiteral("chartBars"), chartItem)->mapRectToScene(QRectF(0, 0, 1, 1));
            // Each label is centred on its line, so half of it reaches beyond the plot. The checks
            // below make sure that it still ends left of the bars and stays inside the chart item,
            // where a neighbour cannot overlap it.
            QCOMPARE(axisTop->mapRectToScene(axisTop->boundingRect()).center().y(), plotRect.top());
            QCOMPARE(axisZero->mapRectToScene(axisZero->boundingRect()).center().y(), plotRect.bottom());
            QVERIFY(axisTop->mapRectToScene(axisTop->boundingRect()).right() < barsRect.left());
            QVERIFY(chartItem->mapRectToScene(chartItem->boundingRect()).contains(axisTop->mapRectToScene(axisTop->boundingRect())));
            QVERIFY(chartItem->mapRectToScene(chartItem->boundingRect()).contains(axisZero->mapRectToScene(axisZero->boundingRect())));
        }

        // The chart reads its scores, oldest first.
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(survival);
        QVERIFY(chart);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Survival scores"));
        QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Last 5 Survival rounds: 3, 5, 2, 7, 4"));
        QStringList lastTwenty;
        // Rounds 6 to 25 remain, with scores 60, 70 and so on up to 250: twenty values.
        for (int score = 60; score <= 250; score += 10)
            lastTwenty.append(QString::number(score));
        // Asks the static function for the chart's data directly, so the cut to 20 rounds is
        // tested without going through the item.
        const QVariantMap rapid = StatisticsViewController::chart(
            QuizMode::rapidFire, PlayerRecords::shared().modeRecord(science, QuizMode::rapidFire));
        QCOMPARE(rapid.value(QStringLiteral("accessibleDescription")).toString(),
                 QStringLiteral("Last 20 Rapid Fire rounds: ") + lastTwenty.join(QStringLiteral(", ")));
    }

    void bothEntriesOpenTheScreen_data()
    {
        QTest::addColumn<bool>("fromPicker");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mode picker, tap") << true << false;
        QTest::newRow("mode picker, keyboard") << true << true;
        QTest::newRow("category menu, tap") << false << false;
        QTest::newRow("category menu, keyboard") << false << true;
    }
    void bothEntriesOpenTheScreen()
    {
        QFETCH(bool, fromPicker);
        QFETCH(bool, byKeyboard);
        recordSomeRounds();
        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        // The controller the statistics must be presented on: the menu itself, or the mode picker
        // lying over it.
        ViewController* presenter = menu;
        if (fromPicker) {
            presenter = new QuizModeViewController(science);
            menu->present(presenter, false);
        }
        QVERIFY(ui.settle());
        QQuickItem* button = ui.findVisible(QStringLiteral("statisticsButton"));
        QVERIFY(button);
        if (fromPicker && !byKeyboard) {
            // Below the modes: scrolled to, as a player would.
            QQuickItem* scroll = ui.findVisible(QStringLiteral("scrollView"));
            // Content height less view height is the furthest scroll position: 1000 in a view of
            // 852 gives 148. The lower bound of 0 covers content shorter than the view.
            scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
            // Lets events pending from the scrolling run before the button's position is used for
            // the tap.
            QCoreApplication::processEvents();
        }
        QCOMPARE(button->property("text").toString(), QStringLiteral("Statistics"));
        if (byKeyboard) {
            // The button is reached through the focus chain, so these rows also fail if Tab cannot
            // get to it.
            QVERIFY(tabTo(ui, button));
            ui.key(Qt::Key_Return);
        } else {
            ui.tap(button);
        }
        auto* navigation = qobject_cast<NavigationController*>(presenter->presentedViewController());
        QVERIFY(navigation);
        auto* statistics = qobject_cast<StatisticsViewController*>(navigation->rootViewController());
        QVERIFY(statistics);
        QCOMPARE(statistics->title(), QStringLiteral("Statistics"));
        QVERIFY(ui.settle());
        // The top controller is the navigation controller, not the statistics inside it.
        QCOMPARE(ui.window().topViewController(), navigation);
        QVERIFY(ui.findVisible(QStringLiteral("statistics_science")));

        // Closed by Escape, or by its Close button.
        if (byKeyboard)
            ui.key(Qt::Key_Escape);
        else
            ui.tap(ui.findVisible(QStringLiteral("leftBarButton")));
        // Closing has to finish first; until then the presenter may still hold the controller
        // being dismissed.
        QVERIFY(ui.settle());
        QVERIFY(!presenter->presentedViewController());
        // Only the statistics went away: opened from the picker, they return to the picker and not
        // to the menu below.
        QCOMPARE(ui.window().topViewController(), presenter);
    }

    // Tab reaches the totals and every category in turn, each scrolled into view.
    void tabReachesEveryBlockInView()
    {
        recordSomeRounds();
        // Too small for all the blocks at once, so the focus has to bring the scroll view along.
        UiHarness ui(QSize(320, 480));
        QVERIFY(openFromMenu(ui));
        auto* scroll = qobject_cast<QQuickItem*>(ui.findVisible(QStringLiteral("scrollView")));
        QVERIFY(scroll);
        for (const char* name : {"statisticsTotals", "statistics_history", "statistics_science"}) {
            QQuickItem* block = ui.findVisible(QString::fromLatin1(name));
            // The focus stays where the previous turn left it, so at most four Tabs may lie
            // between one block and the next, in this order.
            QVERIFY2(tabTo(ui, block, 4), name);
            QTRY_VERIFY(block->property("activeFocus").toBool());
            const QRectF shown = block->mapRectToItem(scroll, block->boundingRect());
            // Only the top edge is checked, as a block may be taller than this view. One pixel
            // above the view is allowed for rounding.
            QVERIFY2(shown.top() >= -1 && shown.top() < scroll->height(), name);
            QVERIFY(ui.find(QStringLiteral("focusRing"), block)->isVisible());
        }
    }

    // One column on a phone; side by side on a wide window.
    void wideWindowsShowAGrid_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("320x480") << QSize(320, 480) << false << false;
        QTest::newRow("phone") << QSize(393, 852) << false << false;
        QTest::newRow("tablet landscape") << QSize(1180, 820) << true << true;
        QTest::newRow("1920x1200") << QSize(1920, 1200) << true << true;
    }
    void wideWindowsShowAGrid()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        QFETCH(bool, sideBySide);
        recordSomeRounds();
        // Set before the window is built, so that the first layout already uses it.
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(size);
        QVERIFY(openFromMenu(ui));
        QQuickItem* historyBlock = ui.findVisible(QStringLiteral("statistics_history"));
        QQuickItem* scienceBlock = ui.findVisible(QStringLiteral("statistics_science"));
        QVERIFY(historyBlock && scienceBlock);
        // Equal tops mean one row. Together with the next line this tells a grid, with history on
        // the left, from a single column, where both blocks start at the same x.
        QCOMPARE(historyBlock->y() == scienceBlock->y(), sideBySide);
        QCOMPARE(historyBlock->x() < scienceBlock->x(), sideBySide);
        // In either layout the block must end inside the window, with nothing cut off at the
        // right.
        QVERIFY(scienceBlock->x() + scienceBlock->width() <= size.width());
    }
};

// Starts a GUI application, which the windows need. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
