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

#include <cstdio>
#include <cstring>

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

// A science bank large enough never to run out during a benchmark.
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
        for (const char* sound : {"correct_answer.mp3", "wrong_answer.wav", "category_completed.wav",
                                  "clock_ticking_sound.mp3", "hint_taken.wav"})
            QFile::copy(shippedResources() + u'/' + QLatin1StringView(sound),
                        m_dir.filePath(QStringLiteral("resources/") + QLatin1StringView(sound)));
        UserDefaults::setStandardFilePath(m_dir.filePath(QStringLiteral("store.dat")));
        Bundle::setMainResourceDirectory(m_dir.filePath(QStringLiteral("resources")));
    }

private:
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

    QuestionsViewController* open(QuizMode mode)
    {
        auto* play = new QuestionsViewController;
        play->setQuizMode(mode);
        play->setSelectedCategory(category);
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "play_bench.moc"
