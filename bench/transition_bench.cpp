// Screen transitions and the opening of a round on a real window with the
// OpenGL renderer (run it under an X server: make bench starts Xvfb, where
// Mesa's llvmpipe rasterises on the CPU), paired and interleaved with a
// yardstick built here: a full-window sheet sliding over a gradient, as long
// as the game's slide.
//
// For each window size it prints, for the game's two slides (a category to
// its mode picker, a mode to the first question of its round) and for the
// yardstick: the share of frame intervals over 16.7 ms, the median and worst
// interval, the time from the key press to the first frame after it, and
// the longest stretch the main thread was away from its event loop.
//
// trivora-transition-bench [TRIALS] [WIDTHxHEIGHT ...]
#include "Bundle.h"
#include "CategoryMenuViewController.h"
#include "DebugLog.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "QuizModeViewController.h"
#include "UserDefaults.h"
#include "Window.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

constexpr int slideMs = 350; // the game's full-screen slide

void waitMilliseconds(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// What one slide measured.
struct Slide
{
    std::vector<double> intervals; // between frames, ms
    double firstFrame = -1;        // the action to the first frame after it, ms
    double longestBlock = 0;       // the main thread away from its loop, ms
};

// Watches a window's frames (swapped on the render thread, or on the main
// thread with the basic loop) and the main thread's loop (a 1 ms timer that
// could not fire) while an action runs and for `milliseconds` after it.
Slide watch(QQuickWindow* window, const std::function<void()>& action, int milliseconds)
{
    QMutex mutex;
    std::vector<double> swaps;
    QElapsedTimer clock;
    const QMetaObject::Connection swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const QMutexLocker lock(&mutex);
            swaps.push_back(clock.nsecsElapsed() / 1e6);
        },
        Qt::DirectConnection);
    double longest = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });
    clock.start();
    sinceTick.start();
    action();
    tick.start();
    waitMilliseconds(milliseconds);
    tick.stop();
    QObject::disconnect(swapped);
    window->update();
    Slide slide;
    slide.longestBlock = longest;
    const QMutexLocker lock(&mutex);
    if (!swaps.empty())
        slide.firstFrame = swaps.front();
    // The intervals of the slide itself: from its first frame to the frame
    // that ends it.
    for (size_t i = 1; i < swaps.size() && swaps[i - 1] < slideMs + 50; ++i)
        slide.intervals.push_back(swaps[i] - swaps[i - 1]);
    return slide;
}

// All trials of one kind of slide.
struct Figures
{
    std::vector<double> intervals;
    std::vector<double> firstFrames;
    std::vector<double> blocks;

    void add(const Slide& slide)
    {
        intervals.insert(intervals.end(), slide.intervals.cbegin(), slide.intervals.cend());
        firstFrames.push_back(slide.firstFrame);
        blocks.push_back(slide.longestBlock);
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void print(const char* what, QSize size, const Figures& figures)
{
    const auto slow = std::count_if(figures.intervals.cbegin(), figures.intervals.cend(),
                                    [](double ms) { return ms > 1000.0 / 60; });
    const double share = figures.intervals.empty() ? 0 : 100.0 * slow / figures.intervals.size();
    const double worst = figures.intervals.empty()
                             ? -1
                             : *std::max_element(figures.intervals.cbegin(), figures.intervals.cend());
    std::printf("%-22s %4dx%-4d over_16.7ms %5.1f %%  median %6.1f ms  worst %6.1f ms  "
                "key_to_frame %6.1f ms  longest_block %6.1f ms (median of trials; worst block %.1f)\n",
                what, size.width(), size.height(), share, median(figures.intervals), worst,
                median(figures.firstFrames), median(figures.blocks),
                figures.blocks.empty() ? -1 : *std::max_element(figures.blocks.cbegin(), figures.blocks.cend()));
    std::fflush(stdout);
}

// A full-window sheet sliding over a gradient, as the game's slide does.
const char* yardstickQml = R"(
import QtQuick
Item {
    id: root
    property real progress: 0
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#2060d0" }
            GradientStop { position: 1; color: "#30c0e0" }
        }
    }
    Rectangle {
        width: root.width; height: root.height
        y: (1 - root.progress) * root.height
        color: "#f2f2f7"
    }
    NumberAnimation on progress { id: slide; running: false; to: 1; duration: 350; easing.type: Easing.OutCubic }
    function start() { progress = 0; slide.restart() }
}
)";

class Yardstick
{
public:
    explicit Yardstick(QSize size)
    {
        m_window.resize(size);
        QQmlComponent component(&m_engine);
        component.setData(yardstickQml, QUrl());
        m_root = qobject_cast<QQuickItem*>(component.create());
        if (!m_root)
            qFatal("yardstick: %s", qPrintable(component.errorString()));
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(size);
        m_window.show();
        waitMilliseconds(300);
    }
    ~Yardstick() { delete m_root; }

    Slide slide()
    {
        return watch(&m_window, [this] { QMetaObject::invokeMethod(m_root, "start"); }, slideMs + 250);
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    QQuickItem* m_root = nullptr;
};

// The game's window on its menu, with the shipped bank.
class Game
{
public:
    explicit Game(QSize size)
        : m_window(m_engine, size)
    {
        m_window.setRootViewController(m_menu);
        m_window.makeKeyAndVisible();
        waitMilliseconds(300);
        // The menu takes its categories once the bank has joined.
        QElapsedTimer waited;
        waited.start();
        while (m_menu->categories().isEmpty() && waited.elapsed() < 10000)
            waitMilliseconds(20);
    }

    // A category to its mode picker, then the picker to a Classic round,
    // a second after the picker is up; then back to the menu. The screens
    // are reached through their controllers (the category by its key, the
    // mode by its name), not by where their buttons happen to lie.
    void play(Figures& toPicker, Figures& toRound)
    {
        const int category = categoryTag();
        toPicker.add(watch(m_window.quickWindow(), [this, category] { m_menu->categoryTapped(category); },
                           slideMs + 250));
        auto* picker = qobject_cast<QuizModeViewController*>(m_menu->presentedViewController());
        if (!picker)
            qFatal("no mode picker opened for category %d", category);
        const int classic = static_cast<int>(picker->modes().indexOf(QuizMode::normal));
        if (classic < 0)
            qFatal("the mode picker offers no Classic round");
        waitMilliseconds(1000); // the player reads the modes
        toRound.add(watch(m_window.quickWindow(), [picker, classic] { picker->modeSelected(classic); },
                          slideMs + 250));
        auto* round = qobject_cast<QuestionsViewController*>(picker->presentedViewController());
        if (!round)
            qFatal("no round opened from the mode picker");
        round->dismiss(false);
        settle();
        picker->dismiss(false);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // The first category with questions, by its key in the bank (the
    // menu's rows above the cards do not count).
    int categoryTag() const
    {
        const auto& categories = m_menu->categories();
        for (int tag = 0; tag < categories.size(); ++tag) {
            if (QuestionManager::shared().questionCount(categories.at(tag).first) > 0)
                return tag;
        }
        qFatal("the menu lists no category with questions");
        return -1;
    }

    void settle()
    {
        while (m_window.isTransitioning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        waitMilliseconds(200);
    }

    QQmlEngine m_engine;
    Window m_window;
    CategoryMenuViewController* m_menu = new CategoryMenuViewController;
};

QSize parseSize(const char* text)
{
    int width = 0;
    int height = 0;
    if (std::sscanf(text, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return {};
    return {width, height};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        qputenv("QSG_RHI_BACKEND", "opengl");
    QGuiApplication application(argc, argv);
    setDebugLogSink([](const QString&) {});
    QTemporaryDir store;
    UserDefaults::setStandardFilePath(store.filePath(QStringLiteral("store")));
    Bundle::setMainResourceDirectory(QCoreApplication::applicationDirPath() + QStringLiteral("/../resources"));
    QuestionManager::shared(); // the bank is in before the first round

    int trials = 5;
    std::vector<QSize> sizes;
    for (int i = 1; i < argc; ++i) {
        if (const QSize size = parseSize(argv[i]); size.isValid())
            sizes.push_back(size);
        else if (argv[i][0] >= '0' && argv[i][0] <= '9')
            trials = std::max(1, std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {QSize(393, 852), QSize(1920, 1200)};

    for (const QSize size : sizes) {
        Figures picker;
        Figures round;
        Figures yardstick;
        // Interleaved: a trial of the game, then one of the yardstick, so
        // that both see the same load on a busy machine.
        for (int trial = 0; trial < trials; ++trial) {
            {
                Game game(size);
                game.play(picker, round);
            }
            Yardstick stick(size);
            yardstick.add(stick.slide());
            yardstick.add(stick.slide());
        }
        print("category_to_modes", size, picker);
        print("mode_to_round", size, round);
        print("yardstick_slide", size, yardstick);
    }
    return 0;
}
