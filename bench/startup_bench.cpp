// Start-up and a first round, measured as whole processes against an empty
// Qt Quick window built in the same tree (and against that window showing one
// line of text in the game's typeface, alone and as the label of one Qt Quick
// Controls button): each program runs offscreen on the
// software renderer and ends at its first frame (a preloaded probe ends it),
// in paired, interleaved runs; the figures are medians. Peak memory is the
// kernel's high-water mark of each process. The game starts as a returning
// player's would, its progress stored by an earlier run, and once more as a
// first launch.
//
//   trivora-startup-bench [--runs N] [--game PATH] [--play-bench PATH]
//
// --game and --play-bench measure another build (an older one, say) against
// the same yardstick.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <csignal>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run
{
    double milliseconds = 0;
    double peakMegabytes = 0;
    QByteArray output;
    bool ok = false;
};

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Starts `arguments` offscreen on the software renderer, with `preload` in
// LD_PRELOAD (when given) and standard output to `outputFile`; -1 when it
// could not start.
pid_t spawnOffscreen(const QStringList& arguments, const QString& preload, const QString& outputFile,
                     const QByteArrayList& extraEnvironment = {})
{
    std::vector<QByteArray> argBytes;
    for (const QString& a : arguments)
        argBytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<QByteArray> envBytes;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("LD_PRELOAD=") && !entry.startsWith("QT_QPA_PLATFORM=")
            && !entry.startsWith("QT_QUICK_BACKEND="))
            envBytes.push_back(entry);
    }
    envBytes.push_back("QT_QPA_PLATFORM=offscreen");
    envBytes.push_back("QT_QUICK_BACKEND=software");
    if (!preload.isEmpty())
        envBytes.push_back("LD_PRELOAD=" + preload.toLocal8Bit());
    for (const QByteArray& entry : extraEnvironment)
        envBytes.push_back(entry);
    std::vector<char*> envp;
    for (QByteArray& e : envBytes)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray out = outputFile.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : -1;
}

// Runs `arguments` to its end (see spawnOffscreen).
Run runProcess(const QStringList& arguments, const QString& preload, const QString& outputFile,
               const QByteArrayList& extraEnvironment = {})
{
    Run run;
    const double start = now();
    const pid_t pid = spawnOffscreen(arguments, preload, outputFile, extraEnvironment);
    if (pid < 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.milliseconds = now() - start;
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    QFile file(outputFile);
    if (file.open(QIODevice::ReadOnly))
        run.output = file.readAll();
    return run;
}

// A bank of `size` questions spread over the nine files, like a big real bank.
void writeBank(const QString& directory, int size)
{
    QDir().mkpath(directory);
    const QStringList categories = {
        QStringLiteral("science"), QStringLiteral("sports"),  QStringLiteral("entertainment"),
        QStringLiteral("geography"), QStringLiteral("history"), QStringLiteral("literature"),
        QStringLiteral("music"), QStringLiteral("general")};
    const QStringList files = QStringList{QStringLiteral("questions")} + categories;
    qint64 id = 1;
    for (int f = 0; f < files.size(); ++f) {
        QJsonArray array;
        const int count = size / files.size() + (f < size % files.size() ? 1 : 0);
        for (int i = 0; i < count; ++i, ++id) {
            const QString category = categories.at((f == 0 ? i : f - 1) % categories.size());
            array.append(QJsonObject{
                {QStringLiteral("id"), id},
                {QStringLiteral("category"), category},
                {QStringLiteral("questionText"),
                 QStringLiteral("Which of these is the right answer to question %1?").arg(id)},
                {QStringLiteral("options"),
                 QJsonArray{QStringLiteral("First option"), QStringLiteral("Second option"),
                            QStringLiteral("Third option"), QStringLiteral("Fourth option")}},
                {QStringLiteral("correctAnswerIndex"), id % 4},
                {QStringLiteral("explanation"),
                 QStringLiteral("A sentence or two that explains why, like a real bank.")}});
        }
        QFile file(directory + u'/' + files.at(f) + QStringLiteral(".json"));
        file.open(QIODevice::WriteOnly);
        file.write(QJsonDocument(array).toJson(QJsonDocument::Indented));
    }
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Plays the part of an earlier session: runs the game (no probe) until it
// has stored its progress in `store`, then ends it. A returning player's
// menu shows its cards from that store on the first frame, as the bank is
// read; without it a first launch has no cards to show until the bank joins.
bool keepProgress(const QStringList& arguments, const QString& store)
{
    QFile::remove(store);
    const pid_t pid = spawnOffscreen(arguments, QString(), QStringLiteral("/dev/null"));
    if (pid < 0)
        return false;
    // The store is written whole (a rename); the progress is kept as JSON
    // inside it once the bank has joined.
    bool kept = false;
    for (int waited = 0; waited < 20000 && !kept; waited += 50) {
        timespec pause{0, 50 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        QFile file(store);
        kept = file.open(QIODevice::ReadOnly) && file.readAll().contains("\"totalQuestions\"");
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return kept;
}

struct Scenario
{
    QString name;
    QStringList arguments;
    QString preload;
    std::vector<double> milliseconds;
    std::vector<double> peakMegabytes;
    std::vector<QByteArray> outputs;
    int failures = 0;
    // A store removed before each run: every run is a first launch.
    QString freshStore;
    // Set for the probe to wait for a frame that draws this item.
    QByteArrayList environment;
};

// The resident memory of a running process, in kilobytes; 0 when unknown.
double residentKilobytes(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

struct Resident
{
    double kilobytes = 0;
    qint64 questions = 0;
};

// Runs the game until its whole bank has joined (the last file's line is
// out) and a moment has passed, then reads its resident memory and the
// questions it loaded, and ends it.
Resident residentWithBank(const QStringList& arguments, const QString& outputFile)
{
    Resident resident;
    const pid_t pid = spawnOffscreen(arguments, QString(), outputFile);
    if (pid < 0)
        return resident;
    QByteArray output;
    for (int waited = 0; waited < 30000; waited += 20) {
        timespec pause{0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
        QFile file(outputFile);
        if (file.open(QIODevice::ReadOnly))
            output = file.readAll();
        if (output.contains("questions from general.json"))
            break;
    }
    timespec settle{0, 500 * 1000 * 1000};
    nanosleep(&settle, nullptr);
    resident.kilobytes = residentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("Successfully loaded "))
            resident.questions += line.mid(20).split(' ').value(0).toLongLong();
    }
    return resident;
}

QString option(const QStringList& arguments, const QString& name, const QString& fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString here = QCoreApplication::applicationDirPath();
    const int runs = std::max(1, option(arguments, QStringLiteral("--runs"), QStringLiteral("11")).toInt());
    const QString game = option(arguments, QStringLiteral("--game"), here + QStringLiteral("/../trivora"));
    const QString playBench =
        option(arguments, QStringLiteral("--play-bench"), here + QStringLiteral("/trivora-play-bench"));
    const QString empty = here + QStringLiteral("/trivora-empty-window");
    const QString textWindow = here + QStringLiteral("/trivora-text-window");
    const QString probe = here + QStringLiteral("/libtrivora-first-frame-probe.so");
    for (const QString& path : {game, playBench, empty, textWindow, probe}) {
        if (!QFileInfo(path).exists()) {
            std::fprintf(stderr, "startup-bench: %s is missing\n", qPrintable(path));
            return 1;
        }
    }

    QTemporaryDir work;
    std::printf("Writing the 49,716 and 100,000 question banks...\n");
    std::fflush(stdout);
    writeBank(work.filePath(QStringLiteral("bank49716")), 49716);
    writeBank(work.filePath(QStringLiteral("bank100000")), 100000);

    const auto gameWith = [&](const QString& bank, const QString& store) {
        QStringList a{game, QStringLiteral("--store"), work.filePath(store)};
        if (!bank.isEmpty())
            a << QStringLiteral("--resources") << work.filePath(bank);
        return a;
    };
    std::printf("Letting the game store its progress with each bank...\n");
    std::fflush(stdout);
    for (const auto& [bank, store] : {std::pair{QString(), QStringLiteral("shipped.store")},
                                      std::pair{QStringLiteral("bank49716"), QStringLiteral("b49.store")},
                                      std::pair{QStringLiteral("bank100000"), QStringLiteral("b100.store")}}) {
        if (!keepProgress(gameWith(bank, store), work.filePath(store))) {
            std::fprintf(stderr, "startup-bench: the game stored no progress in %s\n", qPrintable(store));
            return 1;
        }
    }
    const auto scenario = [](QString name, QStringList arguments, QString preload, QString freshStore = {},
                             QByteArrayList environment = {}) {
        Scenario s;
        s.name = std::move(name);
        s.arguments = std::move(arguments);
        s.preload = std::move(preload);
        s.freshStore = std::move(freshStore);
        s.environment = std::move(environment);
        return s;
    };
    // The first card of the menu, in the order the cards are sorted.
    const QByteArrayList untilCards = {"FIRST_FRAME_PROBE_ITEM=category_entertainment"};
    std::vector<Scenario> scenarios = {
        scenario(QStringLiteral("empty Qt Quick window"), {empty}, probe),
        scenario(QStringLiteral("one line of text, game's typeface"), {textWindow}, probe),
        scenario(QStringLiteral("that line on one Controls button"), {textWindow, QStringLiteral("--button")}, probe),
        scenario(QStringLiteral("game, shipped bank"), gameWith({}, QStringLiteral("shipped.store")), probe),
        scenario(QStringLiteral("game, shipped bank, first launch"), gameWith({}, QStringLiteral("none.store")), probe,
                 work.filePath(QStringLiteral("none.store"))),
        scenario(QStringLiteral("game, 49,716 questions"), gameWith(QStringLiteral("bank49716"), QStringLiteral("b49.store")), probe),
        scenario(QStringLiteral("game, 100,000 questions"), gameWith(QStringLiteral("bank100000"), QStringLiteral("b100.store")), probe),
        scenario(QStringLiteral("game, 100,000 questions, cards"),
                 gameWith(QStringLiteral("bank100000"), QStringLiteral("b100.store")), probe, {}, untilCards),
        scenario(QStringLiteral("game, 100,000, first launch, cards"),
                 gameWith(QStringLiteral("bank100000"), QStringLiteral("b100-none.store")), probe,
                 work.filePath(QStringLiteral("b100-none.store")), untilCards),
        scenario(QStringLiteral("first round with sound, shipped bank"),
                 {playBench, QStringLiteral("--first-round"), work.filePath(QStringLiteral("round.store"))}, QString()),
    };

    // One warm-up run of each (caches, the stores' first write), then the
    // measured runs, each run visiting every scenario in a rotating order.
    const QString output = work.filePath(QStringLiteral("output.txt"));
    for (Scenario& s : scenarios) {
        if (!s.freshStore.isEmpty())
            QFile::remove(s.freshStore);
        runProcess(s.arguments, s.preload, output, s.environment);
    }
    for (int run = 0; run < runs; ++run) {
        for (size_t k = 0; k < scenarios.size(); ++k) {
            Scenario& s = scenarios[(k + run) % scenarios.size()];
            if (!s.freshStore.isEmpty())
                QFile::remove(s.freshStore);
            const Run r = runProcess(s.arguments, s.preload, output, s.environment);
            if (!r.ok) {
                ++s.failures;
                continue;
            }
            s.milliseconds.push_back(r.milliseconds);
            s.peakMegabytes.push_back(r.peakMegabytes);
            s.outputs.push_back(r.output);
        }
    }

    const Scenario& yardstick = scenarios.front();
    const double emptyMs = median(yardstick.milliseconds);
    const double emptyMb = median(yardstick.peakMegabytes);
    std::printf("\n%-40s %10s %8s %10s %12s %5s\n", "program (median of runs)", "start ms", "ratio",
                "peak MB", "over empty", "runs");
    for (const Scenario& s : scenarios) {
        const double ms = median(s.milliseconds);
        const double mb = median(s.peakMegabytes);
        std::printf("%-40s %10.1f %7.2fx %10.1f %+11.1f %5zu%s\n", qPrintable(s.name), ms,
                    emptyMs > 0 ? ms / emptyMs : 0, mb, mb - emptyMb, s.milliseconds.size(),
                    s.failures ? " (some runs failed)" : "");
    }

    // Where the probe waited for the cards: in which frame they came.
    std::printf("\n%-40s %10s %10s\n", "frame with the cards (of runs)", "median", "worst");
    for (const Scenario& s : scenarios) {
        if (s.environment.isEmpty())
            continue;
        std::vector<double> frames;
        for (const QByteArray& out : s.outputs) {
            for (const QByteArray& line : out.split('\n')) {
                if (line.startsWith("probe-frames "))
                    frames.push_back(line.mid(13).toDouble());
            }
        }
        std::printf("%-40s %10.0f %10.0f\n", qPrintable(s.name), median(frames),
                    frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end()));
    }

    // Resident memory with the whole bank joined, the shipped bank against
    // the 100,000 questions: what each further question costs.
    std::vector<double> perQuestion;
    std::vector<double> shippedMb;
    std::vector<double> bigMb;
    for (int run = 0; run < std::max(3, runs / 3); ++run) {
        const Resident shipped = residentWithBank(gameWith({}, QStringLiteral("shipped.store")), output);
        const Resident big = residentWithBank(gameWith(QStringLiteral("bank100000"), QStringLiteral("b100.store")), output);
        if (shipped.kilobytes <= 0 || big.kilobytes <= 0 || big.questions <= shipped.questions)
            continue;
        shippedMb.push_back(shipped.kilobytes / 1024);
        bigMb.push_back(big.kilobytes / 1024);
        perQuestion.push_back((big.kilobytes - shipped.kilobytes) * 1024 / double(big.questions - shipped.questions));
    }
    std::printf("\nresident memory, whole bank joined (median of %zu)\n", perQuestion.size());
    std::printf("  %-44s %10.1f\n", "shipped bank, MB", median(shippedMb));
    std::printf("  %-44s %10.1f\n", "100,000 questions, MB", median(bigMb));
    std::printf("  %-44s %10.0f\n", "bytes per further question", median(perQuestion));

    // The first-round program reports its own figures, one "name value" per line.
    std::map<QByteArray, std::vector<double>> reported;
    for (const QByteArray& out : scenarios.back().outputs) {
        for (const QByteArray& line : out.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2)
                reported[parts.at(0)].push_back(parts.at(1).toDouble());
        }
    }
    std::printf("\nfirst round (median of runs)\n");
    for (const auto& [name, values] : reported)
        std::printf("  %-44s %10.1f\n", name.constData(), median(values));
    return 0;
}
