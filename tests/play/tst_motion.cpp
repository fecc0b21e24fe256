#include "Device.h"
#include "LaunchOptions.h"
#include "Motion.h"
#include "PlayFixture.h"
#include "QuizModeViewController.h"
#include "Theme.h"

#include <QAnimationDriver>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
const QString science = QStringLiteral("science");

// The clock every Qt Quick animation reads, stopped: animations only move
// when the test moves it. What finishes without it moving took no time.
class StoppedClock : public QAnimationDriver
{
public:
    StoppedClock() { install(); }
    ~StoppedClock() override { uninstall(); }
    qint64 elapsed() const override { return m_now; }
    void move(qint64 ms)
    {
        m_now += ms;
        advance();
    }

private:
    qint64 m_now = 0;
};

// Waits (in real time, the animation clock standing still) for `done`.
bool withoutTime(StoppedClock& clock, const std::function<bool()>& done)
{
    return QTest::qWaitFor([&] {
        clock.move(0);
        return done();
    }, 1500);
}

QPalette paletteWithWindow(const QColor& window)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}
} // namespace

class TestMotion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { preparePlayBank(); }
    void init()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
        Motion::instance()->setReduced(false);
        forgetPlayState();
    }
    void cleanup() { Motion::instance()->setReduced(false); }

    void theDesktopSettingReadsAsGsettingsWritesIt_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("enabled"); // 1, 0, or -1 for nothing said
        QTest::newRow("on") << QByteArray("true\n") << 1;
        QTest::newRow("off") << QByteArray("false\n") << 0;
        QTest::newRow("off, no newline") << QByteArray("false") << 0;
        QTest::newRow("no such key") << QByteArray("") << -1;
        QTest::newRow("something else") << QByteArray("'false'\n") << -1;
    }
    void theDesktopSettingReadsAsGsettingsWritesIt()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, enabled);
        const std::optional<bool> read = Motion::animationsEnabledFromGsettings(output);
        QCOMPARE(read.has_value() ? int(*read) : -1, enabled);
    }

    void reduceMotionIsAnOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("asked") << QStringList{QStringLiteral("trivora"), QStringLiteral("--reduce-motion")} << true;
        QTest::newRow("not asked") << QStringList{QStringLiteral("trivora")} << false;
    }
    void reduceMotionIsAnOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, reduced);
        QCOMPARE(parseLaunchOptions(arguments).reduceMotion, reduced);
    }

    void reducedMotionScalesEveryDurationToNothing()
    {
        QSignalSpy changed(Motion::instance(), &Motion::reducedChanged);
        QCOMPARE(Motion::instance()->timeScale(), 1.0);
        Motion::instance()->setReduced(true);
        QCOMPARE(Motion::instance()->timeScale(), 0.0);
        Motion::instance()->setReduced(true);
        QCOMPARE(changed.size(), 1);
    }

    // With the animation clock stopped, a round still opens, answers, moves
    // on and ends when motion is reduced; with full motion nothing that
    // slides or fades gets there until the clock moves.
    void aRoundsTransitionsTakeNoTimeWithReducedMotion_data()
    {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("reduced motion") << true;
        QTest::newRow("full motion") << false;
    }
    void aRoundsTransitionsTakeNoTimeWithReducedMotion()
    {
        QFETCH(bool, reduced);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        ui.show(new CategoryMenuViewController);
        QVERIFY(ui.settle());
        StoppedClock clock;
        Motion::instance()->setReduced(reduced);

        // The round slides in.
        auto* play = new QuestionsViewController;
        play->setQuizMode(QuizMode::rapidFire);
        play->setSelectedCategory(science);
        play->setModalPresentationStyle(ViewController::PresentationStyle::fullScreen);
        ui.window().rootViewController()->present(play, true);
        QCOMPARE(withoutTime(clock, [&] { return !ui.window().isTransitioning(); }), reduced);
        clock.move(1000);
        QVERIFY(withoutTime(clock, [&] { return !ui.window().isTransitioning(); }));

        // The explanation fades in and the question card grows.
        QQuickItem* explanation = ui.find(QStringLiteral("explanationLabel"));
        QVERIFY(explanation);
        play->didSelectOption(0);
        QCOMPARE(withoutTime(clock, [&] { return explanation->opacity() == 1.0; }), reduced);
        clock.move(1000);

        // The countdown pulses: a swell and back, or no swell at all.
        QQuickItem* box = ui.find(QStringLiteral("timerContainerView"));
        QVERIFY(box);
        while (play->remainingTime() > 9)
            play->countdownTick();
        QCOMPARE(play->remainingTime(), 9); // the countdown still counts
        QCoreApplication::processEvents(); // the pulse starts on the next turn of the event loop
        clock.move(0);
        clock.move(250);
        QCOMPARE(box->scale() > 1.0, !reduced);
        clock.move(2000);

        // The end-of-round message fades in over the screen.
        while (play->remainingTime() > 0)
            play->countdownTick();
        QQuickItem* alert = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (alert = ui.find(QStringLiteral("infoAlert"))); }, 1500));
        QCOMPARE(withoutTime(clock, [&] { return alert->opacity() == 1.0; }), reduced);
        clock.move(1000);
        QVERIFY(withoutTime(clock, [&] { return alert->opacity() == 1.0; }));
    }

    // A larger desktop font draws every text larger by the same factor, and
    // the boxes around the play screen's labels grow instead of clipping.
    void textFollowsTheDesktopFontSize()
    {
        FakeAds ads;
        FakeAudio audio;
        const QFont saved = QGuiApplication::font();
        QFont large = saved;
        large.setPointSizeF(Theme::designedPointSize * 2);
        QGuiApplication::setFont(large);
        QCOMPARE(Theme::instance()->fontScale(), 2.0);

        UiHarness ui;
        openRound(ui, science, QuizMode::normal);
        QQuickItem* question = ui.findVisible(QStringLiteral("questionLabel"));
        QVERIFY(question);
        QCOMPARE(question->property("font").value<QFont>().pixelSize(), 44); // 22 designed
        QQuickItem* category = ui.findVisible(QStringLiteral("categoryLabel"));
        QQuickItem* categoryText = ui.findVisible(QStringLiteral("categoryText"));
        // 18 designed: 36, or up to a fifth smaller to stay on one line
        // between the window's edge and the question count.
        const int categorySize = categoryText->property("font").value<QFont>().pixelSize();
        QVERIFY2(categorySize <= 36 && categorySize >= 36 * 0.8, qPrintable(QString::number(categorySize)));
        QVERIFY(!categoryText->property("truncated").toBool());
        QVERIFY(category->height() >= categoryText->property("implicitHeight").toReal());

        // Smaller than the usual size, texts keep their designed size.
        QFont small = saved;
        small.setPointSizeF(Theme::designedPointSize / 2);
        QGuiApplication::setFont(small);
        QCOMPARE(Theme::instance()->fontScale(), 1.0);
        QCOMPARE(question->property("font").value<QFont>().pixelSize(), 22);
        QGuiApplication::setFont(saved);
    }

    // Without --appearance the game follows the desktop's palette while it
    // runs: the mode picker on screen turns dark when the palette does.
    void aPaletteChangeRecoloursTheMenuOnScreen()
    {
        FakeAds ads;
        const QPalette saved = QGuiApplication::palette();
        QGuiApplication::setPalette(paletteWithWindow(Qt::white));
        Theme::instance()->followSystemAppearance();
        QVERIFY(!Theme::instance()->isDark());

        UiHarness ui;
        auto* menu = new CategoryMenuViewController;
        ui.show(menu);
        QVERIFY(ui.settle());
        for (int i = 0; i < menu->categories().size(); ++i)
            if (menu->categories().at(i).first == science)
                menu->categoryTapped(i);
        QVERIFY(qobject_cast<QuizModeViewController*>(menu->presentedViewController()));
        QVERIFY(ui.settle());
        const auto corner = [&] { return QColor(ui.quickWindow()->grabWindow().pixel(2, 2)); };
        QCOMPARE(corner(), Theme::instance()->systemBlue());
        const QColor light = corner();

        QSignalSpy changed(Theme::instance(), &Theme::appearanceChanged);
        QGuiApplication::setPalette(paletteWithWindow(QColor(0x20, 0x20, 0x20)));
        QTRY_VERIFY(Theme::instance()->isDark());
        QCOMPARE(changed.size(), 1);
        QTRY_COMPARE(corner(), QColor(0x0A84FF)); // the dark system blue
        QVERIFY(corner() != light);

        // A chosen appearance stays whatever the desktop does.
        Theme::instance()->setAppearance(Theme::Appearance::light);
        QGuiApplication::setPalette(paletteWithWindow(Qt::black));
        QVERIFY(!Theme::instance()->isDark());
        QGuiApplication::setPalette(saved);
    }
};

QTEST_MAIN(TestMotion)
#include "tst_motion.moc"
