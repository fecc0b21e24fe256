// Importing community question sets: reading each format and writing the
// bank folder, on generated inputs of 50,000 questions.
#include "BankImporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// All three benchmarks are registered with this count, so their times describe the same number of
// questions.
constexpr int questionCount = 50'000;

// The entity in the fifth name is deliberate: the reader meets encoded text in categories as well
// as in questions. Indexing by i % 10 gives each name a tenth of the 50,000 questions.
const char* const tdbCategories[] = {
    "General Knowledge", "Entertainment: Books", "Entertainment: Film", "Entertainment: Music",
    "Science &amp; Nature", "Sports", "Geography", "History", "Mythology", "Vehicles",
};

// Open Trivia DB's answer: three in four questions multiple choice, one in
// four true/false, entities in the texts as the API sends them.
QByteArray generatedOpenTdb(int count)
{
    // The JSON is joined by hand. A comma goes before each element except the first, so a count of
    // 0 still gives a valid empty array.
    QByteArray json = "{\"response_code\":0,\"results\":[";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            json += ',';
        const QByteArray n = QByteArray::number(i);
        const QByteArray category = tdbCategories[i % std::size(tdbCategories)];
        // Questions 3, 7, 11 and so on are true/false, which makes 12,500 of 50,000.
        if (i % 4 == 3) {
            json += "{\"type\":\"boolean\",\"difficulty\":\"medium\",\"category\":\"" + category
                    + "\",\"question\":\"Statement number " + n
                    + " about &quot;something&quot; is true.\",\"correct_answer\":\"True\","
                      "\"incorrect_answers\":[\"False\"]}";
        } else {
            // The number in the texts keeps questions distinct from one another.
            json += "{\"type\":\"multiple\",\"difficulty\":\"easy\",\"category\":\"" + category
                    + "\",\"question\":\"Which of these is the right answer to question &#039;" + n
                    + "&#039;?\",\"correct_answer\":\"Right answer " + n
                    + "\",\"incorrect_answers\":[\"Wrong answer a" + n + "\",\"Wrong answer b" + n
                    + "\",\"Caf&eacute; " + n + "\"]}";
        }
    }
    json += "]}";
    return json;
}

// The line after ^ repeats option B word for word, because this format names the right answer by
// its text and not by its letter. A blank line separates the questions.
QByteArray generatedOpenTriviaQA(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "#Q Which of these is the right answer to question " + n
                + ", asked over\ntwo lines?\n^ Right answer " + n + "\nA Wrong answer a" + n
                + "\nB Right answer " + n + "\nC Wrong answer b" + n + "\nD Wrong answer c" + n
                + "\n\n";
    }
    return text;
}

void BM_ReadOpenTdb(benchmark::State& state)
{
    // The input is built before the loop, so generating it is not timed.
    const QByteArray json = generatedOpenTdb(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new result for each pass means none starts with the questions of the pass before.
        // Freeing it at the end of the pass is part of the measured time.
        ImportResult result;
        readSource(ImportFormat::openTdb, QStringLiteral("api.json"), json, result);
        benchmark::DoNotOptimize(result.questions.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadOpenTriviaQA(benchmark::State& state)
{
    const QByteArray text = generatedOpenTriviaQA(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ImportResult result;
        // The generated text holds no category, so the name passed here is a category where the
        // other reader gets a file name.
        readSource(ImportFormat::openTriviaQA, QStringLiteral("general"), text, result);
        benchmark::DoNotOptimize(result.questions.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole command: read the file, write nine bank files (no sounds).
void BM_ImportOpenTdbIntoFolder(benchmark::State& state)
{
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("api.json"));
    QFile file(input);
    file.open(QIODevice::WriteOnly);
    file.write(generatedOpenTdb(static_cast<int>(state.range(0))));
    // Closing writes out the buffered bytes before the importer opens the same path.
    file.close();
    int round = 0;
    for (auto _ : state) {
        // Each pass gets its own folder, bank0, bank1 and so on, so none writes over earlier
        // output.
        const QString out = work.filePath(QStringLiteral("bank%1").arg(round++));
        const ImportResult result = importFiles(ImportFormat::openTdb, {input}, out, QString());
        if (!result.ok())
            state.SkipWithError(qPrintable(result.error));
        // Deleting the bank is not timed, and it keeps the temporary folder from growing with each
        // pass.
        state.PauseTiming();
        QDir(out).removeRecursively();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ReadOpenTdb)->Arg(questionCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOpenTriviaQA)->Arg(questionCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOpenTdbIntoFolder)->Arg(questionCount)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv. Whatever is left, such as a misspelt flag,
    // stops the run before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
