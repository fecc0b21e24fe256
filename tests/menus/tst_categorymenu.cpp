/*
 * Drives the category menu in a real Quick window and checks its cards, the screens they open,
 * keyboard order and layout at several window sizes. initTestCase prepares one shared game for the
 * whole run, and each UI test then shows a new menu in its own UiHarness and reads items by object
 * name. Cards are picked by their place in the sorted list: 0 is "Science", 1 "history", 2 "pop
 * culture" and 3 "science". Progress changed by one test stays for those after it, so the order of
 * the slots matters.
 */
#include "CategoryDetails.h"
#include "CategoryMenuViewController.h"
#include "Device.h"
#include "FakeAds.h"
#include "LogCapture.h"
#include "NavigationController.h"
#include "SettingsViewController.h"
#include "QuizModeViewController.h"
#include "SharedGame.h"
#include "Theme.h"
#include "UiHarness.h"

#include <QtQml/qqmlextensionplugin.h>

// The macro refers to a statically linked QML plugin, so that the linker keeps it and the engine
// can find its types. It must stand at file scope, outside the namespace below.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// Searches the visual children depth first and returns the first match, or null. The item itself
// is not tested, and it must not be null. Searching inside one card matters because the cards use
// the same names for their parts.
QQuickItem* childOf(QQuickItem* item, const char* name)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == QLatin1String(name))
            return child;
        if (QQuickItem* found = childOf(child, name))
            return found;
    }
    return nullptr;
}

// A missing part yields a text such as "<missing cardScore>", so the comparison fails and names
// the part instead of the test crashing on a null item.
QString textOf(QQuickItem* card, const char* name)
{
    auto* item = childOf(card, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}
} // namespace

// Qt Test runs the slots in the order they are declared. The test that adds points therefore
// leaves "science" at 50 for the later ones, and the one that resets must stay last.
class TestCategoryMenu : public QObject
{
    Q_OBJECT

    QList<QQuickItem*> cardsOf(UiHarness& ui)
    {
        // Takes direct children only, in the order the stack holds them. The name prefix leaves
        // out any other child of the stack. The list holds plain pointers, so it has to be fetched
        // again once the menu has rebuilt its cards.
        QList<QQuickItem*> cards;
        auto* stack = ui.find(QStringLiteral("categoryStackView"));
        for (QQuickItem* child : stack->childItems())
            if (child->objectName().startsWith(QStringLiteral("category_")))
                cards.append(child);
        return cards;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // "science" and "Science" are separate keys with separate progress. "history" has no entry
        // here and still gets a card, so the menu does not depend on stored progress to list a
        // category.
        prepareSharedGame(
            // Id 99 is left from an older bank: the card does not count it.
            R"({"science":{"currentQuestionIndex":3,"score":40,"totalQuestions":10,"attemptedQuestions":[1,2,3,99]},)"
            R"("pop culture":{"currentQuestionIndex":0,"score":0,"totalQuestions":50,"attemptedQuestions":[1,2,3,4,5,6,7,8,9,10,11,12]},)"
            R"("Science":{"currentQuestionIndex":0,"score":0,"totalQuestions":0,"attemptedQuestions":[]}})");
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }

    void cardsAreSortedByKeyWithTheTableOrItsFallback()
    {
        UiHarness ui;
        ui.show(new CategoryMenuViewController);
        QCOMPARE(ui.find(QStringLiteral("titleLabel"))->property("text").toString(),
                 QStringLiteral("Quiz Categories"));
        const QList<QQuickItem*> cards = cardsOf(ui);
        QCOMPARE(cards.size(), 4);
        QStringList titles;
        for (QQuickItem* card : cards)
            titles.append(textOf(card, "cardTitle"));
        // Character codes: "Science" < "history" < "pop culture" < "science".
        QCOMPARE(titles, QStringList({QStringLiteral("Science & Technology"), QStringLiteral("History"),
                                      QStringLiteral("Pop Culture"), QStringLiteral("Science & Technology")}));
        // The object name uses the key in lower case, so the first and the last card are both
        // "category_science". Only the index tells them apart, which is why the tests do not look
        // cards up by name.
        QCOMPARE(cards.at(0)->objectName(), QStringLiteral("category_science"));
        QCOMPARE(cards.at(2)->objectName(), QStringLiteral("category_pop culture"));

        QQuickItem* popCulture = cards.at(2);
        QCOMPARE(textOf(popCulture, "cardDescription"), QStringLiteral("Test your knowledge"));
        QCOMPARE(childOf(popCulture, "cardIcon")->property("name").toString(),
                 QStringLiteral("questionmark.circle.fill"));
        QCOMPARE(textOf(popCulture, "cardScore"), QStringLiteral("Score: 0"));
        QCOMPARE(textOf(popCulture, "cardProgress"), QStringLiteral("12/50"));
        auto* track = childOf(popCulture, "progressTrack");
        auto* fill = childOf(popCulture, "progressFill");
        // 12 of 50 is 0.24. The fraction has passed through a float, so the ratio is narrowed to
        // float too; compared as doubles the two would differ by more than QCOMPARE allows.
        QCOMPARE(static_cast<float>(fill->width() / track->width()), 0.24f); // a single-precision fraction

        // A key outside the table gets its own words as title, a question mark as icon and a
        // gradient of two system greys.
        const CategoryDetails fallback = categoryDetails(QStringLiteral("pop culture"));
        QCOMPARE(fallback.gradient, (QList<QColor>{Theme::instance()->systemGray(), Theme::instance()->systemGray2()}));

        QQuickItem* science = cards.at(3);
        QCOMPARE(textOf(science, "cardScore"), QStringLiteral("Score: 40"));
        QCOMPARE(textOf(science, "cardProgress"), QStringLiteral("3/10"));
        // A category without questions shows 0/0 and an empty bar.
        QCOMPARE(textOf(cards.at(0), "cardProgress"), QStringLiteral("0/0"));
        // Zero questions must not reach a division: 0/0 would make the width NaN, and the
        // comparison with 0.0 would fail.
        QCOMPARE(childOf(cards.at(0), "progressFill")->width(), 0.0);
    }

    void theTableDecoratesKeysOfAnyCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("science") << "science" << "Science & Technology" << "atom";
        QTest::newRow("upper case") << "HISTORY" << "History" << "book.closed.fill";
        QTest::newRow("general") << "general" << "General Knowledge" << "globe";
        // Each word is capitalised and the rest of it lowered, so "pop CULTURE" becomes "Pop
        // Culture" and not "Pop CULTURE".
        QTest::newRow("unknown, two words") << "pop CULTURE" << "Pop Culture" << "questionmark.circle.fill";
    }
    void theTableDecoratesKeysOfAnyCase()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        const CategoryDetails details = categoryDetails(key);
        QCOMPARE(details.title, title);
        QCOMPARE(details.icon, icon);
    }

    void aTapOpensTheModePickerWithTheKeyAsStored()
    {
        FakeAds ads; // the picker's banner request stays unanswered: no ad line
        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        // Capture starts after the menu is shown, so the exact comparison below sees only what the
        // tap logs.
        LogCapture log;
        ui.tap(cardsOf(ui).at(0));
        QCOMPARE(log.lines(), QStringList{QStringLiteral("Debug - Selected category: Science")});
        // The picker is already presented when the tap returns. Only the check for the top
        // controller has to wait until the transition has settled.
        auto* picker = qobject_cast<QuizModeViewController*>(menu->presentedViewController());
        QVERIFY(picker);
        // The capital survives although the card's object name is in lower case. Passing the
        // lowered key on would open the other category, "science".
        QCOMPARE(picker->category(), QStringLiteral("Science"));
        QCOMPARE(picker->modalPresentationStyle(), ViewController::PresentationStyle::fullScreen);
        QVERIFY(ui.settle());
        QCOMPARE(ui.window().topViewController(), picker);
    }

    void cardsAreRebuiltWhenTheMenuAppearsAgain()
    {
        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        // Called directly with the card's index in the sorted list, in place of a tap on it.
        menu->categoryTapped(3); // science
        QVERIFY(ui.settle());

        QuestionManager& manager = QuestionManager::shared();
        // The category is set first because markQuestionAsAttempted takes no question id and works
        // on the current one. The stored index of 3 makes that a question outside the attempted 1,
        // 2 and 3, so the count can rise.
        manager.setCategory(QStringLiteral("science"), QuizMode::normal);
        manager.updateScore(QStringLiteral("science"), 10, QuizMode::normal);
        manager.markQuestionAsAttempted(QStringLiteral("science"), QuizMode::normal);

        ui.tap(ui.findVisible(QStringLiteral("closeButton")));
        QVERIFY(ui.settle());
        QVERIFY(!menu->presentedViewController());
        // The cards are fetched anew, as those from before the picker may be gone. The score is 40
        // + 10 and the count 3 + 1, with id 99 still left out.
        QCOMPARE(textOf(cardsOf(ui).at(3), "cardScore"), QStringLiteral("Score: 50"));
        QCOMPARE(textOf(cardsOf(ui).at(3), "cardProgress"), QStringLiteral("4/10"));
    }

    void keyboardReachesAndOpensACard()
    {
        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        ui.key(Qt::Key_Tab); // the Daily Challenge's row and Play Together, above the cards
        QCOMPARE(ui.quickWindow()->activeFocusItem(), ui.find(QStringLiteral("dailyChallengeRow")));
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), ui.find(QStringLiteral("playTogetherRow")));
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), cardsOf(ui).at(0));
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), cardsOf(ui).at(1));
        // Return acts on the focused card, here the second, so the picker must receive "history".
        ui.key(Qt::Key_Return);
        auto* picker = qobject_cast<QuizModeViewController*>(menu->presentedViewController());
        QVERIFY(picker);
        QCOMPARE(picker->category(), QStringLiteral("history"));
        QVERIFY(ui.settle());
        ui.key(Qt::Key_Escape);
        QVERIFY(ui.settle());
        QVERIFY(!menu->presentedViewController());
    }

    // The menu's first frame waits only for the cards it shows; the others
    // follow at once after it, in their place and in the Tab order.
    void cardsBelowTheFirstScreenComeAfterTheFirstFrame()
    {
        UiHarness ui(QSize(320, 480));
        // The spy exists before the window is shown, so the first frame cannot pass unseen.
        QSignalSpy drawn(ui.quickWindow(), &QQuickWindow::frameSwapped);
        // The root is set and the window shown directly, and the test runs no event loop of its
        // own before it counts the cards. The count of 2 comes from 296 / 180 = 1.64, rounded up.
        ui.window().setRootViewController(new CategoryMenuViewController);
        ui.window().makeKeyAndVisible();
        // (480 less the Daily Challenge's row of 120 and Play Together's of 64) / (160 + 20), rounded up
        QCOMPARE(cardsOf(ui).size(), 2);

        QVERIFY(drawn.wait(5000));
        QTRY_COMPARE(cardsOf(ui).size(), 4);
        // Fetched only when all four are present. A list taken before the first frame would lack
        // the two late cards.
        const QList<QQuickItem*> cards = cardsOf(ui);
        QCOMPARE(cards.at(3)->objectName(), QStringLiteral("category_science"));
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), ui.find(QStringLiteral("dailyChallengeRow")));
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), ui.find(QStringLiteral("playTogetherRow")));
        for (QQuickItem* card : cards) {
            ui.key(Qt::Key_Tab);
            QCOMPARE(ui.quickWindow()->activeFocusItem(), card);
        }
        // Polled, since a late card can exist before the layout has given it its place under the
        // one above.
        QTRY_COMPARE(cards.at(3)->y(), cards.at(2)->y() + cards.at(2)->height() + 20);
        // Host a Party under the cards, then Statistics.
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), ui.find(QStringLiteral("hostPartyButton")));
        ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), ui.find(QStringLiteral("statisticsButton")));
    }

    void tabletTakesTheTabletSizes()
    {
        // The idiom is set before the harness is made, because both the screen size and the views
        // depend on it.
        Device::setIdiom(Device::Idiom::tablet);
        UiHarness ui(Device::screenSize());
        ui.show(new CategoryMenuViewController);
        // Put back before the first check. A failing QCOMPARE returns at once, and the idiom is
        // shared, so the tests that follow would otherwise run as on a tablet.
        Device::setIdiom(Device::Idiom::phone);
        auto* title = ui.find(QStringLiteral("titleLabel"));
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 36);
        QCOMPARE(title->y(), 20.0);
        QCOMPARE(ui.find(QStringLiteral("scrollView"))->y(), 20.0 + 50 + 40);
        QCOMPARE(ui.find(QStringLiteral("categoryStackView"))->property("spacing").toReal(), 40.0);
        // 200 tall, or as much taller as the score and the progress row
        // need to stay clear of each other and of the texts above.
        QQuickItem* card = cardsOf(ui).at(1);
        QVERIFY2(card->height() >= 200.0 && card->height() <= 210.0, qPrintable(QString::number(card->height())));
        QQuickItem* score = childOf(card, "cardScore");
        QQuickItem* progress = childOf(card, "cardProgress");
        // Both edges are mapped into the card, as the two texts need not have the same parent.
        // Half a point is allowed for rounding.
        QVERIFY(score->mapToItem(card, QPointF(0, score->height())).y() <= progress->mapToItem(card, QPointF(0, 0)).y() + 0.5);
        QCOMPARE(childOf(card, "cardIcon")->width(), 70.0);
        QCOMPARE(childOf(card, "cardTitle")->property("font").value<QFont>().pixelSize(), 35);
    }

    // From about 900 points wide the cards stand in columns, in reading
    // order; phone and tablet windows keep one column of full-width cards.
    void wideWindowsLayTheCardsInColumns_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << QSize(393, 852) << false << 1;
        QTest::newRow("phone landscape") << QSize(852, 393) << false << 1;
        QTest::newRow("tablet") << QSize(820, 1180) << true << 1;
        QTest::newRow("a 1000-point window") << QSize(1000, 700) << false << 2;
        QTest::newRow("maximized at 1920 x 1080") << QSize(1920, 1080) << false << 3;
    }
    void wideWindowsLayTheCardsInColumns()
    {
        QFETCH(QSize, windowSize);
        QFETCH(bool, tablet);
        QFETCH(int, columns);
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(windowSize);
        ui.show(new CategoryMenuViewController);
        Device::setIdiom(Device::Idiom::phone);
        QList<QQuickItem*> cards;
        // The cards below the first screen join it after the first frame and are laid out at the next.
        const auto laidOut = [&] {
            // A card that is not yet laid out is neither lower nor further right than the one
            // before it. The lambda returns false for that, and the caller polls until all four
            // have their places.
            cards = cardsOf(ui);
            if (cards.size() != 4)
                return false;
            for (int i = 1; i < cards.size(); ++i)
                if (cards.at(i)->y() <= cards.at(i - 1)->y() && cards.at(i)->x() <= cards.at(i - 1)->x())
                    return false;
            return true;
        };
        QTRY_VERIFY(laidOut());
        const qreal spacing = tablet ? 40 : 20;
        // The window less a margin of 20 on both sides and the gaps between columns, shared out:
        // 1000 wide gives (1000 - 40 - 20) / 2 = 470, and the 820-point tablet one column of 780.
        const qreal cellWidth = (windowSize.width() - 40 - spacing * (columns - 1)) / columns;
        QList<QRectF> boxes;
        for (QQuickItem* card : cards) {
            // Mapped to the scene so that the boxes can be compared with the window's edges and
            // with each other.
            const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            QCOMPARE(box.width(), cellWidth);
            QVERIFY(box.left() >= 20 && box.right() <= windowSize.width() - 20 + 0.5);
            for (const QRectF& other : std::as_const(boxes))
                QVERIFY(!box.intersects(other));
            boxes.append(box);
        }
        // Left to right, then down: the order Tab takes.
        for (int i = 1; i < boxes.size(); ++i) {
            // With three columns, cards 1 and 2 share the row of card 0, and card 3 starts a new
            // one. With one column the remainder is always 0, so every card must lie below the
            // last.
            const bool sameRow = i % columns != 0;
            if (sameRow) {
                QCOMPARE(boxes.at(i).top(), boxes.at(i - 1).top());
                QCOMPARE(boxes.at(i).height(), boxes.at(i - 1).height());
                QVERIFY(boxes.at(i).left() > boxes.at(i - 1).right());
            } else {
                QVERIFY(boxes.at(i).top() > boxes.at(i - 1).bottom());
            }
        }
    }

    // The settings open from the menu itself, as a sheet; a reset there
    // shows on the cards at once. (Last: the reset clears the shared progress.)
    void settingsOpenFromTheMenuAndAResetShowsOnTheCards()
    {
        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        QQuickItem* science = nullptr; // a card with points
        // At this point "science" is the card with points. The pointer is kept and read again
        // after the reset, so the reset has to update this card in place and not replace it.
        for (QQuickItem* card : cardsOf(ui))
            if (textOf(card, "cardScore") != u"Score: 0")
                science = card;
        QVERIFY(science);
        QQuickItem* button = ui.findVisible(QStringLiteral("settingsButton"));
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Settings"));
        // Beside the title, clear of it and of the Statistics button.
        QQuickItem* title = ui.findVisible(QStringLiteral("titleLabel"));
        const QRectF buttonBox = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        QVERIFY(!buttonBox.intersects(title->mapRectToScene(QRectF(0, 0, title->width(), title->height()))));
        ui.tap(button);
        QVERIFY(ui.settle());
        auto* navigation = qobject_cast<NavigationController*>(menu->presentedViewController());
        QVERIFY(navigation);
        QCOMPARE(navigation->modalPresentationStyle(), ViewController::PresentationStyle::formSheet);
        auto* settings = qobject_cast<SettingsViewController*>(navigation->rootViewController());
        QVERIFY(settings);
        // The first group starts at the top, under the bar.
        QQuickItem* content = ui.findVisible(QStringLiteral("settingsContent"));
        QCOMPARE(content->y(), 20.0);
        // Calls the reset directly, without the question the button asks first. The score is then
        // checked while the sheet is still open, before the menu can appear again.
        settings->eraseProgress();
        QTRY_COMPARE(textOf(science, "cardScore"), QStringLiteral("Score: 0"));
        ui.key(Qt::Key_Escape);
        QVERIFY(ui.settle());
        QVERIFY(!menu->presentedViewController());
    }
};

// Supplies the GUI application object that the Quick windows need.
QTEST_MAIN(TestCategoryMenu)
#include "tst_categorymenu.moc"
