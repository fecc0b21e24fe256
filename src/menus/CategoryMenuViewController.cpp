/*
 * Feeds the main menu: a row for the daily challenge and one card per category, both as maps of
 * ready-made texts and values, and opens the screens chosen from it. Rows and cards are rebuilt on
 * each appearance and change of language, and signals go out only when the result differs. While
 * the question bank is loading, the cards come from stored progress, and a tap on a card or the
 * daily row is remembered. bankLoaded() then rebuilds the cards and carries out the remembered
 * tap.
 */
#include "CategoryMenuViewController.h"

#include "SettingsViewController.h"

#include "BankFiles.h"
#include "CategoryDetails.h"
#include "DailyChallenge.h"
#include "DailyRecords.h"
#include "Language.h"
#include "DebugLog.h"
#include "QuestionsViewController.h"
#include "QuestionManager.h"
#include "NavigationController.h"
#include "PartyHostViewController.h"
#include "QuizModeViewController.h"
#include "StatisticsViewController.h"
#include "TogetherSetupViewController.h"
#include "UserDefaults.h"

#include <QLocale>

#include <algorithm>

CategoryMenuViewController::CategoryMenuViewController(QObject* parent)
    : ViewController(parent)
{
}

QUrl CategoryMenuViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Menus/CategoryMenuScreen.qml"));
}

// Reads everything again each time, since a round played on a screen above may have changed
// progress or today's attempt.
void CategoryMenuViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    loadCategories();
    loadDailyRow();
}

// A read that comes before loadDailyRow() has run fills the row here, without a signal; after that
// the kept row is returned, and only loadDailyRow() replaces it.
QVariantMap CategoryMenuViewController::dailyRow() const
{
    if (m_dailyRow.isEmpty())
        m_dailyRow = createDailyRow(DailyChallenge::today());
    return m_dailyRow;
}

// Replaces the row and signals only if something in it differs, so calling this often, as
// dailyTapped() does, costs the view nothing.
void CategoryMenuViewController::loadDailyRow()
{
    QVariantMap row = createDailyRow(DailyChallenge::today());
    if (row == m_dailyRow)
        return;
    m_dailyRow = std::move(row);
    Q_EMIT dailyRowChanged();
}

// Describes the given day in one of four states: done, begun, blocked or waiting. The date is
// passed in so that attempt, streak and date text all belong to the same day, even around
// midnight.
QVariantMap CategoryMenuViewController::createDailyRow(QDate today)
{
    const DailyRecords& daily = DailyRecords::shared();
    const std::optional<DailyAttempt> attempt = daily.attempt(today);
    const int streak = daily.streak(today);
    const int best = daily.bestStreak(today);
    // At most one of the three flags is true: the first two need an attempt for the day, the third
    // needs there to be none. With none of them set, the challenge is waiting.
    const bool done = attempt && attempt->over;
    const bool begun = attempt && !attempt->over;
    const bool blocked = !attempt && !daily.canStart(today);
    QString status;
    QString spoken;
    if (done) {
        const QString right = Language::number(attempt->rightCount());
        const QString total = Language::number(attempt->questionIds.size());
        status = tr("Done: %1/%2").arg(right, total);
        // The spoken form says "of" where the visible one has a slash; the other states read the
        // same both ways.
        spoken = tr("Done, %1 of %2 right").arg(right, total);
    } else if (begun) {
        // nextIndex() counts from 0 and the player from 1: index 3 of 10 questions reads "Resume
        // at question 4 of 10".
        status = tr("Resume at question %1 of %2")
                     .arg(Language::number(attempt->nextIndex() + 1), Language::number(attempt->questionIds.size()));
        spoken = status;
    } else if (blocked) {
        status = tr("Played on a later date already");
        spoken = status;
    } else {
        status = tr("Waiting: 10 questions, 20 seconds each");
        spoken = status;
    }
    const QString streakText = tr("Streak %1 · Best %2").arg(Language::number(streak), Language::number(best));
    // The date pattern is itself translated, so a language can put day and month in its own order;
    // the second text is a note for the translators.
    const QString dateText = Language::instance()->locale().toString(today, tr("dddd, MMMM d", "the date of today's challenge"));
    // A begun attempt stays enabled, so that a tap can resume it.
    const bool enabled = !done && !blocked;
    return {
        {QStringLiteral("title"), tr("Daily Challenge")},
        {QStringLiteral("dateText"), dateText},
        {QStringLiteral("statusText"), status},
        {QStringLiteral("streakText"), streakText},
        {QStringLiteral("done"), done},
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("accessibleDescription"),
         tr("%1. %2. Streak %3, best %4%5")
             .arg(dateText, spoken, Language::number(streak), Language::number(best),
                  enabled ? QString() : tr(", not available now"))},
    };
}

// Opens today's challenge, or remembers the tap while the bank is loading. bankLoaded() calls this
// again, so the row is refreshed and checked a second time before anything opens.
void CategoryMenuViewController::dailyTapped()
{
    loadDailyRow(); // midnight may have passed since the row was read
    if (!m_dailyRow.value(QStringLiteral("enabled")).toBool())
        return;
    if (QuestionManager::isSharedLoading()) {
        m_dailyPending = true; // opens as soon as the bank has joined
        // loadCategories() uses the same flag: whichever comes first registers the callback, and
        // bankLoaded() runs once per load instead of twice.
        if (!m_waitsForBank) {
            m_waitsForBank = true;
            QuestionManager::whenSharedLoaded(this, [this] { bankLoaded(); });
        }
        return;
    }
    debugLog(QStringLiteral("Debug - Selected Daily Challenge: ") + DailyChallenge::today().toString(Qt::ISODate));
    auto* play = new QuestionsViewController;
    play->playDailyChallenge();
    play->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(play, true);
}

void CategoryMenuViewController::playTogether()
{
    auto* setup = new TogetherSetupViewController;
    setup->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(setup, true);
}

void CategoryMenuViewController::copyDailyResult()
{
    QuestionsViewController::copyDailyResult(DailyChallenge::today());
}

// The row and cards hold finished texts, so a new language means building them again. Before the
// view is loaded nothing needs doing, as viewWillAppear() builds them.
void CategoryMenuViewController::retranslate()
{
    if (isViewLoaded()) {
        loadCategories();
        loadDailyRow();
    }
}

// Collects the progress map, makes one card per entry and tells the view only about real changes.
// The map is the bank's own once loaded; until then it is the stored progress, or a set of fresh
// entries if nothing is stored.
void CategoryMenuViewController::loadCategories()
{
    // While the bank is read the cards show what the store holds, and are
    // rebuilt once it has joined. A store with nothing in it (a first
    // launch) shows the eight categories the game knows, with nothing
    // answered and their counts still to come.
    const bool loading = QuestionManager::isSharedLoading();
    if (loading && !m_waitsForBank) {
        m_waitsForBank = true;
        QuestionManager::whenSharedLoaded(this, [this] { bankLoaded(); });
    }
    ProgressMap preview = loading ? QuestionManager::storedProgress(UserDefaults::standard()) : ProgressMap();
    // Separates "nothing stored yet" from "stored, but the bank is still loading": only the first
    // shows counting cards, while the second already has scores and totals to show.
    const bool counting = loading && preview.isEmpty();
    if (counting) {
        for (const QString& key : categoryQuestionFiles())
            preview.insert(key, CategoryProgress::fresh(0));
    }
    // The progress map is ordered by key, comparing character codes, so
    // upper-case keys come before lower-case ones.
    const ProgressMap& progress = loading ? preview : QuestionManager::shared().categoryProgress();
    // The index in this list is the card's tag, which categoryTapped() turns back into a key. List
    // and cards must therefore be built in the same order, in the same call.
    m_categories.clear();
    for (auto entry = progress.cbegin(); entry != progress.cend(); ++entry)
        m_categories.append({entry.key(), entry.value()});

    QVariantList cards;
    for (int i = 0; i < m_categories.size(); ++i) {
        const auto& [key, record] = m_categories.at(i);
        if (counting) {
            cards.append(createCountingCard(key, i));
            continue;
        }
        // The bank can be asked only once it has loaded; before that the count comes from the
        // stored record.
        const qint64 answered = loading ? storedAnsweredCount(record)
                                        : QuestionManager::shared().answeredCount(key);
        cards.append(createCategoryCard(key, record.score, record.totalQuestions, answered, i));
    }
    // Has to be worked out before the new cards are moved into m_cards, or the old count would be
    // gone.
    const bool countChanged = cards.size() != m_cards.size();
    if (cards == m_cards)
        return;
    // Stored before either signal goes out, so that whoever reads the cards in answer gets the new
    // ones.
    m_cards = std::move(cards);
    // A new count makes the cards again, from the new list.
    if (countChanged)
        Q_EMIT cardCountChanged();
    Q_EMIT cardsChanged();
}

// Caps the count at the known total: 12 attempted of 10 gives 10. With a total of 0 there is
// nothing to cap against, and 12 stays 12.
qint64 CategoryMenuViewController::storedAnsweredCount(const CategoryProgress& record)
{
    const qint64 answered = record.attemptedQuestions.size();
    return record.totalQuestions > 0 ? std::min(answered, record.totalQuestions) : answered;
}

void CategoryMenuViewController::bankLoaded()
{
    // Cleared before anything else, because categoryTapped() would otherwise only remember the key
    // again and open nothing.
    m_waitsForBank = false;
    loadCategories();
    // exchange() reads and clears the flag in one step, so one tap opens the challenge once. The
    // daily challenge goes before a remembered category, and the return keeps a picker from
    // opening as well.
    if (std::exchange(m_dailyPending, false)) {
        dailyTapped();
        return;
    }
    // A card tapped while the bank was read opens its picker now.
    if (const auto key = std::exchange(m_pendingCategory, std::nullopt)) {
        for (int tag = 0; tag < m_categories.size(); ++tag) {
            if (m_categories.at(tag).first == *key) {
                categoryTapped(tag);
                break;
            }
        }
    }
}

// Puts the category's look and the player's numbers into one map for the view. With 15 of 60
// attempted, the progress text is "15/60" and the bar value 0.25; the clamp keeps the bar at 1 if
// more were attempted than the total.
QVariantMap CategoryMenuViewController::createCategoryCard(const QString& key, qint64 score,
                                                           qint64 total, qint64 attempted,
                                                           int index)
{
    const CategoryDetails details = categoryDetails(key);
    // An empty category has nothing to fill: its bar stays empty.
    const float fraction = total > 0 ? static_cast<float>(attempted) / static_cast<float>(total) : 0.0f;
    return {
        {QStringLiteral("key"), key},
        {QStringLiteral("tag"), index},
        {QStringLiteral("identifier"), QStringLiteral("category_") + key.toLower()},
        {QStringLiteral("icon"), details.icon},
        {QStringLiteral("title"), details.title},
        {QStringLiteral("description"), details.description},
        {QStringLiteral("gradientStart"), details.gradient.at(0)},
        {QStringLiteral("gradientEnd"), details.gradient.at(1)},
        {QStringLiteral("scoreText"), tr("Score: %1").arg(Language::number(score))},
        {QStringLiteral("progressText"),
         tr("%1/%2", "answered of all questions").arg(Language::number(attempted), Language::number(total))},
        {QStringLiteral("progress"), std::clamp(fraction, 0.0f, 1.0f)},
        // What a screen reader says: the title, then score and progress.
        {QStringLiteral("accessibleName"), details.title},
        {QStringLiteral("accessibleDescription"),
         tr("Score %1, %2 of %3 answered")
             .arg(Language::number(score), Language::number(attempted), Language::number(total))},
    };
}

// Starts from an ordinary card with zeros and replaces two texts, since insert() overwrites a
// value under the same key. The card then reads "0/…" instead of "0/0", which would look like an
// empty category.
QVariantMap CategoryMenuViewController::createCountingCard(const QString& key, int index)
{
    QVariantMap card = createCategoryCard(key, 0, 0, 0, index);
    card.insert(QStringLiteral("progressText"),
                tr("%1/…", "answered of questions still loading").arg(Language::number(0)));
    card.insert(QStringLiteral("accessibleDescription"),
                tr("Score %1, questions still loading").arg(Language::number(0)));
    return card;
}

void CategoryMenuViewController::categoryTapped(int tag)
{
    // Checked because the tag comes from outside and the list may be shorter than when the card
    // was made.
    if (tag < 0 || tag >= m_categories.size())
        return;
    const QString key = m_categories.at(tag).first;
    // A second tap during the wait replaces the first, so only the last category chosen opens.
    if (m_waitsForBank) {
        m_pendingCategory = key; // the picker opens as soon as the bank has joined
        return;
    }
    debugLog(QStringLiteral("Debug - Selected category: ") + key);
    auto* picker = new QuizModeViewController(key);
    picker->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(picker, true);
}

void CategoryMenuViewController::openSettings()
{
    auto* settings = new SettingsViewController;
    // Progress can be reset while the settings are open above the menu; the connection rebuilds
    // the cards at once, without waiting for the menu to appear again.
    connect(settings, &SettingsViewController::progressReset, this, &CategoryMenuViewController::loadCategories);
    auto* navigation = new NavigationController(settings);
    navigation->setModalPresentationStyle(PresentationStyle::formSheet);
    present(navigation, true);
}

void CategoryMenuViewController::openStatistics()
{
    auto* navigation = new NavigationController(new StatisticsViewController);
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(navigation, true);
}

void CategoryMenuViewController::hostParty()
{
    auto* party = new PartyHostViewController(QString());
    party->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(party, true);
}
