/*
 * Presents the mode picker over the category menu and follows it into the screens it opens: a
 * round, the settings sheet and the Play Together setup. openPicker and openSettings bring a test
 * to its starting point, after which it taps, types or calls the controller and reads the result
 * from the items or from presentedViewController. Fakes stand in for ads, mail, store review and
 * links and record what was asked of them. The player records, the device idiom and the clipboard
 * are shared by the whole run, so tests clear or restore what they depend on.
 */
#include "AccessibilityTree.h"
#include "AlertController.h"
#include "CategoryDetails.h"
#include "CategoryMenuViewController.h"
#include "Device.h"
#include "FakeAds.h"
#include "FakeServices.h"
#include "NavigationController.h"
#include "PlayerRecords.h"
#include "QuestionsViewController.h"
#include "QuizModeViewController.h"
#include "TogetherSetupViewController.h"
#include "UserDefaults.h"
#include "SettingsViewController.h"
#include "SharedGame.h"
#include "Theme.h"
#include "UiHarness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

// The mode picker and the settings screen it opens.
class TestModePicker : public QObject
{
    Q_OBJECT

    // The menu with the picker presented over it for `category`.
    QuizModeViewController* openPicker(UiHarness& ui, const QString& category)
    {
        // The menu is shown first because the picker has to be presented from a controller. Making
        // the picker here, not by tapping a card, lets a test pass a key of its own choice, such
        // as "Science" or "History".
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        auto* picker = new QuizModeViewController(category);
        menu->present(picker, false);
        return picker;
    }

    // Scrolls the picker to its end, where Statistics and Settings are, as a player would.
    static void scrollToTheEnd(UiHarness& ui)
    {
        // The furthest scroll is the content height less the visible height: 900 in a view of 700
        // gives 200. Content that fits would give a negative number, which max turns into 0.
        QQuickItem* scroll = ui.findVisible(QStringLiteral("scrollView"));
        scroll->setProperty("contentY", std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height()));
        // Lets the scroll take effect before the caller works out where to tap.
        QCoreApplication::processEvents();
    }

    // Returns null when the tap presented no navigation controller, or one with another root, so
    // callers check the result before they use it. The settings sit inside a NavigationController,
    // which is what the picker actually presents.
    SettingsViewController* openSettings(UiHarness& ui, QuizModeViewController* picker)
    {
        scrollToTheEnd(ui);
        ui.tap(ui.findVisible(QStringLiteral("settingsButton")));
        // QVERIFY contains a plain return, which a function returning a pointer cannot hold, so it
        // is wrapped in a lambda without a result. A failure is recorded, but the function still
        // goes on to the next line.
        [&] { QVERIFY(ui.settle()); }();
        auto* navigation = qobject_cast<NavigationController*>(picker->presentedViewController());
        return navigation ? qobject_cast<SettingsViewController*>(navigation->rootViewController()) : nullptr;
    }

    // Reads only visible items. A hidden or missing one gives "<not shown>", which fails a text
    // comparison with a clear message instead of a null access.
    static QString shown(UiHarness& ui, const char* name)
    {
        QQuickItem* item = ui.findVisible(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<not shown>");
    }

private Q_SLOTS:
    void initTestCase() { prepareSharedGame(); }
    // Runs before every test and every data row. Mistakes are kept in the shared records, so
    // without the reset the review row of one test would count those of the test before.
    void init() { PlayerRecords::shared().reset(); }

    void rowsComeInModeOrder()
    {
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        // Play Together has a row of its own, mode_4, but is not a QuizMode and so is absent from
        // this list.
        QCOMPARE(picker->modes(), (QList<QuizMode>{QuizMode::normal, QuizMode::survival, QuizMode::rapidFire,
                                                   QuizMode::review}));
        QCOMPARE(ui.findVisible(QStringLiteral("titleLabel"))->property("text").toString(), QStringLiteral("Select Mode"));
        const QStringList titles = {QStringLiteral("Classic Mode"), QStringLiteral("Survival Mode"),
                                    QStringLiteral("Rapid Fire"), QStringLiteral("Review Mistakes")};
        const QStringList descriptions = {QStringLiteral("Answer questions at your own pace with lifelines"),
                                          QStringLiteral("Continue until you get a question wrong"),
                                          QStringLiteral("Answer as many questions as possible in 60 seconds"),
                                          QStringLiteral("No mistakes to review")};
        // The last colour is the grey of a disabled row: the records were just reset, so there is
        // nothing to review.
        const QList<QColor> colours = {QColor::fromRgbF(0.4f, 0.6f, 1.0f), QColor::fromRgbF(1.0f, 0.4f, 0.4f),
                                       QColor::fromRgbF(1.0f, 0.6f, 0.2f), QColor::fromRgbF(0.56f, 0.56f, 0.58f)};
        QQuickItem* previous = nullptr;
        // The tag is the position in modes() and also the number in the row's object name, so the
        // loop ties title, text and colour to that mode.
        for (int tag = 0; tag < 4; ++tag) {
            QQuickItem* row = ui.findVisible(QStringLiteral("mode_%1").arg(tag));
            QVERIFY(row);
            QCOMPARE(ui.find(QStringLiteral("modeTitle"), row)->property("text").toString(), titles.at(tag));
            QCOMPARE(ui.find(QStringLiteral("modeDescription"), row)->property("text").toString(), descriptions.at(tag));
            // The mode's hue, deepened where white text needs it.
            QCOMPARE(ui.find(QStringLiteral("modeBackground"), row)->property("color").value<QColor>(),
                     Theme::readableFill(colours.at(tag)));
            QVERIFY(row->height() >= 120);
            // Names alone would not show the order on screen. Each row has to lie lower than the
            // one before it.
            if (previous)
                QVERIFY(row->y() > previous->y());
            previous = row;
        }
    }

    // Under "Select Mode" the picker names the category as its card on the menu does.
    void thePickerNamesItsCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("windowSize");
        // The sizes cover a phone, a window too narrow for much text and one far wider than the
        // rows may grow. The keys cover a table entry, one written with a capital and one the
        // table does not have.
        QTest::newRow("science, phone") << QStringLiteral("science") << QStringLiteral("Science & Technology") << QSize(393, 852);
        QTest::newRow("history, 320 x 480") << QStringLiteral("History") << QStringLiteral("History") << QSize(320, 480);
        QTest::newRow("a key of the bank's own") << QStringLiteral("pop culture") << QStringLiteral("Pop Culture") << QSize(1920, 1080);
    }
    void thePickerNamesItsCategory()
    {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(QSize, windowSize);
        UiHarness ui(windowSize);
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        auto* picker = new QuizModeViewController(category);
        menu->present(picker, false);
        QVERIFY(ui.settle());
        QQuickItem* heading = ui.findVisible(QStringLiteral("titleLabel"));
        QQuickItem* label = ui.findVisible(QStringLiteral("categoryLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), title);
        // Compared with the same function that names the menu's cards, so the two screens cannot
        // drift apart.
        QCOMPARE(picker->categoryTitle(), categoryDetails(category).title);
        // Under the heading, over the first row, clear of the close button, inside the window.
        const QRectF labelBox = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        const QRectF headingBox = heading->mapRectToScene(QRectF(0, 0, heading->width(), heading->height()));
        QQuickItem* close = ui.findVisible(QStringLiteral("closeButton"));
        const QRectF closeBox = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
        QQuickItem* firstRow = ui.findVisible(QStringLiteral("mode_0"));
        QVERIFY(labelBox.top() >= headingBox.bottom());
        QVERIFY(firstRow->mapToScene(QPointF(0, 0)).y() >= labelBox.bottom());
        // The rows keep a readable width, centred.
        QCOMPARE(firstRow->width(), std::min(windowSize.width() - 40.0, 860.0));
        QCOMPARE(firstRow->mapToScene(QPointF(firstRow->width() / 2, 0)).x(), windowSize.width() / 2.0);
        QVERIFY(!labelBox.intersects(closeBox));
        QVERIFY(labelBox.left() >= 0 && labelBox.right() <= windowSize.width());
        // An empty label would pass the position checks, so its size is checked as well.
        QVERIFY(label->height() > 0 && label->property("implicitWidth").toReal() > 0);
        // A screen reader finds it too.
        QVERIFY2(AccessibilityTree::find(ui.quickWindow(), QAccessible::StaticText, title), "the category is not read out");
    }

    void aRowChoosesItsModeForTheCategoryAsReceived()
    {
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("Science"));
        // The spy is attached before the tap, since the signal comes during it.
        QSignalSpy chosen(picker, &QuizModeViewController::modeChosen);
        ui.tap(ui.findVisible(QStringLiteral("mode_1")));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<QuizMode>(), QuizMode::survival);
        QCOMPARE(picker->category(), QStringLiteral("Science"));
        // The play screen opens full screen over the picker, for the key as received.
        auto* play = qobject_cast<QuestionsViewController*>(picker->presentedViewController());
        QVERIFY(play);
        QCOMPARE(play->quizMode(), QuizMode::survival);
        // The category is optional on the play screen, so it is compared with an optional that
        // holds the text; an unset one would fail.
        QCOMPARE(play->selectedCategory(), std::optional<QString>(QStringLiteral("Science")));
        QCOMPARE(play->modalPresentationStyle(), ViewController::PresentationStyle::fullScreen);
        QVERIFY(ui.settle());
        QCOMPARE(ui.window().topViewController(), play);
    }

    void draggingOffARowOnlyReleasesIt()
    {
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        QSignalSpy chosen(picker, &QuizModeViewController::modeChosen);
        QQuickItem* row = ui.findVisible(QStringLiteral("mode_0"));
        // The mouse functions take window coordinates, so the centre of the row is mapped to the
        // scene first.
        const QPoint inside = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        QTest::mousePress(ui.quickWindow(), Qt::LeftButton, {}, inside);
        // The press is animated, so the scale is polled. Opacity is read straight after and has to
        // be at its end value by then.
        QTRY_COMPARE(row->scale(), 0.95);
        QCOMPARE(row->opacity(), 0.9);
        // The pointer leaves the row while the button is still down, and the release falls outside
        // it. The row must return to its resting look without counting that as a choice.
        QTest::mouseMove(ui.quickWindow(), QPoint(inside.x(), 800));
        QTest::mouseRelease(ui.quickWindow(), Qt::LeftButton, {}, QPoint(inside.x(), 800));
        QTRY_COMPARE(row->scale(), 1.0);
        QCOMPARE(row->opacity(), 1.0);
        QCOMPARE(row->property("shadowOpacity").toReal(), 0.2);
        // Checked after the row has come to rest, so a choice made during the release would have
        // been seen.
        QCOMPARE(chosen.size(), 0);
    }

    void settingsOpensAsASheetAndCloses()
    {
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        auto* settings = openSettings(ui, picker);
        QVERIFY(settings);
        // Asked of the presented controller, which is the navigation controller around the
        // settings. The settings controller itself is not the sheet.
        QCOMPARE(picker->presentedViewController()->modalPresentationStyle(),
                 ViewController::PresentationStyle::formSheet);
        QCOMPARE(settings->title(), QStringLiteral("Settings"));
        QCOMPARE(settings->leftBarButtonTitle(), QStringLiteral("Close"));
        QStringList titles;
        // The title is looked up inside its own button, since all three use the same name for it.
        for (int i = 0; i < 3; ++i)
            titles.append(ui.find(QStringLiteral("customButtonTitle"), ui.findVisible(QStringLiteral("settingsButton_%1").arg(i)))->property("text").toString());
        QCOMPARE(titles, QStringList({QStringLiteral("Contact Us"), QStringLiteral("Rate the App"), QStringLiteral("Top Apps")}));
        QCOMPARE(ui.findVisible(QStringLiteral("settingsButton_0"))->height(), 50.0);

        ui.tap(ui.findVisible(QStringLiteral("leftBarButton")));
        QVERIFY(ui.settle());
        // Closing takes away the whole sheet, and the picker must be on top again with its own
        // state kept.
        QVERIFY(!picker->presentedViewController());
        QCOMPARE(ui.window().topViewController(), picker);
    }

    void contactUsWithoutMailShowsTheAlert()
    {
        // Declared before the harness and so destroyed after it: the fakes are still there while
        // the screens that call them are torn down. Left as it is, the mail fake cannot send.
        FakeServices services;
        // Other text is put on the clipboard first, so finding the address there later proves that
        // this tap copied it.
        QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
        UiHarness ui;
        auto* settings = openSettings(ui, openPicker(ui, QStringLiteral("science")));
        // Below the fold of a phone: scrolled into view first, as by the keyboard.
        QQuickItem* contactUs = ui.findVisible(QStringLiteral("settingsButton_0"));
        QVERIFY(contactUs);
        contactUs->forceActiveFocus(Qt::TabFocusReason);
        ui.tap(contactUs);
        // The alert is presented by the settings, not by the picker under them, so it is looked
        // for there.
        auto* alert = qobject_cast<AlertController*>(settings->presentedViewController());
        QVERIFY(alert);
        QVERIFY(ui.settle());
        QCOMPARE(ui.findVisible(QStringLiteral("alertTitle"))->property("text").toString(), QStringLiteral("Mail Not Configured"));
        // Without a mail program the address is shown and put on the clipboard.
        const QString address = SettingsViewController::supportEmailAddress();
        QCOMPARE(ui.findVisible(QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("This computer has no mail program set up. Write to us at %1: the address is "
                                "copied, ready to paste.").arg(address));
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
        QCOMPARE(alert->actionTitles(), QStringList{QStringLiteral("OK")});
        ui.tap(ui.findVisible(QStringLiteral("alertAction_0")));
        QVERIFY(ui.settle());
        QVERIFY(!settings->presentedViewController());
        // Nothing may be handed to the mail service when it has said that it cannot send.
        QVERIFY(services.mail->composed.isEmpty());
    }

    void contactUsWritesToSupport()
    {
        FakeServices services;
        services.mail->canSend = true;
        UiHarness ui;
        auto* settings = openSettings(ui, openPicker(ui, QStringLiteral("science")));
        // Called directly: this test is about the message, and the tap on the button is covered by
        // the one above.
        settings->contactUs();
        QCOMPARE(services.mail->composed.size(), 1);
        // The recorded message is a pair of recipients and subject. The recipients form a list,
        // which must hold the support address alone.
        QCOMPARE(services.mail->composed.first().first, QStringList{SettingsViewController::supportEmailAddress()});
        QCOMPARE(services.mail->composed.first().second, QStringLiteral("App Feedback"));
        QVERIFY(!settings->presentedViewController());
    }

    void rateAndTopAppsAskThePlatform()
    {
        FakeServices services;
        UiHarness ui;
        auto* settings = openSettings(ui, openPicker(ui, QStringLiteral("science")));
        // The buttons sit below the fold of a phone: each is scrolled into view first.
        const auto tapInView = [&ui](const QString& name) {
            QQuickItem* button = ui.findVisible(name);
            QVERIFY(button);
            button->forceActiveFocus(Qt::TabFocusReason);
            ui.tap(button);
        };
        tapInView(QStringLiteral("settingsButton_1"));
        QCOMPARE(services.storeReview->requests, 1);
        tapInView(QStringLiteral("settingsButton_2"));
        // The whole list is compared, so a second address, or the same one opened twice, would
        // fail.
        QCOMPARE(services.urls->opened, QList<QUrl>{QUrl(SettingsViewController::developerPageAddress())});
        QVERIFY(!settings->presentedViewController());
    }

    // A page that cannot be opened, or that no browser takes, is said so with its address.
    void topAppsThatCannotOpenThePageSaysSo_data()
    {
        // The rows tell two failures apart. When canOpen is false the address is not handed over
        // at all, so the count is 0. When it is true the address is handed over once and refused.
        // Both must end in the same alert.
        QTest::addColumn<bool>("canOpen");
        QTest::addColumn<int>("handedOver");
        QTest::newRow("no way to open it") << false << 0;
        QTest::newRow("no browser took it") << true << 1;
    }
    void topAppsThatCannotOpenThePageSaysSo()
    {
        QFETCH(bool, canOpen);
        QFETCH(int, handedOver);
        FakeServices services;
        services.urls->canOpen = canOpen;
        // Set for both rows, though only the second gets far enough to depend on it.
        services.urls->opens = false;
        UiHarness ui;
        auto* settings = openSettings(ui, openPicker(ui, QStringLiteral("science")));
        // Below the fold of a phone: scrolled into view first, as by the keyboard.
        QQuickItem* topApps = ui.findVisible(QStringLiteral("settingsButton_2"));
        QVERIFY(topApps);
        topApps->forceActiveFocus(Qt::TabFocusReason);
        ui.tap(topApps);
        QCOMPARE(services.urls->opened.size(), handedOver);
        auto* alert = qobject_cast<AlertController*>(settings->presentedViewController());
        QVERIFY(alert);
        QVERIFY(ui.settle());
        QCOMPARE(ui.findVisible(QStringLiteral("alertTitle"))->property("text").toString(), QStringLiteral("Top Apps"));
        QCOMPARE(ui.findVisible(QStringLiteral("alertMessage"))->property("text").toString(),
                 QStringLiteral("This computer couldn't open the page. It is at %1")
                     .arg(SettingsViewController::developerPageAddress()));
        QCOMPARE(alert->actionTitles(), QStringList{QStringLiteral("OK")});
    }

    void tabletTakesTheTabletSizes()
    {
        Device::setIdiom(Device::Idiom::tablet);
        // Made after the idiom is set, so the window has the tablet's screen size.
        UiHarness ui(Device::screenSize());
        auto* picker = openPicker(ui, QStringLiteral("science"));
        QQuickItem* close = ui.findVisible(QStringLiteral("closeButton"));
        QCOMPARE(QSizeF(close->width(), close->height()), QSizeF(70, 70));
        QCOMPARE(close->y(), 50.0);
        QCOMPARE(ui.findVisible(QStringLiteral("titleLabel"))->y(), 62.0);
        QVERIFY(ui.findVisible(QStringLiteral("mode_0"))->height() >= 180);
        QQuickItem* settingsButton = ui.findVisible(QStringLiteral("settingsButton"));
        QCOMPARE(QSizeF(settingsButton->width(), settingsButton->height()), QSizeF(300, 80));
        // Called for its effect alone. The idiom has to be tablet until the settings exist,
        // because their buttons take their size from it: 80 high here against 50 on a phone.
        openSettings(ui, picker);
        Device::setIdiom(Device::Idiom::phone);
        QQuickItem* contact = ui.findVisible(QStringLiteral("settingsButton_0"));
        QCOMPARE(contact->height(), 80.0);
        QCOMPARE(ui.find(QStringLiteral("customButtonTitle"), contact)->property("font").value<QFont>().pixelSize(), 30);
    }

    void eachPickerRequestsABannerOfItsOwnWhenMade()
    {
        FakeAds ads;
        // No window and no menu are needed: the banner is requested in the constructor, and the
        // view is still not loaded afterwards.
        const auto first = std::make_unique<QuizModeViewController>(QStringLiteral("science"));
        const auto second = std::make_unique<QuizModeViewController>(QStringLiteral("history"));
        const QStringList oneBanner = {QStringLiteral("display.makeBannerView 320x50"),
                                       QStringLiteral("banner.load")};
        // The calls must come as make, load, make, load. A banner shared by the two pickers, or
        // made only when a view appears, would break that sequence.
        QCOMPARE(ads.take(), oneBanner + oneBanner);
        QVERIFY(!first->isViewLoaded());
        QCOMPARE(first->appConstant().bannerAdManager->bannerView(), ads.display->banners.at(0));
        QCOMPARE(second->appConstant().bannerAdManager->bannerView(), ads.display->banners.at(1));
        // The interstitial managers must differ as well, so that one picker does not use up or
        // replace the other's ad.
        QVERIFY(first->appConstant().interstitialAdManager
                != second->appConstant().interstitialAdManager);
    }

    void theBannerSitsAtTheBottomCentre_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("loads");
        // The tablet has no failing row. The two outcomes are compared on the phone, and the
        // tablet row adds the other layout.
        QTest::newRow("phone, load failed") << false << false;
        QTest::newRow("phone, house ad") << false << true;
        QTest::newRow("tablet, house ad") << true << true;
    }
    void theBannerSitsAtTheBottomCentre()
    {
        QFETCH(bool, tablet);
        QFETCH(bool, loads);
        // In place before the picker is made, because the picker asks for its banner while it is
        // being built.
        FakeAds ads;
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(Device::screenSize());
        auto* picker = openPicker(ui, QStringLiteral("science"));
        Device::setIdiom(Device::Idiom::phone);
        QQuickItem* view = picker->view();
        QQuickItem* banner = ui.find(QStringLiteral("bannerView"), view);
        QVERIFY(banner);
        QCOMPARE(banner->parentItem(), view);
        // Among items with equal z, Qt Quick paints later children over earlier ones, so the last
        // child lies on top.
        QCOMPARE(view->childItems().last(), banner); // added last, over the rest
        QCOMPARE(QSizeF(banner->width(), banner->height()), QSizeF(320, 50));
        QCOMPARE(banner->y() + banner->height(), view->height());
        // Centred, to the whole point (a 393-point phone leaves half a point).
        QVERIFY(qAbs(banner->x() + banner->width() / 2 - view->width() / 2) <= 0.5);
        QQuickItem* settingsButton = ui.find(QStringLiteral("settingsButton"), view);
        // The settings button must end above the banner's 50 points, or the ad would cover it.
        QVERIFY(settingsButton->y() + settingsButton->height() <= banner->y());

        // Empty until an ad arrives, and after a failed load.
        QQuickItem* content = ui.find(QStringLiteral("bannerContent"), banner);
        QVERIFY(!content->property("item").value<QObject*>());
        FakeBannerView* bannerView = ads.display->banners.at(0);
        if (loads)
            bannerView->receiveAd(
                QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/HouseBannerAd.qml")));
        else
            bannerView->failToReceiveAd(QStringLiteral("No fill."));
        // Loader.Ready with the house card; Loader.Null, drawing nothing, without.
        QTRY_COMPARE(content->property("status").toInt(), loads ? 1 : 0);
        QCOMPARE(ui.find(QStringLiteral("houseBanner"), banner) != nullptr, loads);
        // The size is the same with and without an ad, so an arriving ad does not move the rest of
        // the screen.
        QCOMPARE(QSizeF(banner->width(), banner->height()), QSizeF(320, 50));
        if (loads) {
            QQuickItem* card = ui.find(QStringLiteral("houseBanner"), banner);
            QCOMPARE(QSizeF(card->width(), card->height()), QSizeF(320, 50));
        }
    }

    // The fourth row counts the category's mistakes; with none it is
    // disabled for touch, keyboard and screen reader alike.
    void theReviewRowCountsTheMistakesWaiting_data()
    {
        QTest::addColumn<QList<qint64>>("missed"); // science ids last answered wrong
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("spoken"); // the description a screen reader reads
        QTest::addColumn<bool>("enabled");
        // The visible text and the spoken one differ only for the disabled row, where the spoken
        // one adds that it is not available. The singular and the plural each have a row of their
        // own.
        QTest::newRow("none") << QList<qint64>{} << "No mistakes to review"
                              << "No mistakes to review, not available now" << false;
        QTest::newRow("one") << QList<qint64>{4} << "1 question waiting to be answered right"
                             << "1 question waiting to be answered right" << true;
        QTest::newRow("three") << QList<qint64>{1, 5, 10} << "3 questions waiting to be answered right"
                               << "3 questions waiting to be answered right" << true;
        // Id 4000 is recorded like any other mistake but matches no question in the bank, so one
        // of the two counts.
        QTest::newRow("only ids the bank has") << QList<qint64>{2, 4000} << "1 question waiting to be answered right"
                                               << "1 question waiting to be answered right" << true;
    }
    void theReviewRowCountsTheMistakesWaiting()
    {
        QFETCH(QList<qint64>, missed);
        QFETCH(QString, description);
        QFETCH(QString, spoken);
        QFETCH(bool, enabled);
        // Recorded before the picker is made, so the first count it shows is already right. The
        // mistakes come from Rapid Fire, and the tests below use Survival: the row counts by
        // category, whatever mode the miss came from.
        for (const qint64 id : missed)
            PlayerRecords::shared().recordAnswer(QStringLiteral("science"), QuizMode::rapidFire, id, false, 1);
        // A mistake of another category does not count here.
        PlayerRecords::shared().recordAnswer(QStringLiteral("history"), QuizMode::rapidFire, 100, false, 1);
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        QVERIFY(ui.settle());
        QQuickItem* row = ui.findVisible(QStringLiteral("mode_3"));
        QVERIFY(row);
        QCOMPARE(ui.find(QStringLiteral("modeDescription"), row)->property("text").toString(), description);
        // The item itself is disabled, which in Qt Quick takes it out of mouse input and out of
        // the Tab order at once.
        QCOMPARE(row->isEnabled(), enabled);
        QCOMPARE(ui.find(QStringLiteral("modeBackground"), row)->property("color").value<QColor>(),
                 Theme::readableFill(enabled ? QColor::fromRgbF(0.6f, 0.4f, 0.9f) : QColor::fromRgbF(0.56f, 0.56f, 0.58f)));

        // A screen reader finds the row by its title and hears the count, or
        // that it is unavailable.
        QAccessibleInterface* button =
            AccessibilityTree::find(ui.quickWindow(), QAccessible::Button, QStringLiteral("Review Mistakes"));
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Description), spoken);

        // Tab from Rapid Fire reaches it only when it is enabled.
        QSignalSpy chosen(picker, &QuizModeViewController::modeChosen);
        // Focus is put on the row just above, so a single Tab shows whether the review row is
        // skipped.
        ui.findVisible(QStringLiteral("mode_2"))->forceActiveFocus(Qt::TabFocusReason);
        ui.key(Qt::Key_Tab);
        QCOMPARE(row->hasActiveFocus(), enabled);
        // Tapping it, or its press action, opens a review only when enabled.
        ui.tap(row);
        // Pressed through accessibility only when the row is disabled. When it is enabled the tap
        // has already opened the round, and a press would reach the picker underneath.
        if (!enabled)
            AccessibilityTree::press(button);
        QVERIFY(ui.settle());
        auto* play = qobject_cast<QuestionsViewController*>(picker->presentedViewController());
        // One comparison covers both cases: a play screen has to exist exactly when the row is
        // enabled.
        QCOMPARE(play != nullptr, enabled);
        if (play) {
            QCOMPARE(play->quizMode(), QuizMode::review);
            QCOMPARE(chosen.first().first().value<QuizMode>(), QuizMode::review);
        } else {
            // Beyond the missing screen, the signal must not have been sent either, since other
            // code could act on it.
            QCOMPARE(chosen.size(), 0);
        }
    }

    void theReviewRowFollowsTheRoundsPlayed()
    {
        // A single mistake makes a review round of one question, so one right answer and one Next
        // lead to its result.
        PlayerRecords::shared().recordAnswer(QStringLiteral("science"), QuizMode::survival, 1, false, 1);
        FakeServices services;
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        QVERIFY(ui.settle());
        ui.tap(ui.findVisible(QStringLiteral("mode_3")));
        QVERIFY(ui.settle());
        auto* play = qobject_cast<QuestionsViewController*>(picker->presentedViewController());
        QVERIFY(play);
        // Question 1 answered right (option 0 is right in this bank): cleared.
        QTRY_VERIFY(ui.findVisible(QStringLiteral("option_0")));
        // The option can be visible while the screen is still moving. Waiting for it to settle
        // keeps the tap from landing beside it.
        QVERIFY(ui.settle());
        ui.tap(ui.findVisible(QStringLiteral("option_0")));
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        ui.tap(ui.findVisible(QStringLiteral("nextButton")));
        // Next after the only question brings up the result, whose primary button leads back to
        // the picker.
        QTRY_VERIFY(ui.findVisible(QStringLiteral("primaryButton")));
        QVERIFY(ui.settle());
        ui.tap(ui.findVisible(QStringLiteral("primaryButton")));
        // Polled, because the round closes with a transition and the picker is free only once it
        // is over.
        QTRY_VERIFY(!picker->presentedViewController());
        QVERIFY(ui.settle());
        // Looked up again after the round, so the test does not rely on the row item having been
        // kept.
        QQuickItem* row = ui.findVisible(QStringLiteral("mode_3"));
        QTRY_COMPARE(ui.find(QStringLiteral("modeDescription"), row)->property("text").toString(),
                     QStringLiteral("No mistakes to review"));
        QVERIFY(!row->isEnabled());
    }

    // A reset in the settings this picker opened shows on the picker the
    // moment they close: no mistakes wait, and the review row cannot be
    // chosen. The settings say that the reset is done, to a screen reader too.
    void aResetShowsOnThePickerUnderTheSettings()
    {
        // Gives the reset something to clear. Without a mistake the row would be disabled from the
        // start, and the checks at the end would prove nothing.
        PlayerRecords::shared().recordAnswer(QStringLiteral("science"), QuizMode::survival, 1, false, 1);
        FakeServices services;
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        QVERIFY(ui.settle());
        QCOMPARE(ui.find(QStringLiteral("modeDescription"), ui.findVisible(QStringLiteral("mode_3")))->property("text").toString(),
                 QStringLiteral("1 question waiting to be answered right"));
        SettingsViewController* settings = openSettings(ui, picker);
        QVERIFY(settings);
        // Before the reset there is no note, so the one found later has to come from the reset
        // itself.
        QVERIFY(!ui.findVisible(QStringLiteral("resetNote")));

        ui.tap(ui.findVisible(QStringLiteral("resetProgressButton")));
        QVERIFY(ui.settle());
        // The reset button only opens a question. The progress is cleared by the action with index
        // 1, after which the alert has to be gone and the settings still open.
        ui.tap(ui.findVisible(QStringLiteral("alertAction_1"))); // Reset
        QVERIFY(ui.settle());
        QVERIFY(!settings->presentedViewController());
        QQuickItem* note = ui.findVisible(QStringLiteral("resetNote"));
        QVERIFY(note);
        const QString done = QStringLiteral("Progress reset: every category starts again from its first question, "
                                            "and each lifeline has 5 uses.");
        QCOMPARE(note->property("text").toString(), done);
        // Found by the alert role and the full text, so the note is announced as a message and is
        // not merely visible.
        QAccessibleInterface* spoken = AccessibilityTree::find(ui.quickWindow(), QAccessible::AlertMessage, done);
        QVERIFY(spoken);

        ui.tap(ui.findVisible(QStringLiteral("leftBarButton"))); // Close
        QVERIFY(ui.settle());
        QCOMPARE(ui.window().topViewController(), picker);
        // The picker was not made again while the settings covered it, so this shows that it
        // refreshed its row.
        QQuickItem* row = ui.findVisible(QStringLiteral("mode_3"));
        QCOMPARE(ui.find(QStringLiteral("modeDescription"), row)->property("text").toString(),
                 QStringLiteral("No mistakes to review"));
        QVERIFY(!row->isEnabled());
        QAccessibleInterface* button =
            AccessibilityTree::find(ui.quickWindow(), QAccessible::Button, QStringLiteral("Review Mistakes"));
        QVERIFY(button);
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("No mistakes to review, not available now"));
        // A tap on the disabled row must present nothing, which also leaves the picker free to
        // open the settings once more below.
        ui.tap(row);
        QVERIFY(ui.settle());
        QVERIFY(!picker->presentedViewController());

        // Settings opened again start without the note.
        QVERIFY(openSettings(ui, picker));
        // The settings are a new screen by now, and the note belongs to the one that did the
        // reset.
        QVERIFY(!ui.findVisible(QStringLiteral("resetNote")));
    }

    // Play Together from the picker: the category's game, what it needs, and
    // the players kept as they were typed.
    void playTogetherIsSetUpForTheCategory()
    {
        // Player names outlive a run in the user defaults. Removing them makes the setup start
        // with its own two players, whatever an earlier run left behind.
        UserDefaults::standard().removeObjectForKey(QStringLiteral("PlayTogetherNames"));
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("history"));
        QQuickItem* row = ui.findVisible(QStringLiteral("mode_4"));
        QVERIFY(row);
        QCOMPARE(ui.find(QStringLiteral("modeTitle"), row)->property("text").toString(), QStringLiteral("Play Together"));
        QQuickItem* scroll = ui.findVisible(QStringLiteral("scrollView"));
        // Scrolls until the row is 20 points below the top of the view. Its position is taken in
        // the content item, which moves with the scrolling, and max keeps the result from going
        // below 0.
        scroll->setProperty("contentY", std::max(0.0, row->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF()).y() - 20));
        QCoreApplication::processEvents();
        ui.tap(row);
        QVERIFY(ui.settle());
        auto* setup = qobject_cast<TogetherSetupViewController*>(picker->presentedViewController());
        QVERIFY(setup);
        QCOMPARE(shown(ui, "subtitleLabel"), QStringLiteral("History"));
        // Two players, five questions each: ten, of history's three.
        QCOMPARE(ui.findAll(QStringLiteral("playerName_0")).size() + ui.findAll(QStringLiteral("playerName_1")).size(), 2);
        QVERIFY(!ui.findVisible(QStringLiteral("playerName_2")));
        // Two players with 5 questions each need 10, and history has 3, so the note gives the
        // numbers and Start is disabled.
        QCOMPARE(shown(ui, "startNote"), QStringLiteral("2 players with 5 questions each need 10 questions; 3 here"));
        QVERIFY(!ui.findVisible(QStringLiteral("startButton"))->isEnabled());
        QVERIFY(!ui.findVisible(QStringLiteral("togetherLevel_0"))->isEnabled());
        ui.tap(ui.findVisible(QStringLiteral("removePlayer_0")));
        // With two players left the remove button changes nothing.
        QCOMPARE(setup->names().size(), 2); // two at least
        // Six at most.
        for (int i = 0; i < 6; ++i)
            setup->addPlayer();
        QCOMPARE(setup->names().size(), 6);
        QVERIFY(!ui.findVisible(QStringLiteral("addPlayerButton"))->isEnabled());
        // Removed from the end, so the remaining indexes keep their meaning. Going upwards from 2,
        // the players would move down and the later calls would miss.
        setup->removePlayer(5);
        setup->removePlayer(4);
        setup->removePlayer(3);
        setup->removePlayer(2);
        setup->setName(0, QStringLiteral("  Ann  "));
        // Spaces around a typed name are dropped, and a player without a name gets one from the
        // position, counted from 1.
        QCOMPARE(setup->setup().players, (QStringList{QStringLiteral("Ann"), QStringLiteral("Player 2")}));
        QVERIFY(!setup->canStart());
        // Called directly, past the disabled button: start has to check for itself and present
        // nothing.
        setup->start(); // refused
        QVERIFY(!setup->presentedViewController());
        ui.key(Qt::Key_Escape);
        QVERIFY(ui.settle());
        QCOMPARE(picker->presentedViewController(), nullptr);
    }

    void keyboardWalksThePicker()
    {
        UiHarness ui;
        auto* picker = openPicker(ui, QStringLiteral("science"));
        QSignalSpy chosen(picker, &QuizModeViewController::modeChosen);
        // The picker opens with the focus on its first mode.
        QTRY_COMPARE(ui.quickWindow()->activeFocusItem()->objectName(), QStringLiteral("mode_0"));
        // Focus moves in the order of the rows, so two steps from mode_0 end on mode_2.
        ui.key(Qt::Key_Tab); // Survival
        ui.key(Qt::Key_Tab); // Rapid Fire
        // Space has to work like Return, which is used further down for the settings.
        ui.key(Qt::Key_Space);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().value<QuizMode>(), QuizMode::rapidFire);
        QVERIFY(ui.settle());
        QVERIFY(qobject_cast<QuestionsViewController*>(picker->presentedViewController()));
        ui.key(Qt::Key_Escape); // closes the round
        QVERIFY(ui.settle());
        QVERIFY(!picker->presentedViewController());
        // One Tab is enough because closing the round gave the focus back to Rapid Fire. From
        // there the disabled review row is skipped, and Play Together comes next.
        ui.key(Qt::Key_Tab); // Play Together (Review Mistakes has nothing to review)
        QCOMPARE(ui.quickWindow()->activeFocusItem()->objectName(), QStringLiteral("mode_4"));
        ui.key(Qt::Key_Tab); // Settings
        ui.key(Qt::Key_Return);
        QVERIFY(ui.settle());
        QVERIFY(qobject_cast<NavigationController*>(picker->presentedViewController()));
        // Each Escape closes only the screen on top: first the settings, then the picker. The
        // check between them shows that one key does not close both.
        ui.key(Qt::Key_Escape); // closes the settings
        QVERIFY(ui.settle());
        QVERIFY(!picker->presentedViewController());
        ui.key(Qt::Key_Escape); // closes the picker
        QVERIFY(ui.settle());
        // The root is the menu. When it presents nothing, the picker has really gone.
        QVERIFY(!ui.window().rootViewController()->presentedViewController());
    }
};

// Like the menu's tests, these need a GUI application, for the windows and also for the clipboard.
QTEST_MAIN(TestModePicker)
#include "tst_modepicker.moc"
