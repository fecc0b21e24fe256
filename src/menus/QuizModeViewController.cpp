#include "QuizModeViewController.h"

#include "NavigationController.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "SettingsViewController.h"
#include "StatisticsViewController.h"

#include <QColor>

QuizModeViewController::QuizModeViewController(const QString& category, QObject* parent)
    : ViewController(parent)
    , m_category(category)
    , m_modes{QuizMode::normal, QuizMode::survival, QuizMode::rapidFire, QuizMode::review}
{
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
    // Only the review row changes; the rows and the keyboard focus stay.
    const qint64 count = reviewCount();
    if (count == m_shownReviewCount)
        return;
    m_shownReviewCount = count;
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
    struct Row
    {
        const char* title;
        const char* description;
        const char* icon;
        QColor colour;
    };
    const qint64 waiting = mode == QuizMode::review ? reviewCount() : 0;
    const Row row = [mode, waiting]() -> Row {
        switch (mode) {
        case QuizMode::normal:
            return {"Classic Mode", "Answer questions at your own pace with lifelines",
                    "gamecontroller.fill", QColor::fromRgbF(0.4f, 0.6f, 1.0f)};
        case QuizMode::survival:
            return {"Survival Mode", "Continue until you get a question wrong", "heart.fill",
                    QColor::fromRgbF(1.0f, 0.4f, 0.4f)};
        case QuizMode::rapidFire:
            break;
        case QuizMode::review:
            // Grey while there is nothing to review.
            return {"Review Mistakes", nullptr, "arrow.counterclockwise",
                    waiting > 0 ? QColor::fromRgbF(0.6f, 0.4f, 0.9f) : QColor::fromRgbF(0.56f, 0.56f, 0.58f)};
        }
        return {"Rapid Fire", "Answer as many questions as possible in 60 seconds", "bolt.fill",
                QColor::fromRgbF(1.0f, 0.6f, 0.2f)};
    }();
    const qsizetype position = m_modes.indexOf(mode);
    QString description = QString::fromUtf8(row.description);
    if (mode == QuizMode::review) {
        description = waiting == 0   ? QStringLiteral("No mistakes to review")
                      : waiting == 1 ? QStringLiteral("1 question waiting to be answered right")
                                     : QStringLiteral("%1 questions waiting to be answered right").arg(waiting);
    }
    return {
        {QStringLiteral("title"), QString::fromUtf8(row.title)},
        {QStringLiteral("description"), description},
        // Qt Quick 6.4 reports no disabled state to assistive tools: a row
        // that cannot be chosen says so in what a screen reader reads.
        {QStringLiteral("accessibleDescription"),
         mode == QuizMode::review && waiting == 0 ? description + QStringLiteral(", not available now")
                                                  : description},
        {QStringLiteral("count"), waiting},
        {QStringLiteral("enabled"), mode != QuizMode::review || waiting > 0},
        {QStringLiteral("icon"), QString::fromUtf8(row.icon)},
        {QStringLiteral("colour"), row.colour},
        {QStringLiteral("tag"), position < 0 ? 0 : static_cast<int>(position)},
    };
}

void QuizModeViewController::modeSelected(int tag)
{
    if (tag < 0 || tag >= m_modes.size())
        return;
    const QuizMode mode = m_modes.at(tag);
    if (mode == QuizMode::review && reviewCount() == 0)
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
    auto* navigation = new NavigationController(new SettingsViewController);
    navigation->setModalPresentationStyle(PresentationStyle::formSheet);
    present(navigation, true);
}

void QuizModeViewController::openStatistics()
{
    auto* navigation = new NavigationController(new StatisticsViewController);
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(navigation, true);
}
