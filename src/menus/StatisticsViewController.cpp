/*
 * Turns stored play records into finished strings and variant maps for the statistics screen.
 * loadStatistics does the gathering: it sums the modes of each category into a Figures, adds that
 * to a grand total, then reads the Daily Challenge, the parties and the Play Together games, and
 * emits statisticsChanged once at the end. It runs on each appearance, after a language change
 * once the view is loaded, and again when a question bank that was still loading has joined. Mode
 * records and parties come from m_records, which can be replaced through the constructor, while
 * daily and Play Together records come from their shared stores. The static helpers for charts,
 * percentages, party lines and colours keep no state of their own.
 */
#include "StatisticsViewController.h"

#include <QDateTime>
#include <QLocale>

#include "CategoryDetails.h"
#include "DailyChallenge.h"
#include "DailyRecords.h"
#include "Language.h"
#include "TogetherRecords.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "RoundModes.h"
#include "Theme.h"
#include "UserDefaults.h"


#include <QLocale>

#include <algorithm>
#include <optional>

namespace {

// Expects a mode whose entry has a statisticsTitle, as those in chartedModes() do; loadStatistics
// skips the others before it calls chart.
QString modeTitle(QuizMode mode)
{
    return RoundModes::text(RoundModes::entry(mode).statisticsTitle);
}

// Every mode there is: all of them count towards accuracy.
QList<QuizMode> allModes()
{
    // A mode listed twice here would have its answers added twice to the accuracy, so the appended
    // daily mode must not also come from the RoundModes table.
    QList<QuizMode> all;
    for (const ModeEntry& entry : RoundModes::all())
        all.append(entry.mode);
    all.append(QuizMode::daily); // its answers are kept under each question's category
    return all;
}

QVariantMap tile(const QString& identifier, const QString& label, const QString& value)
{
    return {{QStringLiteral("identifier"), identifier},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value}};
}

// What one block (a category, or all of them) shows and a screen reader says.
struct Figures
{
    qint64 right = 0;
    qint64 wrong = 0;
    qint64 answeredQuestions = 0;
    qint64 totalQuestions = 0;
    qint64 rounds = 0;
    // Empty means no round was played and shows as a dash, whereas a best of 0 is a real score and
    // shows as a number.
    std::optional<qint64> bestRun;       // Survival
    std::optional<qint64> bestRapidFire; // Rapid Fire

    // Folds one category into the totals: counts are summed, but a best is the higher of the two,
    // since adding bests would give a score nobody reached.
    void add(const Figures& other)
    {
        right += other.right;
        wrong += other.wrong;
        answeredQuestions += other.answeredQuestions;
        totalQuestions += other.totalQuestions;
        rounds += other.rounds;
        // A missing best never beats a present one: empty and 12 give 12, 12 and 30 give 30, and
        // two empty ones stay empty.
        const auto better = [](std::optional<qint64> a, std::optional<qint64> b) {
            if (!a || !b)
                return a ? a : b;
            return std::optional<qint64>(std::max(*a, *b));
        };
        bestRun = better(bestRun, other.bestRun);
        bestRapidFire = better(bestRapidFire, other.bestRapidFire);
    }

    // totalQuestions is left out because a category has questions before anyone plays. The bests
    // need no test either, as loadStatistics sets them only when rounds is above 0.
    bool isEmpty() const { return right + wrong == 0 && answeredQuestions == 0 && rounds == 0; }

    // Puts the case without answers into words, where accuracyText shows only a dash.
    QString accuracySpoken() const
    {
        const qint64 answered = right + wrong;
        if (answered <= 0)
            return StatisticsViewController::tr("no answers yet");
        return StatisticsViewController::tr("accuracy %1 percent")
            .arg(Language::number(StatisticsViewController::accuracyPercent(right, answered)));
    }
    QString bestRunText() const { return bestRun ? Language::number(*bestRun) : QStringLiteral("—"); }
    QString bestRapidFireText() const
    {
        return bestRapidFire ? Language::number(*bestRapidFire) : QStringLiteral("—");
    }
    // Each best is worded separately, so one can be missing while the other is read out. Both go
    // in through a single arg call, which fills %1 and %2 in one pass.
    QString bestsSpoken() const
    {
        return StatisticsViewController::tr("%1, %2", "best Survival, best Rapid Fire")
            .arg(bestRun ? StatisticsViewController::tr("best Survival score %1").arg(Language::number(*bestRun))
                         : StatisticsViewController::tr("no Survival round yet"),
                 bestRapidFire ? StatisticsViewController::tr("best Rapid Fire score %1").arg(Language::number(*bestRapidFire))
                               : StatisticsViewController::tr("no Rapid Fire round yet"));
    }
    QString answeredText() const
    {
        return StatisticsViewController::tr("%1/%2", "answered of all questions")
            .arg(Language::number(answeredQuestions), Language::number(totalQuestions));
    }
    QString answeredSpoken() const
    {
        // Every mode's answers count, where a category card counts Classic's alone.
        return StatisticsViewController::tr("%1 of %2 answered in any mode")
            .arg(Language::number(answeredQuestions), Language::number(totalQuestions));
    }
};

} // namespace

StatisticsViewController::StatisticsViewController(QObject* parent)
    : StatisticsViewController(PlayerRecords::shared(), parent)
{
}

// The records are held by reference and must outlive this controller.
StatisticsViewController::StatisticsViewController(PlayerRecords& records, QObject* parent)
    : ViewController(parent)
    , m_records(records)
{
    // Sets the title and the close button from the start. During construction this call reaches
    // this class's retranslate, even if a subclass overrides it.
    retranslate();
}

void StatisticsViewController::retranslate()
{
    setTitle(tr("Statistics"));
    setLeftBarButton(tr("Close"), [this] { closeStatistics(); });
    // The figures are stored as text already translated, so a new language means building them
    // again. Before the view is loaded there is nothing to replace, and viewWillAppear does the
    // first load.
    if (isViewLoaded())
        loadStatistics();
}

QUrl StatisticsViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Menus/StatisticsScreen.qml"));
}

void StatisticsViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    loadStatistics();
}

const QList<QuizMode>& StatisticsViewController::chartedModes()
{
    // Built on the first call and kept for the life of the program, so callers may hold the
    // returned reference. The order is that of the RoundModes table.
    static const QList<QuizMode> modes = [] {
        QList<QuizMode> charted;
        for (const ModeEntry& entry : RoundModes::all())
            if (entry.statisticsTitle)
                charted.append(entry.mode);
        return charted;
    }();
    return modes;
}

// Doubling both sides adds the half needed for rounding: 2 of 3 gives (400 + 3) / 6 = 67, and 1 of
// 8 gives (200 + 8) / 16 = 13, from 12.5.
qint64 StatisticsViewController::accuracyPercent(qint64 right, qint64 answered)
{
    if (answered <= 0)
        return 0;
    // Keeps the result within 0 to 100 even if a record holds more right answers than answers, or
    // a negative count.
    const qint64 kept = std::clamp<qint64>(right, 0, answered);
    // Nearest percent, halves up, in integers: no rounding through doubles.
    return (kept * 200 + answered) / (answered * 2);
}

QString StatisticsViewController::accuracyText(qint64 right, qint64 answered)
{
    // Tested here as well because accuracyPercent returns 0 for no answers, which would read as
    // having got everything wrong.
    if (answered <= 0)
        return QStringLiteral("—");
    return Language::percent(int(accuracyPercent(right, answered)));
}

QVariantMap StatisticsViewController::chart(QuizMode mode, const ModeRecord& record)
{
    // Takes the tail of the list: 27 stored scores start at index 7, while 12 start at index 0 and
    // are all kept.
    const QList<qint64> recent = record.recentScores.mid(
        std::max<qsizetype>(0, record.recentScores.size() - chartLength));
    // max_element returns the end iterator for an empty list, which must not be dereferenced,
    // hence the test first.
    const qint64 highest = recent.isEmpty() ? 0 : *std::max_element(recent.cbegin(), recent.cend());
    QVariantList scores;
    QVariantList heights;
    QStringList spoken;
    // The three lists stay parallel, one entry per round in stored order. Scores 5, 10 and 0 give
    // heights 0.5, 1 and 0.
    for (const qint64 score : recent) {
        scores.append(score);
        // Each bar's share of the highest; a round of 0 (or less) stays at the baseline.
        heights.append(highest > 0 ? std::clamp(double(score) / double(highest), 0.0, 1.0) : 0.0);
        spoken.append(Language::number(score));
    }
    const QString title = modeTitle(mode);
    // The stored counter can be lower than the number of scores on show; the larger one is used,
    // so a chart with 3 bars never claims fewer than 3 rounds.
    const qint64 rounds = std::max<qint64>(record.roundsPlayed, recent.size());
    QString detail;
    QString description;
    if (recent.isEmpty()) {
        detail = tr("No rounds yet");
        description = tr("No %1 rounds yet").arg(title);
    } else {
        // Taking the larger of the stored best and the highest bar keeps the text from naming a
        // best below a score drawn beside it. tr fills %n and arg fills %1 afterwards.
        detail = tr("%n round(s) · best %1", nullptr, int(rounds)).arg(Language::number(std::max(record.best, highest)));
        description = tr("Last %n %1 round(s): %2", nullptr, int(recent.size()))
                          .arg(title, spoken.join(tr(", ", "between the scores of a chart")));
    }
    return {
        {QStringLiteral("mode"), quizModeName(mode)},
        {QStringLiteral("title"), title},
        {QStringLiteral("scores"), scores},
        {QStringLiteral("heights"), heights},
        {QStringLiteral("slots"), int(chartLength)},
        // The scale beside the bars: the highest score at the top line, 0 at the baseline.
        {QStringLiteral("axisTop"), QString::number(std::max<qint64>(0, highest))},
        {QStringLiteral("detail"), detail},
        {QStringLiteral("accessibleName"), tr("%1 scores").arg(title)},
        {QStringLiteral("accessibleDescription"), description},
    };
}

QString StatisticsViewController::partyLine(const PartyRecord& party)
{
    // playedAt counts milliseconds since the epoch and is turned into a date in local time. The
    // pattern goes through tr, so a translation can reorder day, month and year.
    const QString date = Language::instance()->locale().toString(QDateTime::fromMSecsSinceEpoch(party.playedAt).date(),
                                                                 tr("d MMM yyyy", "the date of a party"));
    const QString winner = party.winners.isEmpty() ? tr("no winner")
                                                   : tr("won by %1").arg(party.winners.join(tr(" and ", "between winners' names")));
    // All five values go in with one arg call, so a winner's name that contains something like %2
    // is not taken for a place marker.
    return tr("%1 · %2 · %3 · %4 (%5)")
        .arg(date, tr("%n question(s)", nullptr, int(party.questions)), tr("%n player(s)", nullptr, int(party.players)),
             winner, tr("%n point(s)", nullptr, int(party.winningScore)));
}

void StatisticsViewController::loadStatistics()
{
    // The history is walked backwards, which puts the party stored last at the top.
    m_parties.clear();
    const QList<PartyRecord> parties = m_records.partyHistory();
    for (auto it = parties.crbegin(); it != parties.crend(); ++it)
        m_parties.append(partyLine(*it));
    // While the bank is read the totals are those the store holds; the
    // figures are read again once it has joined.
    const bool loading = QuestionManager::isSharedLoading();
    // The flag keeps repeated appearances during one load from queuing several reloads. It is
    // cleared before the callback loads again, so that load can queue a new wait if the bank is
    // still not ready.
    if (loading && !m_waitsForBank) {
        m_waitsForBank = true;
        QuestionManager::whenSharedLoaded(this, [this] {
            m_waitsForBank = false;
            loadStatistics();
        });
    }
    // A named local, because progress below is a reference and needs something that lives until
    // the end of the method. QuestionManager::shared() is asked only when loading is false, here
    // and in the loop.
    const ProgressMap preview = loading ? QuestionManager::storedProgress(UserDefaults::standard())
                                        : ProgressMap();
    const ProgressMap& progress = loading ? preview : QuestionManager::shared().categoryProgress();

    static const QList<QuizMode> modes = allModes();
    Figures all;
    m_categories.clear();
    for (auto entry = progress.cbegin(); entry != progress.cend(); ++entry) {
        const QString& key = entry.key();
        Figures figures;
        const qint64 bankCount = loading ? 0 : QuestionManager::shared().questionCount(key);
        // The bank's own count wins; without one, the total stored with the progress is used, with
        // a negative value read as 0.
        figures.totalQuestions = bankCount > 0 ? bankCount : std::max<qint64>(0, entry.value().totalQuestions);
        const qint64 answered = std::max<qint64>(0, m_records.answeredQuestionCount(key));
        // Caps the count so the tile cannot show more answered than there are: 48 answered of 45
        // shows as 45/45. With an unknown total of 0 there is no cap, and the answers still count
        // towards hasRecords.
        figures.answeredQuestions = figures.totalQuestions > 0 ? std::min(answered, figures.totalQuestions)
                                                               : answered;
        QVariantList charts;
        for (const QuizMode mode : modes) {
            // Right and wrong answers are added before the check for charted modes, so a mode
            // without a chart counts towards accuracy but adds no rounds and no bests. Moving the
            // check up would drop its answers.
            const ModeRecord record = m_records.modeRecord(key, mode);
            figures.right += std::max<qint64>(0, record.totalRight);
            figures.wrong += std::max<qint64>(0, record.totalWrong);
            if (!chartedModes().contains(mode))
                continue;
            // The same rule as in chart, so the rounds in the totals agree with those in the
            // charts.
            const qint64 rounds = std::max<qint64>(record.roundsPlayed, record.recentScores.size());
            figures.rounds += rounds;
            // Without a round the optional stays empty, otherwise the record's best would show as
            // if it had been scored.
            if (rounds > 0 && mode == QuizMode::survival)
                figures.bestRun = record.best;
            if (rounds > 0 && mode == QuizMode::rapidFire)
                figures.bestRapidFire = record.best;
            charts.append(chart(mode, record));
        }
        all.add(figures);

        const CategoryDetails details = categoryDetails(key);
        // The gradient must hold at least two colours, since at() does not allow an index past the
        // end. The key is lowercased for the identifier only; the key entry keeps its spelling.
        m_categories.append(QVariantMap{
            {QStringLiteral("key"), key},
            {QStringLiteral("identifier"), QStringLiteral("statistics_") + key.toLower()},
            {QStringLiteral("title"), details.title},
            {QStringLiteral("icon"), details.icon},
            {QStringLiteral("gradientStart"), details.gradient.at(0)},
            {QStringLiteral("gradientEnd"), details.gradient.at(1)},
            {QStringLiteral("tiles"),
             QVariantList{tile(QStringLiteral("accuracy"), tr("Accuracy"),
                               accuracyText(figures.right, figures.right + figures.wrong)),
                          tile(QStringLiteral("answered"), tr("Answered in any mode"), figures.answeredText()),
                          tile(QStringLiteral("bestRun"), tr("Best Survival score"), figures.bestRunText()),
                          tile(QStringLiteral("bestRapidFire"), tr("Best Rapid Fire score"),
                               figures.bestRapidFireText())}},
            {QStringLiteral("charts"), charts},
            {QStringLiteral("accessibleName"),
             tr("%1: %2, %3, %4", "category: accuracy, answered, bests")
                 .arg(details.title, figures.accuracySpoken(), figures.answeredSpoken(), figures.bestsSpoken())},
        });
    }

    // Read once and passed on, so the streaks and the calendar agree on the day even if midnight
    // passes during the load.
    const QDate today = DailyChallenge::today();
    const DailyRecords& daily = DailyRecords::shared();
    const int streak = daily.streak(today);
    const int best = daily.bestStreak(today);
    m_dailyStreakText = tr("Streak %1 · Best %2").arg(Language::number(streak), Language::number(best));
    m_dailyCalendar = dailyCalendarFor(today);
    qsizetype played = 0;
    // Counts from the calendar just built, so it must come after that assignment, and the word
    // compared must match the state that dailyCalendarFor writes.
    for (const QVariant& day : std::as_const(m_dailyCalendar))
        played += day.toMap().value(QStringLiteral("state")).toString() == QStringLiteral("played");
    m_dailyAccessibleName = tr("Daily Challenge: streak %1, best %2, %3 of the last %4 days played")
                                .arg(Language::number(streak), Language::number(best), Language::number(played),
                                     Language::number(calendarDays));

    m_togetherGames.clear();
    // Kept in a local so that crbegin and crend belong to the same list.
    const QList<TogetherRecords::Game> games = TogetherRecords::shared().games();
    for (auto game = games.crbegin(); game != games.crend(); ++game) {
        QStringList players;
        for (const TogetherRecords::Player& player : game->standings)
            players.append(tr("%1. %2 %3", "place, name and points of a player")
                               .arg(Language::number(player.place), player.name, Language::number(player.points)));
        m_togetherGames.append(tr("%1: %2", "the date of a game and its players")
                                   .arg(Language::instance()->locale().toString(game->date, tr("MMMM d", "the date of a game")),
                                        players.join(QStringLiteral(" · "))));
    }

    // Must follow the category loop, as all is complete only then. A daily attempt or a Play
    // Together game is enough on its own, even with every category empty.
    m_hasRecords = !all.isEmpty() || daily.hasAttempts() || !games.isEmpty();
    m_totalTiles = {
        tile(QStringLiteral("accuracy"), tr("Accuracy"), accuracyText(all.right, all.right + all.wrong)),
        tile(QStringLiteral("answered"), tr("Answered in any mode"), all.answeredText()),
        tile(QStringLiteral("rounds"), tr("Rounds played"), Language::number(all.rounds)),
        tile(QStringLiteral("bestRun"), tr("Best Survival score"), all.bestRunText()),
        tile(QStringLiteral("bestRapidFire"), tr("Best Rapid Fire score"), all.bestRapidFireText()),
    };
    m_totalsAccessibleName = tr("All categories: %1, %2, %n round(s) played, %3", nullptr, int(all.rounds))
                                 .arg(all.accuracySpoken(), all.answeredSpoken(), all.bestsSpoken());
    // Every property shares this signal, so it comes after the last field is set; sent earlier,
    // the screen could read new categories beside old totals.
    Q_EMIT statisticsChanged();
}

QVariantList StatisticsViewController::dailyCalendarFor(QDate today)
{
    const DailyRecords& daily = DailyRecords::shared();
    const QLocale locale = Language::instance()->locale();
    const QString dateFormat = tr("dddd, MMMM d", "the date of a day in the calendar");
    QVariantList days;
    // Runs from 34 days back down to 0, which gives 35 entries with the oldest first and today
    // last, whether or not a day was played.
    for (int back = calendarDays - 1; back >= 0; --back) {
        const QDate date = today.addDays(-back);
        const std::optional<DailyAttempt> attempt = daily.attempt(date);
        const QString spokenDate = locale.toString(date, dateFormat);
        QString state;
        QString score;
        QString spoken;
        // An attempt left unfinished on an earlier day counts as played with the answers it has.
        // Today's counts only once it is over, and until then falls through to the next branch.
        if (attempt && (attempt->over || date < today)) {
            state = QStringLiteral("played");
            // The right answers alone: a square has room for little more.
            score = Language::number(attempt->rightCount());
            spoken = tr("%1: %2 of %3 right")
                         .arg(spokenDate, Language::number(attempt->rightCount()), Language::number(attempt->questionIds.size()));
        } else if (date == today) {
            state = QStringLiteral("today");
            // An ellipsis marks a challenge begun today; one not begun leaves the square without a
            // score.
            score = attempt ? QStringLiteral("…") : QString();
            spoken = attempt ? tr("%1: today, begun").arg(spokenDate) : tr("%1: today, waiting").arg(spokenDate);
        } else {
            state = QStringLiteral("missed");
            score = QStringLiteral("–");
            spoken = tr("%1: missed").arg(spokenDate);
        }
        // The identifier uses the ISO date, so it stays the same whatever the language.
        days.append(QVariantMap{
            {QStringLiteral("identifier"), QStringLiteral("day_") + date.toString(Qt::ISODate)},
            {QStringLiteral("dayText"), Language::number(date.day())},
            {QStringLiteral("scoreText"), score},
            {QStringLiteral("state"), state},
            {QStringLiteral("accessibleName"), spoken},
        });
    }
    return days;
}

QColor StatisticsViewController::chartInk(const QColor& colour, const QColor& background)
{
    constexpr double wanted = 4.5;
    QColor ink = colour.toRgb();
    // Both colours are made opaque, so the ratio is measured between solid colours and the
    // returned ink is never see-through.
    ink.setAlphaF(1);
    QColor behind = background.toRgb();
    behind.setAlphaF(1);
    if (Theme::contrastRatio(ink, behind) >= wanted)
        return ink;
    // Towards white on a dark background, towards black on a light one.
    const bool darkBehind = Theme::contrastRatio(behind, Qt::white) > Theme::contrastRatio(behind, Qt::black);
    // By the WCAG formula the contrasts of white and of black with one colour multiply to 21, so
    // the better of them is at least 4.58. Choosing that direction leaves room to reach 4.5.
    if (darkBehind) {
        // Each step mixes from the starting colour, not from the last result, so the steps are
        // even. A channel of 0.4 is 0.7 at step 25 and reaches 1, white, at step 50. The loop
        // stops at the first step that is readable.
        const QColor start = ink;
        for (int step = 1; step <= 50 && Theme::contrastRatio(ink, behind) < wanted; ++step) {
            const float t = float(step) / 50.0f;
            ink = QColor::fromRgbF(start.redF() + (1 - start.redF()) * t, start.greenF() + (1 - start.greenF()) * t,
                                   start.blueF() + (1 - start.blueF()) * t);
        }
        return ink;
    }
    QColor hsv = ink.toHsv();
    // Lowers only the HSV value, by 0.01 a step, so hue and saturation stay and the colour darkens
    // no further than needed. A hundred steps take even a value of 1 down to about black, and max
    // keeps it from going negative.
    for (int step = 0; step < 100 && Theme::contrastRatio(hsv, behind) < wanted; ++step)
        hsv.setHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), std::max(0.0f, hsv.valueF() - 0.01f));
    return hsv.toRgb();
}

void StatisticsViewController::closeStatistics()
{
    dismiss(true);
}
