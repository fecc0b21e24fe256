#include "QuizModeViewController.h"

#include "CategoryDetails.h"
#include "Language.h"
#include "NavigationController.h"
#include "PartyHostViewController.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "RoundModes.h"
#include "SettingsViewController.h"
#include "StatisticsViewController.h"
#include "TogetherSetupViewController.h"

#include <QColor>
#include <QCoreApplication>

QuizModeViewController::QuizModeViewController(const QString& category, QObject* parent)
    : ViewController(parent)
    , m_category(category)
{
    for (const ModeEntry& entry : RoundModes::all())
        m_modes.append(entry.mode);
}

QString QuizModeViewController::categoryTitle() const
{
    return categoryDetails(m_category).title;
}

QUrl QuizModeViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Menus/QuizModeScreen.qml"));
}

void QuizModeViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The levels count the bank's questions once it has joined.
    if (QuestionManager::isSharedLoading())
        QuestionManager::whenSharedLoaded(this, [this] { Q_EMIT choicesChanged(); });
    // Last, over the rest of the view tree: the banner at the bottom edge.
    m_appConstant.bannerAdManager->showBanner(this);
}

void QuizModeViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    refreshReviewRow();
}

void QuizModeViewController::refreshReviewRow()
{
    // Only the review row changes; the rows and the keyboard focus stay.
    const qint64 count = reviewCount();
    if (count == m_shownReviewCount)
        return;
    m_shownReviewCount = count;
    Q_EMIT reviewRowChanged();
}

void QuizModeViewController::retranslate()
{
    Q_EMIT choicesChanged();
    Q_EMIT reviewRowChanged();
    Q_EMIT togetherRowChanged();
}

qint64 QuizModeViewController::reviewCount() const
{
    // Before the bank has joined, the stored count; after, only the
    // mistakes the bank still has (the others cannot be played).
    if (QuestionManager::isSharedLoading())
        return PlayerRecords::shared().missedCount(m_category);
    return QuestionsViewController::reviewQuestions(m_category).size();
}

QVariantList QuizModeViewController::rows() const
{
    QVariantList rows;
    for (const QuizMode mode : m_modes)
        rows.append(createModeButton(mode));
    return rows;
}

namespace {
QString levelTitle(RoundChoices::Level level)
{
    switch (level) {
    case RoundChoices::Level::any:
        return QCoreApplication::translate("QuizModeViewController", "Any", "level");
    case RoundChoices::Level::easy:
        return QCoreApplication::translate("QuizModeViewController", "Easy", "level");
    case RoundChoices::Level::medium:
        return QCoreApplication::translate("QuizModeViewController", "Medium", "level");
    case RoundChoices::Level::hard:
        return QCoreApplication::translate("QuizModeViewController", "Hard", "level");
    }
    return levelTitle(RoundChoices::Level::any);
}

// A mode's row when the level chosen has fewer questions than it needs.
QString tooFewText(RoundChoices::Level level, qsizetype count, qsizetype needed)
{
    const int n = int(count);
    const QString needs = Language::number(needed);
    switch (level) {
    case RoundChoices::Level::easy:
        return QCoreApplication::translate("QuizModeViewController",
                                           "Only %n easy question(s) here: this mode needs %1", nullptr, n)
            .arg(needs);
    case RoundChoices::Level::medium:
        return QCoreApplication::translate("QuizModeViewController",
                                           "Only %n medium question(s) here: this mode needs %1", nullptr, n)
            .arg(needs);
    case RoundChoices::Level::hard:
    case RoundChoices::Level::any:
        break;
    }
    return QCoreApplication::translate("QuizModeViewController",
                                       "Only %n hard question(s) here: this mode needs %1", nullptr, n)
        .arg(needs);
}
constexpr RoundChoices::Level allLevels[] = {RoundChoices::Level::any, RoundChoices::Level::easy,
                                             RoundChoices::Level::medium, RoundChoices::Level::hard};
} // namespace

qsizetype QuizModeViewController::questionsOfLevel(RoundChoices::Level level) const
{
    if (QuestionManager::isSharedLoading())
        return -1;
    RoundChoices choices;
    choices.level = level;
    return choices.pick(QuestionManager::shared().questionsInCategory(m_category)).size();
}

qsizetype QuizModeViewController::fewestForAnyMode()
{
    qsizetype fewest = -1;
    for (const ModeEntry& entry : RoundModes::all()) {
        const std::unique_ptr<RoundMode> mode = entry.create();
        if (mode->offersChoices())
            fewest = fewest < 0 ? mode->fewestQuestions() : std::min(fewest, mode->fewestQuestions());
    }
    return std::max<qsizetype>(1, fewest);
}

QVariantList QuizModeViewController::levelChoices() const
{
    QVariantList choices;
    for (const RoundChoices::Level level : allLevels) {
        const qsizetype count = questionsOfLevel(level);
        const bool enabled = level == RoundChoices::Level::any || count < 0 || count >= fewestForAnyMode();
        const QString description = count < 0 ? tr("Level")
                                    : enabled ? tr("Level, %n question(s)", nullptr, int(count))
                                              : tr("Level, %n question(s): too few to play, not available now",
                                                   nullptr, int(count));
        choices.append(QVariantMap{
            {QStringLiteral("title"), levelTitle(level)},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("accessibleDescription"), description},
        });
    }
    return choices;
}

void QuizModeViewController::chooseLevel(int level)
{
    if (level < 0 || level > static_cast<int>(RoundChoices::Level::hard))
        return;
    if (!levelChoices().at(level).toMap().value(QStringLiteral("enabled")).toBool())
        return;
    if (m_choices.level == static_cast<RoundChoices::Level>(level))
        return;
    m_choices.level = static_cast<RoundChoices::Level>(level);
    Q_EMIT choicesChanged();
}

void QuizModeViewController::chooseShuffled(bool shuffled)
{
    if (m_choices.shuffled == shuffled)
        return;
    m_choices.shuffled = shuffled;
    Q_EMIT choicesChanged();
}

QVariantMap QuizModeViewController::createModeButton(QuizMode mode) const
{
    const ModeEntry& entry = RoundModes::entry(mode);
    const qint64 waiting = entry.playsMistakes ? reviewCount() : 0;
    // A level with too few questions for this mode: the row says so.
    const std::unique_ptr<RoundMode> rules = entry.create();
    const qsizetype ofLevel = rules->offersChoices() ? questionsOfLevel(m_choices.level) : -1;
    // Any level is the round it always was, however few the category has.
    const bool tooFew = m_choices.level != RoundChoices::Level::any && ofLevel >= 0
                        && ofLevel < rules->fewestQuestions();
    const bool enabled = (!entry.playsMistakes || waiting > 0) && !tooFew;
    // Grey while there is nothing to play.
    const QColor colour = enabled ? QColor::fromRgbF(entry.colour[0], entry.colour[1], entry.colour[2])
                                  : QColor::fromRgbF(0.56f, 0.56f, 0.58f);
    QString description = RoundModes::text(entry.description);
    if (tooFew) {
        description = tooFewText(m_choices.level, ofLevel, rules->fewestQuestions());
    } else if (entry.playsMistakes) {
        description = waiting == 0 ? tr("No mistakes to review")
                                   : tr("%n question(s) waiting to be answered right", nullptr, int(waiting));
    }
    const qsizetype position = m_modes.indexOf(mode);
    return {
        {QStringLiteral("title"), RoundModes::text(entry.title)},
        {QStringLiteral("description"), description},
        // Qt Quick 6.4 reports no disabled state to assistive tools: a row
        // that cannot be chosen says so in what a screen reader reads.
        {QStringLiteral("accessibleDescription"), enabled ? description : tr("%1, not available now").arg(description)},
        {QStringLiteral("count"), waiting},
        {QStringLiteral("enabled"), enabled},
        {QStringLiteral("icon"), QString::fromUtf8(entry.symbol)},
        {QStringLiteral("colour"), colour},
        {QStringLiteral("tag"), position < 0 ? 0 : static_cast<int>(position)},
    };
}

void QuizModeViewController::modeSelected(int tag)
{
    if (tag < 0 || tag >= m_modes.size())
        return;
    const QuizMode mode = m_modes.at(tag);
    if (RoundModes::entry(mode).playsMistakes && reviewCount() == 0)
        return; // the row is disabled: nothing to review
    if (!createModeButton(mode).value(QStringLiteral("enabled")).toBool())
        return; // too few questions of the level chosen
    Q_EMIT modeChosen(mode);
    auto* play = new QuestionsViewController;
    // The mode first: setting the category hands both to the question manager.
    play->setQuizMode(mode);
    if (RoundModes::create(mode)->offersChoices())
        play->setRoundChoices(m_choices);
    play->setSelectedCategory(m_category);
    play->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(play, true);
}

QVariantMap QuizModeViewController::togetherRow() const
{
    const QString description = tr("2 to 6 players take turns on this device");
    return {
        {QStringLiteral("title"), tr("Play Together")},
        {QStringLiteral("description"), description},
        {QStringLiteral("accessibleDescription"), description},
        {QStringLiteral("count"), 0},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("icon"), QStringLiteral("person.circle.fill")},
        {QStringLiteral("colour"), QColor::fromRgbF(0.2f, 0.7f, 0.6f)},
        {QStringLiteral("tag"), static_cast<int>(m_modes.size())},
    };
}

void QuizModeViewController::playTogether()
{
    auto* setup = new TogetherSetupViewController(m_category);
    setup->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(setup, true);
}

void QuizModeViewController::closeButtonTapped()
{
    dismiss(true);
}

void QuizModeViewController::openSettings()
{
    auto* settings = new SettingsViewController;
    // The sheet leaves this screen in view: a reset there shows here at once.
    connect(settings, &SettingsViewController::progressReset, this, &QuizModeViewController::refreshReviewRow);
    auto* navigation = new NavigationController(settings);
    navigation->setModalPresentationStyle(PresentationStyle::formSheet);
    present(navigation, true);
}

void QuizModeViewController::openStatistics()
{
    auto* navigation = new NavigationController(new StatisticsViewController);
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(navigation, true);
}

void QuizModeViewController::hostParty()
{
    auto* party = new PartyHostViewController(m_category);
    party->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(party, true);
}
