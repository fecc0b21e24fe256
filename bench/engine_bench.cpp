// Question-bank loading and the Classic answer cycle on generated banks.
#include "BankRead.h"
#include "Bundle.h"
#include "CategoryProgress.h"
#include "DebugLog.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

const QStringList categories = {
    QStringLiteral("science"),   QStringLiteral("sports"),  QStringLiteral("entertainment"),
    QStringLiteral("geography"), QStringLiteral("history"), QStringLiteral("literature"),
    QStringLiteral("music"),     QStringLiteral("general"),
};

// A bank of `size` questions spread evenly over the main file and the eight
// category files, written once per size into a temporary directory.
class GeneratedBank
{
public:
    explicit GeneratedBank(int size)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("resources"));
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
            const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
            m_files.append(bytes);
            QFile file(resourceDirectory() + u'/' + files.at(f) + QStringLiteral(".json"));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
    }

    QString resourceDirectory() const { return m_dir.filePath(QStringLiteral("resources")); }
    // The store lives in memory-backed /dev/shm where there is one, so that the
    // figures measure the game's own work rather than the disk's flush.
    QString storePath() const { return m_storeDir.filePath(QStringLiteral("store.dat")); }
    const QList<QByteArray>& files() const { return m_files; }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_storeDir{QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/trivora-bench-XXXXXX")
                                 : QString()};
    QList<QByteArray> m_files;
};

GeneratedBank& bankOfSize(int size)
{
    static std::map<int, std::unique_ptr<GeneratedBank>> banks;
    auto& bank = banks[size];
    if (!bank)
        bank = std::make_unique<GeneratedBank>(size);
    return *bank;
}

struct SilentLog
{
    SilentLog() { setDebugLogSink([](const QString&) {}); }
    ~SilentLog() { setDebugLogSink({}); }
};

// The yardstick: parsing the same nine files with QJsonDocument alone.
void BM_ParseBankJsonOnly(benchmark::State& state)
{
    const GeneratedBank& bank = bankOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const QByteArray& bytes : bank.files())
            benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The bank reader's part of a start-up, on its own thread: reading and
// decoding the nine files.
void BM_ReadBank(benchmark::State& state)
{
    const GeneratedBank& bank = bankOfSize(static_cast<int>(state.range(0)));
    const Bundle bundle(bank.resourceDirectory());
    for (auto _ : state) {
        BankRead read = readBank(bundle);
        benchmark::DoNotOptimize(read.files.size());
        state.PauseTiming();
        read = BankRead(); // freeing it is not part of reading it
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The main thread's part: a bank read already joins the game (the lines,
// the progress read and written after each file). The menu's frames wait
// meanwhile.
void BM_JoinReadBank(benchmark::State& state)
{
    const GeneratedBank& bank = bankOfSize(static_cast<int>(state.range(0)));
    const Bundle bundle(bank.resourceDirectory());
    const BankRead read = readBank(bundle);
    SilentLog silent;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(bank.storePath());
        UserDefaults store(bank.storePath());
        BankRead copy = read;
        copy.files.detach(); // the game's own read is not shared: nothing to copy when it joins
        state.ResumeTiming();
        auto manager = std::make_unique<QuestionManager>(store, std::move(copy));
        benchmark::DoNotOptimize(manager->allQuestions().size());
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Building the manager: reading and decoding all nine files, and the
// progress reads and writes that follow each category file, on a first run.
void BM_ConstructQuestionManager(benchmark::State& state)
{
    const GeneratedBank& bank = bankOfSize(static_cast<int>(state.range(0)));
    const Bundle bundle(bank.resourceDirectory());
    SilentLog silent;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(bank.storePath());
        UserDefaults store(bank.storePath());
        state.ResumeTiming();
        auto manager = std::make_unique<QuestionManager>(store, bundle);
        benchmark::DoNotOptimize(manager->allQuestions().size());
        state.PauseTiming();
        manager.reset(); // freeing the bank is not part of loading it
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One Classic answer: select the category (three quarters answered), show the
// question, score it, mark it, move on. The stored progress is put back before
// each cycle so every cycle starts from the same place.
void BM_ClassicAnswerCycle(benchmark::State& state)
{
    const GeneratedBank& bank = bankOfSize(static_cast<int>(state.range(0)));
    const Bundle bundle(bank.resourceDirectory());
    SilentLog silent;
    QFile::remove(bank.storePath());
    UserDefaults store(bank.storePath());
    QuestionManager manager(store, bundle);

    const QString category = QStringLiteral("history");
    const auto& list = manager.questionsInCategory(category);
    ProgressMap progress = manager.categoryProgress();
    CategoryProgress& record = progress[category];
    for (qsizetype i = 0; i < list.size() * 3 / 4; ++i)
        record.attemptedQuestions.insert(list.at(i).id);
    const QByteArray threeQuartersAnswered = encodeProgressMap(progress);

    for (auto _ : state) {
        state.PauseTiming();
        store.setObject(threeQuartersAnswered, QStringLiteral("CategoryProgress"));
        store.synchronize();
        store.waitForWrites();
        state.ResumeTiming();

        manager.setCategory(category, QuizMode::normal);
        benchmark::DoNotOptimize(manager.getCurrentQuestion());
        manager.updateScore(category, 10, QuizMode::normal);
        manager.markQuestionAsAttempted(category, QuizMode::normal);
        manager.moveToNextQuestion(QuizMode::normal);
        QCoreApplication::processEvents(); // the end of the turn hands the saves over
    }
    state.counters["category_size"] = static_cast<double>(list.size());
}

// Where a store file lives: memory-backed /dev/shm, or the disk the build
// folder is on (the player's store is on a real disk, where each save waits
// for the flush).
enum StoreMedium { tmpfs = 0, disk = 1 };

QString storeFolderPattern(StoreMedium medium)
{
    if (medium == tmpfs && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        return QStringLiteral("/dev/shm/trivora-bench-XXXXXX");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/store-XXXXXX");
}

void labelMedium(benchmark::State& state)
{
    state.SetLabel(state.range(0) == tmpfs ? "tmpfs" : "disk");
}

QByteArray answeredProgress()
{
    ProgressMap progress;
    CategoryProgress& record = progress[QStringLiteral("history")];
    for (qint64 id = 0; id < 7500; ++id)
        record.attemptedQuestions.insert(5000 + id);
    return encodeProgressMap(progress);
}

// One save as the game makes it after an answer: the progress of a 10,000
// question bank, three quarters answered, plus a changed count. The time is
// what the caller's thread spends (what a frame would wait): the change, the
// save and the end of the event-loop turn that hands the write over.
void BM_StoreSave(benchmark::State& state)
{
    const auto medium = static_cast<StoreMedium>(state.range(0));
    labelMedium(state);
    QTemporaryDir folder(storeFolderPattern(medium));
    UserDefaults store(folder.filePath(QStringLiteral("store.dat")));
    store.setObject(answeredProgress(), QStringLiteral("CategoryProgress"));
    qint64 round = 0;
    for (auto _ : state) {
        store.setInteger(++round, QStringLiteral("CompletedCategoriesCount"));
        benchmark::DoNotOptimize(store.synchronize());
        QCoreApplication::processEvents();
        state.PauseTiming();
        store.waitForWrites(); // each round starts with the disk quiet
        state.ResumeTiming();
    }
    state.counters["files_written"] = static_cast<double>(store.writeCount());
}

// The same save until its bytes are flushed to the disk and the folder.
void BM_StoreSaveToDisk(benchmark::State& state)
{
    const auto medium = static_cast<StoreMedium>(state.range(0));
    labelMedium(state);
    QTemporaryDir folder(storeFolderPattern(medium));
    UserDefaults store(folder.filePath(QStringLiteral("store.dat")));
    store.setObject(answeredProgress(), QStringLiteral("CategoryProgress"));
    qint64 round = 0;
    for (auto _ : state) {
        store.setInteger(++round, QStringLiteral("CompletedCategoriesCount"));
        benchmark::DoNotOptimize(store.synchronize());
        store.waitForWrites();
    }
}

// A second launch: the store already holds everything the bank gives, so
// loading the nine files changes nothing that is stored.
void BM_RelaunchWithStore(benchmark::State& state)
{
    const auto medium = static_cast<StoreMedium>(state.range(0));
    labelMedium(state);
    const GeneratedBank& bank = bankOfSize(1000);
    const Bundle bundle(bank.resourceDirectory());
    SilentLog silent;
    QTemporaryDir folder(storeFolderPattern(medium));
    const QString path = folder.filePath(QStringLiteral("store.dat"));
    {
        UserDefaults store(path);
        QuestionManager first(store, bundle);
    }
    qint64 written = 0;
    for (auto _ : state) {
        UserDefaults store(path);
        QuestionManager manager(store, bundle);
        benchmark::DoNotOptimize(manager.allQuestions().size());
        store.waitForWrites();
        written += store.writeCount();
    }
    state.counters["files_written"] =
        benchmark::Counter(static_cast<double>(written), benchmark::Counter::kAvgIterations);
}

// A player who has answered every question of a 100,000-question category:
// its progress and its records, as the store holds them.
struct LargeCategoryStore
{
    static constexpr qint64 size = 100'000;
    QTemporaryDir folder{storeFolderPattern(tmpfs)};
    UserDefaults store{folder.filePath(QStringLiteral("store.dat"))};
    ProgressMap progress;
    LargeCategoryStore()
    {
        QList<qint64> ids;
        QList<PlayerRecords::QuestionEntry> entries;
        for (qint64 id = 1; id <= size; ++id) {
            ids.append(id);
            entries.append(PlayerRecords::QuestionEntry{id, {2, 1, id % 2 == 0, 1'765'000'000'000 + id}});
        }
        progress[QStringLiteral("history")] = {size, size * 10, size, IdSet::fromUnsorted(ids)};
        store.setObject(encodeProgressMap(progress), QStringLiteral("CategoryProgress"));
        store.setObject(PlayerRecords::encodeQuestionRecords(entries),
                        PlayerRecords::questionRecordsKey(QStringLiteral("history")));
        store.synchronize();
        QCoreApplication::processEvents();
        store.waitForWrites();
    }
};

// The progress part of one answer's save in that category: the score
// changes and the whole progress is encoded and handed to the store. The
// time is what the caller's thread spends, up to the end of the turn.
void BM_ProgressSaveLargeCategory(benchmark::State& state)
{
    LargeCategoryStore large;
    for (auto _ : state) {
        large.progress[QStringLiteral("history")].score += 10;
        large.store.setObject(encodeProgressMap(large.progress), QStringLiteral("CategoryProgress"));
        benchmark::DoNotOptimize(large.store.synchronize());
        QCoreApplication::processEvents();
        state.PauseTiming();
        large.store.waitForWrites();
        state.ResumeTiming();
    }
}

// The records part of the same answer: one question's record and the mode's
// totals change and are handed to the store.
void BM_RecordAnswerLargeCategory(benchmark::State& state)
{
    LargeCategoryStore large;
    PlayerRecords records(large.store);
    benchmark::DoNotOptimize(records.missedCount(QStringLiteral("history"))); // read once, as in play
    qint64 id = 0;
    for (auto _ : state) {
        id = id % LargeCategoryStore::size + 1;
        records.recordAnswer(QStringLiteral("history"), QuizMode::survival, id, id % 3 == 0, id);
        benchmark::DoNotOptimize(large.store.synchronize());
        QCoreApplication::processEvents();
        state.PauseTiming();
        large.store.waitForWrites();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ProgressSaveLargeCategory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordAnswerLargeCategory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSave)->Arg(tmpfs)->Arg(disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreSaveToDisk)->Arg(tmpfs)->Arg(disk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelaunchWithStore)->Arg(tmpfs)->Arg(disk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseBankJsonOnly)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructQuestionManager)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBank)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JoinReadBank)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicAnswerCycle)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
