// The play screen: opening a round (silent, and with the real sound output),
// and one Classic tap cycle (answer, then Next) with and without drawing the
// frame that shows it. Runs offscreen on the software renderer, so frame
// figures are an upper bound for a GPU.
//
// `trivora-play-bench --first-round STORE` instead plays one first round of a
// new player on the shipped bank with the real sound output, as a player
// would: it prints the time from the action of the key press to the round's
// first frame, and how many answer or Next steps of 48 Classic cycles kept
// the main thread longer than one 60 Hz frame (trivora-startup-bench runs it).
#include "AudioPlayer.h"
#include "Bundle.h"
#include "CategoryMenuViewController.h"
#include "DebugLog.h"
#include "QuestionManager.h"
#include "QuestionView.h"
#include "QuestionsViewController.h"
#include "UserDefaults.h"
#include "Window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

const QString category = QStringLiteral("science");

// The bank and sounds the build ships, beside the game.
QString shippedResources()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../resources");
}

// A category of the bench bank whose every question has one 100 KB text.
struct LongTextRound
{
    enum Text { none, option, question, explanation };
    const char* category;
    Text text;
    bool spaces;
    const char* label;
};
const LongTextRound longTextRounds[] = {
    {"general", LongTextRound::none, true, "short texts"},
    {"history", LongTextRound::explanation, true, "100 KB explanation of words"},
    {"geography", LongTextRound::explanation, false, "100 KB explanation without spaces"},
    {"music", LongTextRound::option, false, "100 KB option without spaces"},
    {"sports", LongTextRound::option, true, "100 KB option of words"},
    {"literature", LongTextRound::question, false, "100 KB question without spaces"},
};

// A science bank large enough never to run out during a benchmark, and one
// category for each kind of long text.
class PlayBank
{
public:
    PlayBank()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("resources"));
        QJsonArray questions;
        for (int id = 1; id <= 20000; ++id) {
            questions.append(QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("category"), category},
                {QStringLiteral("questionText"), QStringLiteral("Which of these is question number %1?").arg(id)},
                {QStringLiteral("options"), QJsonArray{QStringLiteral("The first option"), QStringLiteral("The second option"),
                                                        QStringLiteral("The third option"), QStringLiteral("The fourth option")}},
                {QStringLiteral("correctAnswerIndex"), id % 4},
                {QStringLiteral("explanation"), QStringLiteral("Because it is question %1.").arg(id)}});
        }
        QFile file(m_dir.filePath(QStringLiteral("resources/science.json")));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(questions).toJson(QJsonDocument::Compact));
        for (const LongTextRound& round : longTextRounds)
            writeLongTextCategory(round);
        for (const char* sound : {"correct_answer.mp3", "wrong_answer.wav", "category_completed.wav",
                                  "clock_ticking_sound.mp3", "hint_taken.wav"})
            QFile::copy(shippedResources() + u'/' + QLatin1StringView(sound),
                        m_dir.filePath(QStringLiteral("resources/") + QLatin1StringView(sound)));
        UserDefaults::setStandardFilePath(m_dir.filePath(QStringLiteral("store.dat")));
        Bundle::setMainResourceDirectory(m_dir.filePath(QStringLiteral("resources")));
    }

private:
    // Forty questions in the round's category, each with its one long text.
    void writeLongTextCategory(const LongTextRound& round)
    {
        const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
        QString huge;
        while (huge.size() < 100 * 1024)
            huge += round.spaces ? words : QString(words.size(), u'W');
        huge.truncate(100 * 1024);
        const QString category = QLatin1StringView(round.category);
        QJsonArray questions;
        for (int id = 1; id <= 40; ++id) {
            QJsonArray options{QStringLiteral("The first option"), QStringLiteral("The second option"),
                               QStringLiteral("The third option"), QStringLiteral("The fourth option")};
            QString text = QStringLiteral("Which of these is question number %1?").arg(id);
            QString explanation = QStringLiteral("Because it is question %1.").arg(id);
            if (round.text == LongTextRound::option)
                options[2] = huge;
            if (round.text == LongTextRound::question)
                text = huge;
            if (round.text == LongTextRound::explanation)
                explanation = huge;
            questions.append(QJsonObject{{QStringLiteral("id"), id},
                                         {QStringLiteral("category"), category},
                                         {QStringLiteral("questionText"), text},
                                         {QStringLiteral("options"), options},
                                         {QStringLiteral("correctAnswerIndex"), id % 4},
                                         {QStringLiteral("explanation"), explanation}});
        }
        QFile file(m_dir.filePath(QStringLiteral("resources/%1.json").arg(category)));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(questions).toJson(QJsonDocument::Compact));
    }

    QTemporaryDir m_dir;
};

// Plays silently: the benchmark measures the game, not the audio back end.
class Silence : public AudioPlayer
{
public:
    void prepareToPlay() override {}
    void play() override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    void setVolume(float) override {}
};

struct Stage
{
    QQmlEngine engine;
    Window window{engine, QSize(393, 852)};
    CategoryMenuViewController* menu = new CategoryMenuViewController;

    Stage()
    {
        window.setRootViewController(menu);
        window.makeKeyAndVisible();
        QCoreApplication::processEvents();
    }

    QuestionsViewController* open(QuizMode mode, const QString& inCategory = category)
    {
        auto* play = new QuestionsViewController;
        play->setQuizMode(mode);
        play->setSelectedCategory(inCategory);
        menu->present(play, false);
        return play;
    }
};

void drawFrame(Window& window)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.quickWindow()->grabWindow());
}

void openRounds(benchmark::State& state)
{
    Stage stage;
    for (auto _ : state) {
        QuestionsViewController* play = stage.open(QuizMode::normal);
        drawFrame(stage.window);
        state.PauseTiming();
        play->closeButtonTapped();
        while (stage.window.isTransitioning() || stage.menu->presentedViewController())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_OpenClassicRound(benchmark::State& state)
{
    const AudioPlayer::Factory real = AudioPlayer::setFactory([](const QUrl&) { return std::make_unique<Silence>(); });
    openRounds(state);
    AudioPlayer::setFactory(real);
}
BENCHMARK(BM_OpenClassicRound)->Unit(benchmark::kMillisecond);

// The same with the game's real sound output (silent without an audio device,
// but with all of its set-up) and the shipped sound files.
void BM_OpenClassicRoundWithSound(benchmark::State& state)
{
    openRounds(state);
}
BENCHMARK(BM_OpenClassicRoundWithSound)->Unit(benchmark::kMillisecond);

void tapCycle(benchmark::State& state, bool draw)
{
    Stage stage;
    QuestionsViewController* play = stage.open(QuizMode::normal);
    drawFrame(stage.window);
    for (auto _ : state) {
        const qint64 correct = QuestionManager::shared().getCurrentQuestion()->correctAnswerIndex;
        play->didSelectOption(static_cast<int>(correct));
        if (draw)
            drawFrame(stage.window);
        play->nextButtonTapped();
        if (draw)
            drawFrame(stage.window);
    }
}

void BM_ClassicTapCycle(benchmark::State& state)
{
    const AudioPlayer::Factory real = AudioPlayer::setFactory([](const QUrl&) { return std::make_unique<Silence>(); });
    tapCycle(state, false);
    AudioPlayer::setFactory(real);
}
BENCHMARK(BM_ClassicTapCycle)->Unit(benchmark::kMicrosecond);

void BM_ClassicTapCycleWithFrames(benchmark::State& state)
{
    const AudioPlayer::Factory real = AudioPlayer::setFactory([](const QUrl&) { return std::make_unique<Silence>(); });
    tapCycle(state, true);
    AudioPlayer::setFactory(real);
}
BENCHMARK(BM_ClassicTapCycleWithFrames)->Unit(benchmark::kMillisecond);

// The question card alone, as the play screen shows it.
class CardHost : public ViewController, public QuestionViewDelegate
{
    Q_OBJECT
public:
    QuestionView& card = *new QuestionView(this);
    CardHost() { card.setDelegate(this, this); }
    void didSelectOption(int index) override { card.showAnswer(index, index == 0); }

protected:
    QUrl viewSource() const override { return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Play/QuestionCard.qml")); }
    QVariantMap viewProperties() override { return {{QStringLiteral("card"), QVariant::fromValue(&card)}}; }
};

enum LongText { none = 0, option = 1, question = 2, explanation = 3 };

// One question with one 100 KB text without spaces (or none): the time from
// configuring the card to its first frame, then answering to the frame with
// the explanation. `worst_frame_ms` is the longest of those waits.
void BM_ShowLongText(benchmark::State& state)
{
    const auto which = static_cast<LongText>(state.range(0));
    const char* labels[] = {"short texts", "100 KB option", "100 KB question", "100 KB explanation"};
    state.SetLabel(labels[which]);
    const QString huge(100 * 1024, u'W');
    QQmlEngine engine;
    Window window{engine, QSize(393, 852)};
    auto* host = new CardHost;
    window.setRootViewController(host);
    window.makeKeyAndVisible();
    drawFrame(window);
    Question q{1, category, QStringLiteral("Which of these is the answer?"),
               {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"), QStringLiteral("Fourth")},
               0, QStringLiteral("Because it is.")};
    if (which == option)
        q.options[2] = huge;
    if (which == question)
        q.questionText = huge;
    if (which == explanation)
        q.explanation = huge;
    const Question plain{2, category, QStringLiteral("Another question?"),
                         {QStringLiteral("A"), QStringLiteral("B")}, 0, QStringLiteral("So.")};
    double worst = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        host->card.configure(q);
        drawFrame(window);
        worst = std::max(worst, clock.nsecsElapsed() / 1e6);
        clock.start();
        host->card.optionTapped(1);
        drawFrame(window);
        worst = std::max(worst, clock.nsecsElapsed() / 1e6);
        state.PauseTiming();
        host->card.configure(plain);
        drawFrame(window);
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_ShowLongText)->DenseRange(none, explanation)->Unit(benchmark::kMillisecond);

// Runs the event loop for `milliseconds` as the game does, rendering frames
// as they are asked for, and keeps the longest stretch in which the main
// thread did not come back to it (a 1 ms timer that could not fire): no
// frame can be drawn or input taken in such a stretch.
class MainThreadWatch
{
public:
    explicit MainThreadWatch(QQuickWindow* window)
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceTick.nsecsElapsed() / 1e6);
            m_sinceTick.start();
        });
        QObject::connect(window, &QQuickWindow::frameSwapped, [this] {
            if (m_firstFrame < 0)
                m_firstFrame = m_sinceAction.nsecsElapsed() / 1e6;
        });
    }

    // Does `action`, then runs the loop for `milliseconds`.
    void run(const std::function<void()>& action, int milliseconds)
    {
        m_firstFrame = -1;
        m_sinceAction.start();
        m_sinceTick.start();
        action();
        m_tick.start();
        QEventLoop loop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        m_tick.stop();
    }

    // From the action to the first frame after it, in ms (-1: none yet).
    double firstFrame() const { return m_firstFrame; }
    double longestBlock() const { return m_longest; }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_sinceAction;
    double m_firstFrame = -1;
    double m_longest = 0;
};

// A round of questions that each hold one 100 KB text, played on the real
// play screen with the event loop running: each iteration answers (the
// explanation fades in) and taps Next, and lets the screen run 700 ms after
// each. `open_ms` is the tap on a category to the first frame of its first
// question, `answer_ms` and `next_ms` the worst tap to the first frame that
// shows it, `worst_block_ms` the longest the main thread was away from the
// event loop at any time (so the longest any frame waited).
void BM_LongTextRound(benchmark::State& state)
{
    const LongTextRound& round = longTextRounds[state.range(0)];
    state.SetLabel(round.label);
    const AudioPlayer::Factory real = AudioPlayer::setFactory([](const QUrl&) { return std::make_unique<Silence>(); });
    {
        Stage stage;
        MainThreadWatch watch(stage.window.quickWindow());
        QuestionsViewController* play = nullptr;
        watch.run([&] { play = stage.open(QuizMode::normal, QLatin1StringView(round.category)); }, 700);
        const double open = watch.firstFrame();
        double answer = 0;
        double next = 0;
        for (auto _ : state) {
            const auto question = QuestionManager::shared().getCurrentQuestion();
            if (!question) {
                state.SkipWithError("the round ran out of questions");
                break;
            }
            const qsizetype longest = std::max({question->questionText.size(), question->explanation.size(),
                                                std::max_element(question->options.cbegin(), question->options.cend(),
                                                                  [](const QString& a, const QString& b) {
                                                                      return a.size() < b.size();
                                                                  })->size()});
            if ((round.text != LongTextRound::none) != (longest >= 100 * 1024)) {
                state.SkipWithError("the question does not hold the round's text");
                break;
            }
            watch.run([&] { play->didSelectOption(static_cast<int>(question->correctAnswerIndex)); }, 700);
            answer = std::max(answer, watch.firstFrame());
            watch.run([&] { play->nextButtonTapped(); }, 700);
            next = std::max(next, watch.firstFrame());
        }
        state.counters["open_ms"] = open;
        state.counters["answer_ms"] = answer;
        state.counters["next_ms"] = next;
        state.counters["worst_block_ms"] = watch.longestBlock();
    }
    AudioPlayer::setFactory(real);
}
BENCHMARK(BM_LongTextRound)
    ->DenseRange(0, std::size(longTextRounds) - 1)
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

void waitMilliseconds(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// One first round of a new player on the shipped bank, with the real sound.
int playFirstRound(const QString& storePath)
{
    QFile::remove(storePath);
    UserDefaults::setStandardFilePath(storePath);
    Bundle::setMainResourceDirectory(shippedResources());
    Stage stage;
    waitMilliseconds(1000); // the player reads the menu before pressing a key

    QElapsedTimer timer;
    timer.start();
    QuestionsViewController* play = stage.open(QuizMode::normal);
    drawFrame(stage.window);
    std::printf("key_press_to_first_frame_of_round_ms %.2f\n", timer.nsecsElapsed() / 1e6);

    int stalls = 0;
    double worst = 0;
    const auto step = [&](const std::function<void()>& action) {
        timer.start();
        action();
        drawFrame(stage.window);
        const double ms = timer.nsecsElapsed() / 1e6;
        stalls += ms > 1000.0 / 60 ? 1 : 0;
        worst = std::max(worst, ms);
        waitMilliseconds(20); // the player's next tap comes a little later
    };
    for (int cycle = 0; cycle < 48; ++cycle) {
        const auto question = QuestionManager::shared().getCurrentQuestion();
        if (!question)
            break;
        step([&] { play->didSelectOption(static_cast<int>(question->correctAnswerIndex)); });
        step([&] { play->nextButtonTapped(); });
    }
    std::printf("steps_over_16.7ms_in_48_cycles %d\n", stalls);
    std::printf("worst_step_ms %.2f\n", worst);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    setDebugLogSink([](const QString&) {});
    if (argc == 3 && std::strcmp(argv[1], "--first-round") == 0)
        return playFirstRound(QString::fromLocal8Bit(argv[2]));
    PlayBank bank;
    QuestionManager::shared(); // the bank is read at launch, before any round
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "play_bench.moc"
