#include "QuestionManager.h"

#include "Bundle.h"
#include "DebugLog.h"
#include "LogFormat.h"
#include "UserDefaults.h"

#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The bank is read while the first screen is being made, and on a phone's
// few cores the two compete: the reader runs at a lower priority (a higher
// nice value, which Linux keeps per thread) so that the window comes first.
// It still gets any core the window leaves idle, and all of them once the
// first frame is up.
void giveWayToTheWindow()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

// Reading a bank and joining it to the game leave memory with the allocator
// that nothing uses any more (each file's bytes, the lists the questions were
// read into): tens of megabytes on a big bank, handed back once it has joined.
// A few milliseconds at 100,000 questions, once.
void handBackReadingMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

const QString progressKey = QStringLiteral("CategoryProgress");
// Where stored progress that could not be read whole is kept before a save
// replaces it: the first copy under this key, later different ones under
// "CategoryProgressBackup2", "CategoryProgressBackup3", ...
const QString progressBackupKey = QStringLiteral("CategoryProgressBackup");

// Stored values are not trusted: arithmetic on them stops at the ends of the
// range instead of overflowing.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

bool isValidPosition(qint64 position, qsizetype length)
{
    return position >= 0 && position < length;
}

// The running game's instance and the worker that reads its bank.
class SharedManager : public QObject
{
public:
    ~SharedManager() override
    {
        // Quitting while the bank is read: the worker ends with its files.
        if (worker) {
            releaseWorker();
            worker->wait();
            delete worker;
        }
    }

    void releaseWorker()
    {
        if (std::exchange(workerHeld, false))
            workerMayRead.release();
    }

    std::unique_ptr<QuestionManager> manager;
    QThread* worker = nullptr;
    QSemaphore workerMayRead; // the worker takes it before it reads
    bool workerHeld = false;
    std::optional<BankRead> read; // set by the worker before it finishes
    QString bankDirectory; // where the bank was read from; empty: by a reader of the caller's
    QList<QPair<QPointer<QObject>, std::function<void()>>> waiting;
};

SharedManager& sharedManager()
{
    static SharedManager shared;
    return shared;
}

} // namespace

QuestionManager::QuestionManager(UserDefaults& store, const Bundle& bundle)
    : QuestionManager(store, readBank(bundle))
{
}

QuestionManager::QuestionManager(UserDefaults& store, BankRead bank)
    : m_store(store)
{
    loadQuestions(std::move(bank));
    loadProgress();
}

QuestionManager& QuestionManager::shared()
{
    SharedManager& shared = sharedManager();
    if (!shared.manager) {
        if (shared.worker)
            finishLoadingShared(); // waits for the worker: a caller needs the bank now
        else {
            const Bundle bank = Bundle::mainBank();
            shared.bankDirectory = bank.resourceDirectory();
            shared.manager = std::make_unique<QuestionManager>(UserDefaults::standard(), bank);
        }
    }
    return *shared.manager;
}

void QuestionManager::loadSharedInBackground(bool held)
{
    startLoadingShared({}, held);
    if (isSharedLoading())
        holdDebugLog();
}

void QuestionManager::startLoadingShared(std::function<BankRead()> read, bool held)
{
    SharedManager& shared = sharedManager();
    if (shared.manager || shared.worker)
        return;
    shared.bankDirectory.clear();
    if (!read) {
        const Bundle bank = Bundle::mainBank();
        shared.bankDirectory = bank.resourceDirectory();
        read = [bank] { return readBank(bank); };
    }
    shared.worker = QThread::create([&shared, read = std::move(read)] {
        shared.workerMayRead.acquire();
        giveWayToTheWindow();
        shared.read = read();
    });
    shared.worker->setObjectName(QStringLiteral("Question bank"));
    QObject::connect(shared.worker, &QThread::finished, &shared, &QuestionManager::finishLoadingShared,
                     Qt::QueuedConnection);
    shared.workerHeld = true;
    shared.worker->start();
    if (!held)
        shared.releaseWorker();
}

void QuestionManager::releaseSharedLoading()
{
    sharedManager().releaseWorker();
}

bool QuestionManager::isSharedLoading()
{
    const SharedManager& shared = sharedManager();
    return !shared.manager && shared.worker;
}

void QuestionManager::whenSharedLoaded(QObject* context, std::function<void()> action)
{
    SharedManager& shared = sharedManager();
    if (isSharedLoading())
        shared.waiting.append({QPointer<QObject>(context), std::move(action)});
    else
        action();
}

ProgressMap QuestionManager::storedProgress(const UserDefaults& store)
{
    const auto data = store.dataForKey(progressKey);
    if (!data)
        return {};
    auto decoded = decodeProgressEntries(*data);
    if (!decoded)
        return {};
    decoded->entries.remove(QStringLiteral("arts"));
    decoded->entries.remove(QStringLiteral("technology"));
    return std::move(decoded->entries);
}

void QuestionManager::switchSharedBank(const Bundle& bundle)
{
    SharedManager& shared = sharedManager();
    if (isSharedLoading())
        finishLoadingShared();
    if (!shared.manager || shared.bankDirectory == bundle.resourceDirectory())
        return; // nothing read yet (the first use reads the bank of the language then), or this very bank
    shared.bankDirectory = bundle.resourceDirectory();
    // What was answered is in the store already: the new manager reads it back by id.
    shared.manager = std::make_unique<QuestionManager>(UserDefaults::standard(), bundle);
}

void QuestionManager::finishLoadingShared()
{
    SharedManager& shared = sharedManager();
    if (shared.manager || !shared.worker)
        return;
    shared.releaseWorker();
    shared.worker->wait();
    delete std::exchange(shared.worker, nullptr);
    BankRead bank = std::move(shared.read).value_or(BankRead());
    shared.read.reset();

    const QStringList held = releaseDebugLogHold();
    shared.manager = std::make_unique<QuestionManager>(UserDefaults::standard(), std::move(bank));
    handBackReadingMemory();
    for (const QString& line : held)
        debugLog(line);

    const auto waiting = std::exchange(shared.waiting, {});
    for (const auto& [context, action] : waiting) {
        if (context)
            action();
    }
}

// MARK: - Bank

void QuestionManager::loadQuestions(BankRead bank)
{
    if (bank.files.isEmpty())
        return;
    BankFileRead& main = bank.files.first();
    if (main.outcome == BankFileRead::Outcome::missing) {
        debugLog(QStringLiteral("Could not find or load questions.json"));
    } else if (main.outcome == BankFileRead::Outcome::undecodable) {
        debugLog(QStringLiteral("Error decoding questions: ") + main.error);
    } else {
        for (const QString& line : std::as_const(main.skippedLines))
            debugLog(line);
        *m_bank = std::move(main.questions);
        m_allQuestions = QuestionList::leading(m_bank, m_bank->size());
        m_questionsByCategory.clear();
        indexQuestions(0);
        debugLog(QStringLiteral("Successfully loaded %1 questions").arg(m_allQuestions.size()));
        initializeCategoryProgress();
    }
    // Room for every file at once: growing file by file would move the
    // questions read so far again for each file.
    // (The texts stay in the blocks each file was read into.)
    qsizetype questions = 0;
    for (qsizetype i = 1; i < bank.files.size(); ++i)
        questions += bank.files.at(i).questions.size();
    m_bank->reserve(questions, 0);
    for (qsizetype i = 1; i < bank.files.size(); ++i)
        loadCategoryFile(std::move(bank.files[i]));
}

void QuestionManager::loadCategoryFile(BankFileRead file)
{
    const QString& name = file.name;
    if (file.outcome == BankFileRead::Outcome::missing) {
        debugLog(QStringLiteral("Could not find or load ") + name + QStringLiteral(".json"));
        return;
    }
    if (file.outcome == BankFileRead::Outcome::undecodable) {
        debugLog(QStringLiteral("Error decoding ") + name + QStringLiteral(": ") + file.error);
        return;
    }
    for (const QString& line : std::as_const(file.skippedLines))
        debugLog(line);
    const qsizetype first = m_bank->size();
    const qsizetype count = file.questions.size();
    m_bank->append(std::move(file.questions));
    m_allQuestions = QuestionList::leading(m_bank, m_bank->size());
    indexQuestions(first);
    debugLog(QStringLiteral("Successfully loaded %1 questions from ").arg(count)
             + name + QStringLiteral(".json"));

    loadProgress();
    updateCategoryProgress();
    saveProgress();
}

void QuestionManager::indexQuestions(qsizetype first)
{
    // A file mostly holds one category: look a key up only when it changes.
    std::optional<quint32> lastKey;
    QuestionList* list = nullptr;
    for (qsizetype position = first; position < m_bank->size(); ++position) {
        if (lastKey != m_bank->categoryNumber(position)) {
            lastKey = m_bank->categoryNumber(position);
            const QString& category = m_bank->category(position);
            const auto found = m_questionsByCategory.find(category);
            list = found != m_questionsByCategory.end()
                       ? &found.value()
                       : &m_questionsByCategory.insert(category, QuestionList::ofPositions(m_bank, {})).value();
        }
        list->appendPosition(position);
    }
}

const QuestionList& QuestionManager::questionsInCategory(const QString& category) const
{
    static const QuestionList none;
    const auto found = m_questionsByCategory.constFind(category);
    return found == m_questionsByCategory.constEnd() ? none : found.value();
}

qint64 QuestionManager::questionCount(const QString& category) const
{
    return questionsInCategory(category).size();
}

bool QuestionManager::isCategoryCompleted(const QString& category) const
{
    const auto record = m_categoryProgress.constFind(category);
    if (record == m_categoryProgress.constEnd())
        return false;
    const QuestionList& list = questionsInCategory(category);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!record->attemptedQuestions.contains(list.id(i)))
            return false;
    }
    return true;
}

qint64 QuestionManager::answeredCount(const QString& category) const
{
    const auto record = m_categoryProgress.constFind(category);
    if (record == m_categoryProgress.constEnd())
        return 0;
    const QuestionList& list = questionsInCategory(category);
    if (list.isEmpty())
        return record->attemptedQuestions.size();
    qint64 answered = 0;
    for (qsizetype i = 0; i < list.size(); ++i)
        answered += record->attemptedQuestions.contains(list.id(i)) ? 1 : 0;
    return answered;
}

// MARK: - Stored progress

void QuestionManager::loadProgress()
{
    const auto data = m_store.dataForKey(progressKey);
    if (!data)
        return;
    if (!m_decodedProgress || m_decodedProgress->bytes != *data) {
        auto decoded = decodeProgressEntries(*data);
        if (!decoded || !decoded->droppedKeys.isEmpty())
            keepUnreadableProgress(*data); // before any save replaces what could not be read
        if (!decoded)
            return; // not readable at all: the map in memory stands
        QString description = describeProgress(decoded->entries);
        m_decodedProgress = CachedProgress{*data, std::move(*decoded), std::move(description)};
    }
    const QString& description = m_decodedProgress->description;
    ProgressMap entries = m_decodedProgress->decoded.entries;
    for (const QString& key : std::as_const(m_decodedProgress->decoded.droppedKeys)) {
        debugLog(QStringLiteral("Debug - Dropped unreadable stored progress for ") + describeKey(key));
        // Only that entry is lost: the record in memory for its key, if any, stands.
        const auto current = m_categoryProgress.constFind(key);
        if (current != m_categoryProgress.constEnd())
            entries.insert(key, current.value());
    }
    m_categoryProgress = std::move(entries);
    m_categoryProgress.remove(QStringLiteral("arts"));
    m_categoryProgress.remove(QStringLiteral("technology"));
    debugLog(QStringLiteral("Debug - Loaded progress: ") + description);
}

void QuestionManager::keepUnreadableProgress(const QByteArray& bytes)
{
    for (int copy = 1;; ++copy) {
        const QString key = copy == 1 ? progressBackupKey : progressBackupKey + QString::number(copy);
        if (!m_store.objectForKey(key)) {
            // Written to disk with the next save, in the same write that replaces the value.
            m_store.setObject(bytes, key);
            debugLog(QStringLiteral("Debug - Kept a copy of unreadable stored progress under ") + key);
            return;
        }
        if (m_store.dataForKey(key) == bytes)
            return; // kept already
    }
}

void QuestionManager::saveProgress()
{
    if (m_currentMode != QuizMode::normal)
        return;
    m_store.setObject(encodeProgressMap(m_categoryProgress), progressKey);
    if (!m_store.synchronize()) {
        debugLog(QStringLiteral("Debug - Could not write progress to UserDefaults"));
        return;
    }
    debugLog(QStringLiteral("Debug - Progress saved to UserDefaults"));
}

void QuestionManager::initializeCategoryProgress()
{
    const QSet<QString> keys(m_questionsByCategory.keyBegin(), m_questionsByCategory.keyEnd());
    debugLog(QStringLiteral("Debug - Found categories: ") + describeKeys(keys));
    for (auto group = m_questionsByCategory.cbegin(); group != m_questionsByCategory.cend();
         ++group) {
        const qint64 count = group.value().size();
        debugLog(QStringLiteral("Debug - Category '") + group.key()
                 + QStringLiteral("' has %1 questions").arg(count));
        m_categoryProgress.insert(group.key(), CategoryProgress::fresh(count));
    }
}

void QuestionManager::updateCategoryProgress()
{
    for (auto group = m_questionsByCategory.cbegin(); group != m_questionsByCategory.cend();
         ++group) {
        const qint64 count = group.value().size();
        const auto existing = m_categoryProgress.find(group.key());
        if (existing != m_categoryProgress.end())
            existing->totalQuestions = count;
        else
            m_categoryProgress.insert(group.key(), CategoryProgress::fresh(count));
        debugLog(QStringLiteral("Category progress updated."));
    }
}

void QuestionManager::startFreshRound(const QString& category)
{
    if (m_originalProgress.isEmpty())
        m_originalProgress = m_categoryProgress;
    const auto existing = m_categoryProgress.constFind(category);
    const qint64 total = existing != m_categoryProgress.constEnd() ? existing->totalQuestions : 0;
    m_categoryProgress.insert(category, CategoryProgress::fresh(total));
}

void QuestionManager::restoreOriginalProgress()
{
    if (m_originalProgress.isEmpty())
        return;
    m_categoryProgress = std::exchange(m_originalProgress, ProgressMap());
}

void QuestionManager::resetProgress(const QString& category)
{
    const qint64 count = m_currentCategory ? questionCount(*m_currentCategory) : 0;
    m_categoryProgress.insert(category, CategoryProgress::fresh(count));
    saveProgress();
}

void QuestionManager::resetAllProgress()
{
    m_originalProgress.clear();
    for (auto entry = m_categoryProgress.begin(); entry != m_categoryProgress.end(); ++entry) {
        const qint64 count = questionCount(entry.key());
        entry.value() = CategoryProgress::fresh(count > 0 ? count : entry->totalQuestions);
    }
    m_store.setObject(encodeProgressMap(m_categoryProgress), progressKey);
    if (!m_store.synchronize())
        debugLog(QStringLiteral("Debug - Could not write progress to UserDefaults"));
}

// MARK: - Play

CategoryProgress* QuestionManager::currentRecord()
{
    if (!m_currentCategory)
        return nullptr;
    const auto found = m_categoryProgress.find(*m_currentCategory);
    return found == m_categoryProgress.end() ? nullptr : &found.value();
}

const CategoryProgress* QuestionManager::currentRecord() const
{
    return const_cast<QuestionManager*>(this)->currentRecord();
}

void QuestionManager::setCategory(const QString& category, QuizMode mode)
{
    m_currentCategory = category;
    m_currentMode = mode;
    debugLog(QStringLiteral("Debug - Setting category: ") + category
             + QStringLiteral(", Mode: ") + quizModeName(mode));

    if (mode != QuizMode::normal) {
        // The round plays on a scratch record; the snapshot puts everything
        // back when the round is left.
        m_originalProgress = m_categoryProgress;
        const auto existing = m_categoryProgress.constFind(category);
        const qint64 total =
            existing != m_categoryProgress.constEnd() ? existing->totalQuestions : 0;
        m_categoryProgress.insert(category, CategoryProgress::fresh(total));
        return;
    }

    restoreOriginalProgress();
    loadProgress();
    CategoryProgress* record = currentRecord();
    if (!record)
        return;

    // Resume after the last answered question, even if earlier ones were skipped.
    const QuestionList& list = questionsInCategory(category);
    std::optional<qint64> lastAttempted;
    for (qsizetype position = list.size() - 1; position >= 0; --position) {
        if (record->attemptedQuestions.contains(list.id(position))) {
            lastAttempted = position;
            break;
        }
    }
    const qint64 start = lastAttempted ? *lastAttempted + 1 : 0;
    record->currentQuestionIndex = start;
    debugLog(QStringLiteral("Debug - Normal mode: Last attempted index: ")
             + describeOptionalPosition(lastAttempted));
    debugLog(QStringLiteral("Debug - Normal mode: Starting from index: %1").arg(start));
}

std::optional<Question> QuestionManager::getCurrentQuestion()
{
    CategoryProgress* record = currentRecord();
    if (!record) {
        debugLog(QStringLiteral("Debug - No category or progress found"));
        return std::nullopt;
    }
    const QuestionList& list = questionsInCategory(*m_currentCategory);
    debugLog(QStringLiteral("Debug - Category: ") + *m_currentCategory);
    debugLog(QStringLiteral("Debug - Current index: %1").arg(record->currentQuestionIndex));
    debugLog(QStringLiteral("Debug - Attempted questions: ")
             + describeIds(record->attemptedQuestions));

    // A stored index may be anything; a negative one counts as out of bounds.
    if (!isValidPosition(record->currentQuestionIndex, list.size())) {
        debugLog(QStringLiteral("Debug - Current index out of bounds"));
        return std::nullopt;
    }
    if (!record->attemptedQuestions.contains(list.id(record->currentQuestionIndex)))
        return list.at(record->currentQuestionIndex);

    for (qsizetype position = 0; position < list.size(); ++position) {
        if (!record->attemptedQuestions.contains(list.id(position))) {
            record->currentQuestionIndex = position;
            return list.at(position);
        }
    }
    debugLog(QStringLiteral("Debug - All questions have been attempted"));
    return std::nullopt;
}

void QuestionManager::moveToNextQuestion(QuizMode mode)
{
    CategoryProgress* record = currentRecord();
    if (!record)
        return;
    const QuestionList& list = questionsInCategory(*m_currentCategory);
    const qint64 index = record->currentQuestionIndex;
    if (mode == QuizMode::normal && isValidPosition(index, list.size())) {
        record->attemptedQuestions.insert(list.id(index));
        saveProgress(); // stored with the index still on the answered question
    }
    record->currentQuestionIndex = saturatingAdd(index, 1);
}

qint64 QuestionManager::getCurrentQuestionNumber() const
{
    const CategoryProgress* record = currentRecord();
    if (!record)
        return 0;
    if (m_currentMode == QuizMode::normal)
        return saturatingAdd(record->currentQuestionIndex, 1);
    const qint64 last = questionCount(*m_currentCategory) - 1;
    return saturatingAdd(std::min(record->currentQuestionIndex, last), 1);
}

void QuestionManager::updateScore(const QString& category, qint64 points, QuizMode mode)
{
    if (mode != QuizMode::normal)
        return;
    const auto record = m_categoryProgress.find(category);
    if (record == m_categoryProgress.end())
        return;
    record->score = saturatingAdd(record->score, points);
    const qint64 newScore = record->score;
    saveProgress();
    debugLog(QStringLiteral("Debug - Updated score for ") + category
             + QStringLiteral(": %1").arg(newScore));
}

void QuestionManager::markQuestionAsAttempted(const QString& category, QuizMode mode)
{
    if (mode != QuizMode::normal || !m_categoryProgress.contains(category))
        return;
    const CategoryProgress before = m_categoryProgress.value(category);
    const std::optional<Question> question = getCurrentQuestion();
    if (!question)
        return;

    CategoryProgress updated = before;
    updated.attemptedQuestions.insert(question->id);
    const qsizetype attemptedCount = updated.attemptedQuestions.size();
    m_categoryProgress.insert(category, std::move(updated));
    saveProgress();
    debugLog(QStringLiteral("Debug - Marked question %1 as attempted for ").arg(question->id)
             + category);
    debugLog(QStringLiteral("Debug - Total attempted questions: %1").arg(attemptedCount));
}
