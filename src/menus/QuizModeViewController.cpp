#include "QuizModeViewController.h"

#include "CategoryDetails.h"
#include "NavigationController.h"
#include "PartyHostViewController.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "RoundModes.h"
#include "SettingsViewController.h"
#include "StatisticsViewController.h"

#include <QColor>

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
    Q_EMIT rowsChanged();
    Q_EMIT reviewRowChanged();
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

QVariantMap QuizModeViewController::createModeButton(QuizMode mode) const
{
    const ModeEntry& entry = RoundModes::entry(mode);
    const qint64 waiting = entry.playsMistakes ? reviewCount() : 0;
    const bool enabled = !entry.playsMistakes || waiting > 0;
    // Grey while there is nothing to play.
    const QColor colour = enabled ? QColor::fromRgbF(entry.colour[0], entry.colour[1], entry.colour[2])
                                  : QColor::fromRgbF(0.56f, 0.56f, 0.58f);
    QString description = RoundModes::text(entry.description);
    if (entry.playsMistakes) {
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
    Q_EMIT modeChosen(mode);
    auto* play = new QuestionsViewController;
    // The mode first: setting the category hands both to the question manager.
    play->setQuizMode(mode);
    play->setSelectedCategory(m_category);
    play->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(play, true);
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
