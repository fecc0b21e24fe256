#include "QuizModeViewController.h"

#include "NavigationController.h"
#include "QuestionsViewController.h"
#include "SettingsViewController.h"
#include "StatisticsViewController.h"

#include <QColor>

QuizModeViewController::QuizModeViewController(const QString& category, QObject* parent)
    : ViewController(parent)
    , m_category(category)
    , m_modes{QuizMode::normal, QuizMode::survival, QuizMode::rapidFire}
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
    const Row row = [mode]() -> Row {
        switch (mode) {
        case QuizMode::normal:
            return {"Classic Mode", "Answer questions at your own pace with lifelines",
                    "gamecontroller.fill", QColor::fromRgbF(0.4f, 0.6f, 1.0f)};
        case QuizMode::survival:
            return {"Survival Mode", "Continue until you get a question wrong", "heart.fill",
                    QColor::fromRgbF(1.0f, 0.4f, 0.4f)};
        case QuizMode::rapidFire:
            break;
        }
        return {"Rapid Fire", "Answer as many questions as possible in 60 seconds", "bolt.fill",
                QColor::fromRgbF(1.0f, 0.6f, 0.2f)};
    }();
    const qsizetype position = m_modes.indexOf(mode);
    return {
        {QStringLiteral("title"), QString::fromUtf8(row.title)},
        {QStringLiteral("description"), QString::fromUtf8(row.description)},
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
