#pragma once

#include "BankRead.h"
#include "CategoryProgress.h"
#include "Question.h"
#include "QuestionBank.h"
#include "QuizMode.h"

#include <QMap>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

class Bundle;
class UserDefaults;

// The one owner of the question bank and of every category's progress.
// Screens read its fields and change them only through its operations; only
// normal play changes what is stored.
class QuestionManager
{
public:
    using CategoryProgress = ::CategoryProgress;

    // Loads the whole bank from `bundle` and the progress from `store`.
    QuestionManager(UserDefaults& store, const Bundle& bundle);
    // The same with a bank read already (on another thread, say): the lines
    // and the state are those of reading it here.
    QuestionManager(UserDefaults& store, BankRead bank);
    QuestionManager(const QuestionManager&) = delete;
    QuestionManager& operator=(const QuestionManager&) = delete;

    // The instance of the running game, built on first use from the standard
    // store and the main bundle.
    // While the bank is read in the background this waits for it.
    static QuestionManager& shared();

    // Starts reading the running game's bank on a worker thread (with `read`,
    // else from the main bundle), unless it is read or being read already.
    // A `held` worker waits to read until releaseSharedLoading(), or until a
    // caller needs the bank.
    static void startLoadingShared(std::function<BankRead()> read = {}, bool held = false);
    // The same, and until the bank joins (on the main thread) the game's
    // other debug lines wait: every line comes in the order it had when the
    // bank was read before anything else.
    static void loadSharedInBackground(bool held = false);
    // Lets a held worker read.
    static void releaseSharedLoading();
    // True while that bank is being read and shared() would wait for it.
    static bool isSharedLoading();
    // Runs `action` on the main thread once the running game's bank has
    // joined (at once when nothing is loading), unless `context` is gone.
    static void whenSharedLoaded(QObject* context, std::function<void()> action);
    // The progress entries `store` holds that can be read, as the menu shows
    // them before the bank has joined; no lines, nothing changed.
    static ProgressMap storedProgress(const UserDefaults& store);
    // Plays the bank in `bundle` from now on (another language's), unless
    // the running game plays it already: it is read at once and the stored
    // progress, kept by id, goes on in it. A bank still being read joins first.
    static void switchSharedBank(const Bundle& bundle);

    const QuestionList& allQuestions() const { return m_allQuestions; }
    const ProgressMap& categoryProgress() const { return m_categoryProgress; }
    const std::optional<QString>& currentCategory() const { return m_currentCategory; }
    QuizMode currentMode() const { return m_currentMode; }
    const ProgressMap& originalProgress() const { return m_originalProgress; }

    // The bank by category, in bank order; empty for a key no question carries.
    const QuestionList& questionsInCategory(const QString& category) const;
    qint64 questionCount(const QString& category) const;
    // True when every question the category has now has its id among the
    // record's attempted ids: ids left from an older bank do not count, and
    // questions that share an id are answered together.
    bool isCategoryCompleted(const QString& category) const;
    // How many of the category's current questions the record has answered,
    // so the count never runs past the total; a category the bank lacks
    // shows its stored count.
    qint64 answeredCount(const QString& category) const;

    // Stored progress. Loading keeps every stored entry that can be read and
    // drops only those that cannot; stored bytes it could not read whole are
    // kept under "CategoryProgressBackup" before any save replaces them.
    void loadProgress();
    void saveProgress();
    void initializeCategoryProgress();
    void updateCategoryProgress();
    void startFreshRound(const QString& category);
    void restoreOriginalProgress();
    void resetProgress(const QString& category);
    // Every category back to its start (no score, nothing answered), saved
    // at once whatever mode was played last; a round's saved original goes too.
    void resetAllProgress();

    // Play.
    void setCategory(const QString& category, QuizMode mode);
    std::optional<Question> getCurrentQuestion();
    void moveToNextQuestion(QuizMode mode);
    qint64 getCurrentQuestionNumber() const;
    void updateScore(const QString& category, qint64 points, QuizMode mode);
    void markQuestionAsAttempted(const QString& category, QuizMode mode);

private:
    static void finishLoadingShared();
    void loadQuestions(BankRead bank);
    void loadCategoryFile(BankFileRead file);
    // Joins the bank's questions from `first` on to the lists.
    void indexQuestions(qsizetype first);
    void keepUnreadableProgress(const QByteArray& bytes);
    CategoryProgress* currentRecord();
    const CategoryProgress* currentRecord() const;

    // The stored progress as last decoded, with its log description: every
    // Classic round reads the store again, and the same bytes decode to the
    // same entries.
    struct CachedProgress
    {
        QByteArray bytes;
        DecodedProgress decoded;
        QString description;
    };
    std::optional<CachedProgress> m_decodedProgress;

    UserDefaults& m_store;

    // The bank's questions, stored compactly; the lists below share it.
    std::shared_ptr<QuestionBank> m_bank = std::make_shared<QuestionBank>();
    QuestionList m_allQuestions;
    ProgressMap m_categoryProgress;
    std::optional<QString> m_currentCategory;
    QuizMode m_currentMode = QuizMode::normal;
    ProgressMap m_originalProgress;

    // Each category's questions in bank order, kept in step with the bank so
    // that queries never filter the whole bank; ordered by key so that the
    // loading lines come out the same on every run.
    QMap<QString, QuestionList> m_questionsByCategory;
};
