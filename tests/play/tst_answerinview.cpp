// After an answer the play screen scrolls so that what the player reads
// next is on screen: the marked options, the start of the explanation and
// Next, in that order where not all of them fit. What scrolls up passes
// behind the bar of the close button, never under the ✕ alone.
#include "Device.h"
#include "PlayFixture.h"
#include "Theme.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");
const QString geography = QStringLiteral("geography");

QRectF sceneRect(QQuickItem* item)
{
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// The part of the window a player sees the content in: below the close
// button's bar while the content is scrolled under it.
QRectF viewport(UiHarness& ui)
{
    QRectF shown(QPointF(0, 0), ui.quickWindow()->size());
    QQuickItem* bar = ui.findVisible(QStringLiteral("closeBar"));
    if (bar)
        shown.setTop(sceneRect(bar).bottom());
    return shown;
}

bool inView(UiHarness& ui, const QRectF& rect)
{
    const QRectF shown = viewport(ui);
    return rect.top() >= shown.top() - 0.5 && rect.bottom() <= shown.bottom() + 0.5;
}

QString describe(const QRectF& r)
{
    return QStringLiteral("%1..%2").arg(r.top()).arg(r.bottom());
}
} // namespace

class TestAnswerInView : public QObject
{
    Q_OBJECT

    // Waits until the screen has stopped scrolling and growing.
    static bool still(UiHarness& ui)
    {
        QQuickItem* scroll = ui.findVisible(QStringLiteral("scrollView"));
        QQuickItem* content = ui.findVisible(QStringLiteral("contentView"));
        qreal lastY = -1, lastHeight = -1;
        int same = 0;
        return QTest::qWaitFor([&] {
            const qreal y = scroll->property("contentY").toReal();
            const qreal height = content->height();
            same = y == lastY && height == lastHeight ? same + 1 : 0;
            lastY = y;
            lastHeight = height;
            return same >= 5;
        }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        BankFixture& bank = preparePlayBank();
        // Science: five options of three lines on a phone, and an explanation
        // of several: the answered card is taller than a phone's window.
        QJsonArray questions;
        for (qint64 id = 1; id <= 3; ++id) {
            QJsonObject q = BankFixture::question(id, science, 5, 0);
            q.insert(QStringLiteral("questionText"),
                     QStringLiteral("Which of these scientists first described the structure of the molecule "
                                    "that carries genetic information in living things? (%1)").arg(id));
            QJsonArray options;
            for (int i = 1; i <= 5; ++i)
                options.append(QStringLiteral("Option %1: a researcher of the nineteen-fifties working in Cambridge").arg(i));
            q.insert(QStringLiteral("options"), options);
            q.insert(QStringLiteral("explanation"),
                     QStringLiteral("The double helix was described in 1953 from X-ray pictures taken in London; "
                                    "the model explained at once how the molecule copies itself, and it became "
                                    "the starting point of molecular biology for the decades that followed."));
            questions.append(q);
        }
        bank.writeFile(science, questions);
        const QJsonValue explanation = questions.at(0).toObject().value(QStringLiteral("explanation"));
        // Geography: five options of a line each under a long question.
        QJsonArray oneLine;
        for (qint64 id = 200; id <= 202; ++id) {
            QJsonObject q = BankFixture::question(id, geography, 5, 0);
            q.insert(QStringLiteral("questionText"), questions.at(0).toObject().value(QStringLiteral("questionText")));
            QJsonArray options;
            for (int i = 1; i <= 5; ++i)
                options.append(QStringLiteral("Option %1: Cambridge").arg(i));
            q.insert(QStringLiteral("options"), options);
            q.insert(QStringLiteral("explanation"), explanation);
            oneLine.append(q);
        }
        bank.writeFile(geography, oneLine);
        // History: four short options under a short question.
        QJsonArray shortOptions;
        for (qint64 id = 100; id <= 102; ++id) {
            QJsonObject q = BankFixture::question(id, history, 4, 0);
            q.insert(QStringLiteral("explanation"), explanation);
            shortOptions.append(q);
        }
        bank.writeFile(history, shortOptions);
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }
    void init()
    {
        forgetPlayState();
        QuestionManager::shared().setCategory(geography, QuizMode::normal);
        QuestionManager::shared().resetProgress(geography);
        Device::setIdiom(Device::Idiom::phone);
    }

    // What must be in view depends on what fits below the bar: the chosen
    // option always, then the right one, the explanation's start and Next.
    void theAnswerComesIntoView_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("option"); // chosen; option 0 is right
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<bool>("rightFits");
        QTest::addColumn<bool>("explanationFits");
        QTest::addColumn<bool>("nextFits");
        QTest::newRow("phone window, five options, tapped wrong") << geography << QSize(393, 852) << 3 << false << true << true << true;
        QTest::newRow("phone window, five options, right by keyboard") << geography << QSize(393, 852) << 0 << true << true << true << true;
        QTest::newRow("phone window, five long options, tapped wrong") << science << QSize(393, 852) << 3 << false << true << true << false;
        QTest::newRow("phone window, five long options, last by keyboard") << science << QSize(393, 852) << 4 << true << true << true << false;
        QTest::newRow("320x480, five long options, wrong by keyboard") << science << QSize(320, 480) << 2 << true << false << false << false;
        QTest::newRow("320x480, five long options, right by keyboard") << science << QSize(320, 480) << 0 << true << true << false << false;
        QTest::newRow("320x480, four short options, wrong by keyboard") << history << QSize(320, 480) << 2 << true << true << true << false;
        QTest::newRow("320x480, four short options, last by keyboard") << history << QSize(320, 480) << 3 << true << true << true << false;
    }
    void theAnswerComesIntoView()
    {
        QFETCH(QString, category);
        QFETCH(QSize, size);
        QFETCH(int, option);
        QFETCH(bool, byKeyboard);
        QFETCH(bool, rightFits);
        QFETCH(bool, explanationFits);
        QFETCH(bool, nextFits);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui(size);
        openRound(ui, category, QuizMode::normal);
        QTRY_VERIFY(optionButton(ui, 3) && optionButton(ui, 3)->height() > 0);
        QVERIFY(still(ui));

        if (byKeyboard)
            ui.key(Qt::Key(Qt::Key_1 + option));
        else
            QVERIFY(tapOption(ui, option));
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        QTRY_COMPARE(ui.findVisible(QStringLiteral("explanationLabel"))->opacity(), 1.0);
        QVERIFY(still(ui));

        QQuickItem* content = ui.findVisible(QStringLiteral("contentView"));
        QVERIFY2(content->height() > size.height(), "the answered screen fits the window: nothing to show");
        for (int marked : {option, 0}) {
            if (marked == 0 && !rightFits)
                continue;
            const QRectF rect = sceneRect(optionButton(ui, marked));
            QVERIFY2(inView(ui, rect), qPrintable(QStringLiteral("option %1 at %2, the view %3")
                                                      .arg(marked).arg(describe(rect), describe(viewport(ui)))));
        }
        // The explanation's first lines.
        QQuickItem* explanation = ui.findVisible(QStringLiteral("explanationLabel"));
        QRectF start = sceneRect(explanation);
        start.setHeight(std::min<qreal>(start.height(), 2 * explanation->property("font").value<QFont>().pixelSize()));
        if (explanationFits)
            QVERIFY2(inView(ui, start), qPrintable(QStringLiteral("the explanation starts at %1, the view %2")
                                                   .arg(describe(start), describe(viewport(ui)))));
        const QRectF next = sceneRect(ui.findVisible(QStringLiteral("nextButton")));
        if (nextFits)
            QVERIFY2(inView(ui, next), qPrintable(QStringLiteral("Next at %1, the right option at %2, the view %3")
                                                      .arg(describe(next), describe(sceneRect(optionButton(ui, 0))), describe(viewport(ui)))));

        // Scrolled, the content passes behind the close button's own bar:
        // the ✕ stands on it, nothing of the content shows around it.
        QVERIFY(ui.findVisible(QStringLiteral("scrollView"))->property("contentY").toReal() > 0);
        QQuickItem* bar = ui.findVisible(QStringLiteral("closeBar"));
        QVERIFY(bar);
        QCOMPARE(bar->opacity(), 1.0);
        QVERIFY(sceneRect(bar).contains(sceneRect(ui.findVisible(QStringLiteral("closeButton")))));
        QCOMPARE(sceneRect(bar).width(), qreal(size.width()));
        QVERIFY(bar->z() >= 0);
        QQuickItem* screen = ui.findVisible(QStringLiteral("questionsScreen"));
        const QList<QQuickItem*> layers = screen->childItems();
        QVERIFY(layers.indexOf(bar->parentItem() == screen ? bar : bar->parentItem())
                > layers.indexOf(ui.findVisible(QStringLiteral("scrollView"))));

        // The next question starts at the top again, with no bar.
        ui.key(Qt::Key_Return);
        QTRY_COMPARE(shownText(ui, QStringLiteral("questionCountText")), QStringLiteral("2/3"));
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), option == 0 ? QStringLiteral("Score: 10") : QStringLiteral("Score: 0"));
        QVERIFY(still(ui));
        QCOMPARE(ui.findVisible(QStringLiteral("scrollView"))->property("contentY").toReal(), 0.0);
        QVERIFY(!ui.findVisible(QStringLiteral("closeBar")));
    }

    // The player who scrolls after an answer keeps the scrolling: the
    // screen does not pull the content back to the answer.
    void thePlayersOwnScrollingWins()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui(QSize(320, 480));
        openRound(ui, science, QuizMode::normal);
        QTRY_VERIFY(optionButton(ui, 3) && optionButton(ui, 3)->height() > 0);
        QVERIFY(still(ui));
        ui.key(Qt::Key_2);
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        QVERIFY(still(ui));
        QQuickItem* scroll = ui.findVisible(QStringLiteral("scrollView"));
        const qreal revealed = scroll->property("contentY").toReal();
        QVERIFY(revealed > 0);

        // A drag back towards the top.
        const QPoint from(160, 300);
        QTest::mousePress(ui.quickWindow(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(ui.quickWindow(), from + QPoint(0, step * 15), 10);
        }
        QTest::mouseRelease(ui.quickWindow(), Qt::LeftButton, {}, from + QPoint(0, 150), 10);
        QVERIFY(still(ui));
        const qreal dragged = scroll->property("contentY").toReal();
        QVERIFY2(dragged < revealed - 50, qPrintable(QStringLiteral("%1 then %2").arg(revealed).arg(dragged)));
        // A window made smaller moves the answer's place in view: the screen
        // leaves the player's scrolling alone all the same.
        ui.quickWindow()->resize(320, 430);
        QTRY_COMPARE(scroll->height(), 430.0);
        QVERIFY(still(ui));
        QCOMPARE(scroll->property("contentY").toReal(), dragged);
    }
};

QTEST_MAIN(TestAnswerInView)
#include "tst_answerinview.moc"
