/*
 * Checks the expert's panel from its numbers to its dismissal. The first tests compare
 * expertSuggestionsFor() with shares worked out by hand or by rule, and tie
 * generateExpertSuggestions() to the shared RandomSource. The next ones open a real panel through
 * show(), find its items by object name and compare their order, colours, sizes and positions. The
 * last ones follow the dismissal, from the press through the fade and removal to the callback, and
 * check that touches and keys do not get past an open panel. init() resets the device to phone
 * before each row, because one test switches it to tablet.
 */
#include "Device.h"
#include "ExpertAnalysisView.h"
#include "ExpertSuggestions.h"
#include "RandomSource.h"
#include "Theme.h"
#include "UiHarness.h"
#include "ViewController.h"

#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)

using Suggestions = QList<ExpertSuggestion>;

// Found by QCOMPARE through the argument's type, so a failed comparison of two lists prints the
// differing entry, such as "(2, 57%)", rather than no value at all. The last % in the pattern has
// no digit after it and is kept as it stands.
char* toString(const ExpertSuggestion& s)
{
    return QTest::toString(QStringLiteral("(%1, %2%)").arg(s.index).arg(s.percentage));
}

namespace {
// A bare screen for the panel to cover.
class BlankController : public ViewController
{
    Q_OBJECT
protected:
    QUrl viewSource() const override { return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/Scene.qml")); }
    QVariantMap viewProperties() override { return {}; }
};

// Only the category differs between the tests; the panel's sentence depends on it.
Question question(const QString& category)
{
    return {3, category, QStringLiteral("Which gas do plants take in?"),
            {QStringLiteral("Oxygen"), QStringLiteral("Nitrogen"), QStringLiteral("Carbon dioxide"), QStringLiteral("Helium")},
            2, QString()};
}

// Items inside different parents can be compared only in one coordinate system, so their
// rectangles are taken to the scene's.
QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString textOf(QQuickItem* item)
{
    return item->property("text").toString();
}

QColor colourOf(QQuickItem* item)
{
    return item->property("color").value<QColor>();
}

// Centring anchors snap to whole pixels, so a centre may be half a pixel off.
bool centredOn(qreal centre, qreal expected)
{
    // On a phone the container runs from 20 to 373, so its centre is 196.5. A button 200 wide
    // would start at 96.5; snapped to 96 or 97 its centre is 196 or 197, half a pixel away.
    return qAbs(centre - expected) <= 0.5;
}

int pixelSizeOf(QQuickItem* item)
{
    // Gives -1 for a font that was sized in points, so a comparison with a pixel size fails then.
    return item->property("font").value<QFont>().pixelSize();
}
} // namespace

class TestExpertPanel : public QObject
{
    Q_OBJECT

    // Shows a panel over a blank screen and waits until it has faded in
    // (none when it never does).
    QPointer<ExpertAnalysisView> show(UiHarness& ui, Suggestions suggestions, std::function<void()> onDismiss = {},
                                      const QString& category = QStringLiteral("science"))
    {
        auto* screen = new BlankController;
        ui.show(screen);
        // A guarded pointer, because the view is deleted once its fade-out is over; callers can
        // then see it turn null instead of holding a dangling address.
        QPointer<ExpertAnalysisView> view = new ExpertAnalysisView(question(category), std::move(suggestions),
                                                                   std::move(onDismiss));
        view->showOver(screen->view());
        QQuickItem* panel = ui.find(QStringLiteral("expertPanel"));
        // Waiting for full opacity matters to the callers: a press during the fade-in would make a
        // later check for an opacity below 1 meaningless.
        if (!panel || !QTest::qWaitFor([panel] { return panel->opacity() == 1.0; }))
            return nullptr;
        return view;
    }

    // "Option 3 57%" for each chart row, top to bottom.
    QStringList shownRows(UiHarness& ui)
    {
        QStringList rows;
        // Below any position on the screen, so a first row at y = 0 still counts as coming after
        // it.
        qreal lastY = -1;
        // Rows are looked up by their number until one is missing, so a panel without rows gives
        // an empty list.
        for (int i = 0;; ++i) {
            QQuickItem* row = ui.find(QStringLiteral("chartRow_%1").arg(i));
            if (!row)
                return rows;
            const qreal y = sceneRect(row).y();
            // Two rows at the same height count as out of order too. The extra entry makes the
            // list differ from the expected one, so the caller's comparison fails without a check
            // of its own.
            if (y <= lastY)
                rows.append(QStringLiteral("out of order"));
            lastY = y;
            rows.append(textOf(ui.find(QStringLiteral("optionLabel"), row)) + QLatin1Char(' ')
                        + textOf(ui.find(QStringLiteral("percentageLabel"), row)));
        }
    }

private Q_SLOTS:
    void initTestCase() { Theme::instance()->setAppearance(Theme::Appearance::light); }
    void init()
    {
        Device::setIdiom(Device::Idiom::phone);
        // Set before each test, since its effect ends with the test function. A QML warning that
        // names the Play module, such as a broken binding, then fails a test whose comparisons all
        // hold.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Trivora/Play")));
    }

    void everyOptionCountAndBonusSharesOutAHundred()
    {
        // Goes through 55 pairs of option count and right answer with 21 bonuses each, 1155 cases
        // in all. The expected values are worked out again here, so a change to the sharing rule
        // has to be made in both places.
        for (qint64 count = 1; count <= 10; ++count) {
            for (qint64 correct = 0; correct < count; ++correct) {
                for (qint64 bonus = 0; bonus <= 20; ++bonus) {
                    const QByteArray where = QStringLiteral("%1 options, correct %2, bonus %3")
                                                 .arg(count).arg(correct).arg(bonus).toUtf8();
                    const Suggestions got = expertSuggestionsFor(correct, count, bonus);
                    // Checked before first() is called, which needs a list that isn't empty.
                    QVERIFY2(got.size() == count, where);
                    QVERIFY2(got.first() == (ExpertSuggestion{correct, 50 + bonus}), where);
                    // A single option gets 50 plus the bonus and there is no wrong one to take the
                    // rest, so the sum is not 100. Going on would also divide by a wrongCount of
                    // zero.
                    if (count == 1)
                        continue;
                    const qint64 wrongCount = count - 1;
                    const qint64 share = 50 - bonus;
                    qint64 total = got.first().percentage;
                    // Wrong options come in rising order, so the first is 0 unless that is the
                    // right answer.
                    qint64 expectedIndex = correct == 0 ? 1 : 0;
                    for (qsizetype i = 1; i < got.size(); ++i) {
                        const bool last = i == got.size() - 1;
                        // Whole-number division drops a remainder, and the last wrong option takes
                        // it. With four options and a bonus of 7, 43 is left for three: 43 / 3
                        // gives 14, 14, and the last gets 43 - 2 * 14 = 15. Together with 57 that
                        // makes 100.
                        const qint64 expected = last ? share - (wrongCount - 1) * (share / wrongCount) : share / wrongCount;
                        QVERIFY2(got[i] == (ExpertSuggestion{expectedIndex, expected}), where);
                        // Equality is allowed: two options without a bonus get 50 each.
                        QVERIFY2(got[i].percentage <= got.first().percentage, where);
                        total += got[i].percentage;
                        // Steps over the right answer, which is already first in the list. With 2
                        // as the right answer, index 1 is followed by 3.
                        expectedIndex += expectedIndex + 1 == correct ? 2 : 1;
                    }
                    QVERIFY2(total == 100, where);
                }
            }
        }
    }

    void suggestionsFollowTheGivenBonus_data()
    {
        QTest::addColumn<qint64>("correct");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("bonus");
        QTest::addColumn<Suggestions>("expected");
        QTest::newRow("four options, bonus 7") << qint64(2) << qint64(4) << qint64(7)
                                               << Suggestions{{2, 57}, {0, 14}, {1, 14}, {3, 15}};
        QTest::newRow("three options, no bonus") << qint64(1) << qint64(3) << qint64(0)
                                                 << Suggestions{{1, 50}, {0, 25}, {2, 25}};
        QTest::newRow("one option") << qint64(0) << qint64(1) << qint64(20) << Suggestions{{0, 70}};
        // With no options, or a negative number of them, the list still holds the right answer's
        // entry, here 50 + 4, and nothing is shared out.
        QTest::newRow("no options") << qint64(0) << qint64(0) << qint64(4) << Suggestions{{0, 54}};
        QTest::newRow("negative count") << qint64(0) << qint64(-3) << qint64(3) << Suggestions{{0, 53}};
        // The right index is not checked against the count. As 3 is none of 0 to 2, all three
        // options count as wrong and share 40 as 13, 13 and 14, so the list is one longer than the
        // count.
        QTest::newRow("correct past the options") << qint64(3) << qint64(3) << qint64(10)
                                                  << Suggestions{{3, 60}, {0, 13}, {1, 13}, {2, 14}};
        // An index of -1 is kept in the same way: 70 for it, and the remaining 30 split evenly
        // over both options.
        QTest::newRow("negative correct") << qint64(-1) << qint64(2) << qint64(20)
                                          << Suggestions{{-1, 70}, {0, 15}, {1, 15}};
    }
    void suggestionsFollowTheGivenBonus()
    {
        QFETCH(qint64, correct);
        QFETCH(qint64, count);
        QFETCH(qint64, bonus);
        QFETCH(Suggestions, expected);
        QCOMPARE(expertSuggestionsFor(correct, count, bonus), expected);
    }

    // Seeding twice with the same number replays the same draw. This holds only while
    // generateExpertSuggestions() takes its bonus as the first draw after the seed and from the
    // same range, 0 to 20; another draw before it would shift the result.
    void theBonusComesFromTheGamesRandomSource()
    {
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            RandomSource::shared().seed(seed);
            const qint64 bonus = RandomSource::shared().uniform(0, 20);
            RandomSource::shared().seed(seed);
            QCOMPARE(generateExpertSuggestions(1, 4), expertSuggestionsFor(1, 4, bonus));
        }
    }

    void rowsAreShownHighestFirst_data()
    {
        QTest::addColumn<Suggestions>("suggestions");
        QTest::addColumn<QStringList>("rows");
        // The panel sorts what it is given: option 4 with 15% moves above options 1 and 2, whose
        // 14% each leaves them in their given order. Labels count from 1, so index 2 is shown as
        // "Option 3".
        QTest::newRow("four options, bonus 7")
            << expertSuggestionsFor(2, 4, 7)
            << QStringList{QStringLiteral("Option 3 57%"), QStringLiteral("Option 4 15%"),
                           QStringLiteral("Option 1 14%"), QStringLiteral("Option 2 14%")};
        QTest::newRow("two options tie: the right one stays first")
            << expertSuggestionsFor(1, 2, 0) << QStringList{QStringLiteral("Option 2 50%"), QStringLiteral("Option 1 50%")};
        QTest::newRow("three options, no bonus")
            << expertSuggestionsFor(2, 3, 0)
            << QStringList{QStringLiteral("Option 3 50%"), QStringLiteral("Option 1 25%"), QStringLiteral("Option 2 25%")};
        // An empty list must still open a panel with its button, or the player could not get back
        // to the question.
        QTest::newRow("nothing to chart") << Suggestions{} << QStringList{};
    }
    void rowsAreShownHighestFirst()
    {
        QFETCH(Suggestions, suggestions);
        QFETCH(QStringList, rows);
        UiHarness ui;
        QVERIFY(show(ui, suggestions));
        QCOMPARE(shownRows(ui), rows);
        QVERIFY(ui.find(QStringLiteral("dismissButton"))->isVisible());
    }

    void thePanelLooksAsDesigned()
    {
        UiHarness ui;
        QVERIFY(show(ui, expertSuggestionsFor(2, 4, 7)));
        const Theme* theme = Theme::instance();
        QQuickItem* panel = ui.find(QStringLiteral("expertPanel"));
        QQuickItem* container = ui.find(QStringLiteral("expertContainer"));
        QQuickItem* title = ui.find(QStringLiteral("expertTitle"));
        QQuickItem* analysis = ui.find(QStringLiteral("analysisLabel"));
        QQuickItem* button = ui.find(QStringLiteral("dismissButton"));

        // The default window has the phone's size, and the panel covers it to the edges.
        QCOMPARE(sceneRect(panel), QRectF(0, 0, 393, 852));
        QCOMPARE(colourOf(panel), QColor::fromRgbF(0, 0, 0, 0.5));
        QCOMPARE(colourOf(container), theme->systemBackground());
        QCOMPARE(container->property("radius").toReal(), 20.0);
        // One emoji made of three code points. They are written as escapes because the joiner in
        // the middle is invisible in an editor.
        QCOMPARE(textOf(title), QString::fromUcs4(U"\U0001F468\u200D\U0001F393 Expert Analysis"));
        QVERIFY(title->property("font").value<QFont>().bold());
        QCOMPARE(colourOf(title), theme->label());
        // The sentence for "science", the category show() uses when none is given.
        QCOMPARE(textOf(analysis), QStringLiteral("Based on scientific principles and current research data"));
        QCOMPARE(colourOf(analysis), theme->secondaryText());
        QCOMPARE(analysis->width(), 250.0);
        QVERIFY(centredOn(sceneRect(analysis).center().x(), sceneRect(container).center().x()));
        QCOMPARE(colourOf(button), theme->actionFill());
        QCOMPARE(button->property("radius").toReal(), 12.0);
        QCOMPARE(button->width(), 200.0);
        QQuickItem* buttonTitle = ui.find(QStringLiteral("dismissButtonTitle"));
        QCOMPARE(textOf(buttonTitle), QStringLiteral("Got it!"));
        QCOMPARE(colourOf(buttonTitle), QColor(Qt::white));
        QCOMPARE(buttonTitle->property("font").value<QFont>().weight(), QFont::DemiBold);

        QQuickItem* row = ui.find(QStringLiteral("chartRow_0"));
        QCOMPARE(colourOf(ui.find(QStringLiteral("track"), row)), theme->systemGray5());
        QCOMPARE(colourOf(ui.find(QStringLiteral("bar"), row)), theme->systemBlue());
        QCOMPARE(colourOf(ui.find(QStringLiteral("optionLabel"), row)), theme->label());
        QCOMPARE(ui.find(QStringLiteral("percentageLabel"), row)->property("font").value<QFont>().weight(), QFont::Medium);
    }

    void sizesFollowTheDevice_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<qreal>("rowHeight");
        QTest::addColumn<qreal>("trackHeight");
        QTest::addColumn<qreal>("buttonHeight");
        QTest::addColumn<int>("titleSize");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("buttonTextSize");
        QTest::newRow("phone") << false << 30.0 << 8.0 << 50.0 << 24 << 16 << 18;
        QTest::newRow("tablet") << true << 50.0 << 16.0 << 70.0 << 35 << 25 << 30;
    }
    void sizesFollowTheDevice()
    {
        QFETCH(bool, tablet);
        QFETCH(qreal, rowHeight);
        QFETCH(qreal, trackHeight);
        QFETCH(qreal, buttonHeight);
        QFETCH(int, titleSize);
        QFETCH(int, textSize);
        QFETCH(int, buttonTextSize);
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        // The idiom has to be set before this line, as the window takes its size from the current
        // device.
        UiHarness ui(Device::screenSize());
        // Three options give rows 0 to 2, so chartRow_2 is the last one and the button is measured
        // from it.
        QVERIFY(show(ui, expertSuggestionsFor(0, 3, 5)));
        const QRectF screen = sceneRect(ui.find(QStringLiteral("expertPanel")));
        const QRectF container = sceneRect(ui.find(QStringLiteral("expertContainer")));
        const QRectF title = sceneRect(ui.find(QStringLiteral("expertTitle")));
        const QRectF analysis = sceneRect(ui.find(QStringLiteral("analysisLabel")));
        const QRectF firstRow = sceneRect(ui.find(QStringLiteral("chartRow_0")));
        const QRectF lastRow = sceneRect(ui.find(QStringLiteral("chartRow_2")));
        const QRectF button = sceneRect(ui.find(QStringLiteral("dismissButton")));

        // From here each edge is measured from the one before it, from the container's top down to
        // its bottom. The heights of the texts depend on the font and are never stated; only the
        // gaps between them and the margins are fixed.
        QCOMPARE(screen.size(), QSizeF(Device::screenSize()));
        QCOMPARE(container.left(), 20.0);
        QCOMPARE(container.right(), screen.right() - 20);
        QVERIFY(centredOn(container.center().y(), screen.center().y()));
        QCOMPARE(title.top(), container.top() + 20);
        QCOMPARE(title.left(), container.left() + 20);
        QCOMPARE(title.right(), container.right() - 20);
        QCOMPARE(analysis.top(), title.bottom() + 16);
        QCOMPARE(firstRow.top(), analysis.bottom() + 24);
        QCOMPARE(firstRow.left(), container.left() + 20);
        QCOMPARE(firstRow.right(), container.right() - 20);
        // Two rows and two gaps of 16 lie between the tops of the first and third row: 92 on a
        // phone, 132 on a tablet.
        QCOMPARE(lastRow.top(), firstRow.top() + 2 * (rowHeight + 16));
        QCOMPARE(firstRow.height(), rowHeight);
        QCOMPARE(button.top(), lastRow.bottom() + 24);
        QCOMPARE(button.height(), buttonHeight);
        QVERIFY(centredOn(button.center().x(), container.center().x()));
        QCOMPARE(container.bottom(), button.bottom() + 20);

        QQuickItem* row = ui.find(QStringLiteral("chartRow_0"));
        const QRectF option = sceneRect(ui.find(QStringLiteral("optionLabel"), row));
        const QRectF track = sceneRect(ui.find(QStringLiteral("track"), row));
        const QRectF percentage = sceneRect(ui.find(QStringLiteral("percentageLabel"), row));
        // Across the row the track takes whatever the two labels leave, with gaps of 8, so its
        // width is not checked here.
        QCOMPARE(option.left(), firstRow.left() + 8);
        QCOMPARE(track.left(), option.right() + 8);
        QCOMPARE(track.right(), percentage.left() - 8);
        QCOMPARE(percentage.right(), firstRow.right() - 8);
        QCOMPARE(track.height(), trackHeight);
        QVERIFY(centredOn(track.center().y(), firstRow.center().y()));

        QCOMPARE(pixelSizeOf(ui.find(QStringLiteral("expertTitle"))), titleSize);
        QCOMPARE(pixelSizeOf(ui.find(QStringLiteral("analysisLabel"))), textSize);
        QCOMPARE(pixelSizeOf(ui.find(QStringLiteral("optionLabel"), row)), textSize);
        QCOMPARE(pixelSizeOf(ui.find(QStringLiteral("percentageLabel"), row)), textSize);
        QCOMPARE(pixelSizeOf(ui.find(QStringLiteral("dismissButtonTitle"))), buttonTextSize);
    }

    void barsShowTheirShareOfTheTrack()
    {
        UiHarness ui;
        // Written by hand instead of computed, to have a share of exactly zero and round parts of
        // the track.
        QVERIFY(show(ui, {{1, 60}, {0, 40}, {2, 0}}));
        const QList<qreal> shares = {0.6, 0.4, 0.0};
        for (int i = 0; i < shares.size(); ++i) {
            QQuickItem* row = ui.find(QStringLiteral("chartRow_%1").arg(i));
            QQuickItem* track = ui.find(QStringLiteral("track"), row);
            QQuickItem* bar = ui.find(QStringLiteral("bar"), row);
            QVERIFY(track->isVisible());
            // A track without width would make the comparisons below true for any share, as 0
            // equals 0 times anything.
            QVERIFY(track->width() > 100);
            QCOMPARE(bar->width(), track->width() * shares[i]);
            QCOMPARE(bar->height(), track->height());
            QCOMPARE(sceneRect(bar).left(), sceneRect(track).left());
        }
        // An empty bar does not take its label away; the row still says 0%.
        QCOMPARE(textOf(ui.find(QStringLiteral("percentageLabel"), ui.find(QStringLiteral("chartRow_2")))),
                 QStringLiteral("0%"));
    }

    void theSentenceFollowsTheCategory_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("sentence");
        // Used for a category outside the five known ones. Upper and lower case make no
        // difference, but the name is not trimmed: "history " with its space ends up here.
        const QString fallback = QStringLiteral("After careful analysis of the available information");
        QTest::newRow("History") << QStringLiteral("History")
                                 << QStringLiteral("Considering historical records and documented evidence");
        QTest::newRow("SCIENCE") << QStringLiteral("SCIENCE")
                                 << QStringLiteral("Based on scientific principles and current research data");
        QTest::newRow("geography") << QStringLiteral("geography")
                                   << QStringLiteral("Looking at geographical data and regional patterns");
        QTest::newRow("Sports") << QStringLiteral("Sports")
                                << QStringLiteral("Based on sports statistics and tournament records");
        QTest::newRow("technology") << QStringLiteral("technology")
                                    << QStringLiteral("Analyzing technological trends and industry standards");
        QTest::newRow("music") << QStringLiteral("music") << fallback;
        QTest::newRow("empty") << QString() << fallback;
        QTest::newRow("history with a space") << QStringLiteral("history ") << fallback;
    }
    void theSentenceFollowsTheCategory()
    {
        QFETCH(QString, category);
        QFETCH(QString, sentence);
        // The sentence is ready after construction, so no screen or window is needed.
        const ExpertAnalysisView view(question(category), {}, {});
        QCOMPARE(view.analysisText(), sentence);
    }

    void gotItFadesOutThenRemovesThenCallsBack_data()
    {
        QTest::addColumn<int>("key"); // 0: a tap on the button
        QTest::addColumn<bool>("withCallback");
        QTest::newRow("tap") << 0 << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("tap, no callback") << 0 << false;
    }
    void gotItFadesOutThenRemovesThenCallsBack()
    {
        QFETCH(int, key);
        QFETCH(bool, withCallback);
        UiHarness ui;
        QStringList events;
        // Filled in only after the panel is open. The callback captures it by reference and
        // therefore sees the item when it runs, much later.
        QPointer<QQuickItem> panel;
        // Left empty in the row without a callback; the panel must then close just the same.
        std::function<void()> onDismiss;
        if (withCallback) {
            onDismiss = [&] {
                // Notes the state at the moment of the call, which is how the order is proved: the
                // panel has to be out of the window and fully faded by then. An opacity of -1
                // would mean that the item was already destroyed.
                events.append(QStringLiteral("dismissed; in the scene: %1, opacity %2")
                                  .arg(panel && panel->window() ? QStringLiteral("yes") : QStringLiteral("no")).arg(panel ? panel->opacity() : -1));
            };
        }
        QPointer<ExpertAnalysisView> view = show(ui, expertSuggestionsFor(0, 4, 3), onDismiss);
        QVERIFY(view);
        panel = ui.find(QStringLiteral("expertPanel"));
        const auto press = [&] {
            if (key)
                ui.key(Qt::Key(key));
            else
                ui.tap(ui.find(QStringLiteral("dismissButton")));
        };

        press();
        // Shows that the fade has begun; the two checks after it then confirm that a fading panel
        // is still in the scene and has called no one.
        QTRY_VERIFY(panel->opacity() < 1.0);
        QVERIFY(ui.find(QStringLiteral("expertPanel")));
        QVERIFY(events.isEmpty());
        press(); // while it fades: nothing more

        QTRY_VERIFY(!ui.find(QStringLiteral("expertPanel")));
        // The view goes away by itself after the fade; nothing in the test deletes it.
        QTRY_VERIFY(view.isNull());
        // Comparing the whole list also proves there was one call only, so the second press during
        // the fade added none.
        if (withCallback)
            QCOMPARE(events, QStringList{QStringLiteral("dismissed; in the scene: no, opacity 0")});
    }

    void aPanelThatGoesAwayUndismissedCallsNoOne_data()
    {
        QTest::addColumn<bool>("fading");
        QTest::newRow("while shown") << false;
        QTest::newRow("while fading out") << true;
    }
    void aPanelThatGoesAwayUndismissedCallsNoOne()
    {
        QFETCH(bool, fading);
        UiHarness ui;
        int calls = 0;
        QPointer<ExpertAnalysisView> view = show(ui, expertSuggestionsFor(1, 3, 0), [&] { ++calls; });
        QVERIFY(view);
        if (fading)
            view->dismissTapped();
        // Stands for a screen that closes with its panel still open. The item must be gone at
        // once, hence a check without waiting, and a fade already under way must not lead to the
        // callback.
        delete view.data();
        QVERIFY(!ui.find(QStringLiteral("expertPanel")));
        QCOMPARE(calls, 0);
    }

    void thePanelTakesEveryTouchAndKey()
    {
        UiHarness ui;
        auto* screen = new BlankController;
        ui.show(screen);
        // A play screen that counts what reaches it; the panel goes over it
        // as its child, so a key the panel let through would bubble up to it.
        QQmlComponent component(ViewController::qmlEngine());
        component.setData("import QtQuick\n"
                          "MouseArea { anchors.fill: parent; property int taps: 0; property int keys: 0\n"
                          "  onClicked: taps++; Keys.onPressed: keys++ }",
                          QUrl());
        // Null when the inline QML doesn't compile or its root is no item; the check below then
        // prints the component's error.
        auto* playScreen = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(playScreen, qPrintable(component.errorString()));
        playScreen->setParentItem(screen->view());
        playScreen->setParent(screen->view()); // goes with the screen
        // Keys go to the item with the focus and bubble up through its parents, so without this
        // the count would stay at 0 and prove nothing.
        playScreen->forceActiveFocus();
        const auto tapAt = [&](QPointF point) { QTest::mouseClick(ui.quickWindow(), Qt::LeftButton, {}, point.toPoint()); };
        tapAt({10, 10});
        ui.key(Qt::Key_A);
        // Both counters have to work before the panel opens; otherwise counts that stay the same
        // later could just mean that nothing ever arrives.
        QCOMPARE(playScreen->property("taps").toInt(), 1);
        QCOMPARE(playScreen->property("keys").toInt(), 1);

        auto* view = new ExpertAnalysisView(question(QStringLiteral("history")), expertSuggestionsFor(0, 2, 9), {});
        view->showOver(playScreen);
        QTRY_COMPARE(ui.find(QStringLiteral("expertPanel"))->opacity(), 1.0);
        // This point lies on the dimmed part, outside the container, which starts 20 from the
        // left. The taps after it land on the container's own text and row, where a touch could
        // slip through as well.
        tapAt({10, 10});
        ui.tap(ui.find(QStringLiteral("analysisLabel")));
        ui.tap(ui.find(QStringLiteral("chartRow_1")));
        ui.key(Qt::Key_A);
        // Tab is tried because it could move the focus out of the panel.
        ui.key(Qt::Key_Tab);
        QCOMPARE(playScreen->property("taps").toInt(), 1);
        QCOMPARE(playScreen->property("keys").toInt(), 1);
        // None of these touches and keys dismisses the panel, not even a tap beside the container.
        QVERIFY(ui.find(QStringLiteral("expertPanel")));

        // Escape closes the panel, yet must not reach the play screen on its way, so the key count
        // stays at 1.
        ui.key(Qt::Key_Escape);
        QTRY_VERIFY(!ui.find(QStringLiteral("expertPanel")));
        QCOMPARE(playScreen->property("keys").toInt(), 1);
        // The same point counts again, so the closed panel leaves nothing behind that swallows
        // touches.
        tapAt({10, 10});
        QCOMPARE(playScreen->property("taps").toInt(), 2);
    }

    // Calls the handlers directly on a view that was never shown, so the order of taps and fade
    // end is exact and no animation has to be waited for.
    void aPanelIsDismissedOnlyOnce()
    {
        int calls = 0;
        ExpertAnalysisView view(question(QStringLiteral("sports")), expertSuggestionsFor(0, 2, 1), [&] { ++calls; });
        view.fadeOutFinished(); // no fade was started
        QCOMPARE(calls, 0);
        view.dismissTapped();
        view.dismissTapped();
        view.fadeOutFinished();
        QCOMPARE(calls, 1);
        // The view stays marked as dismissing after the callback; it does not become ready for
        // another round.
        QVERIFY(view.isDismissing());
    }
};

// The line after this one includes the generated meta-object code, needed here because both
// Q_OBJECT classes are defined in a .cpp file. It has to follow them.
QTEST_MAIN(TestExpertPanel)
#include "tst_expertpanel.moc"
