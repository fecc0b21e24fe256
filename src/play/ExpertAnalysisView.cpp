#include "ExpertAnalysisView.h"

#include "Device.h"
#include "Language.h"
#include "QuestionView.h"
#include "ViewController.h"

#include <QQuickItem>

#include <algorithm>

namespace {
// The index may come straight from a question file: its number must not
// overflow on the way to the one-based text.
QString optionNumber(qint64 index)
{
    return index >= 0 ? QString::number(quint64(index) + 1) : QString::number(index + 1);
}
} // namespace

ExpertAnalysisView::ExpertAnalysisView(const Question& question, QList<ExpertSuggestion> suggestions,
                                       std::function<void()> onDismiss, QObject* parent)
    : QObject(parent)
    , m_question(question)
    , m_suggestions(std::move(suggestions))
    , m_onDismiss(std::move(onDismiss))
    , m_isIPad(Device::isIPad())
{
    // Stable, so the right option stays first when it ties with a wrong one.
    std::stable_sort(m_suggestions.begin(), m_suggestions.end(),
                     [](const ExpertSuggestion& a, const ExpertSuggestion& b) { return a.percentage > b.percentage; });
}

ExpertAnalysisView::~ExpertAnalysisView()
{
    // Going away is not a dismissal: whatever the panel's view still reports
    // while it is torn down must not reach onDismiss.
    m_removed = true;
    delete m_panel;
}

QString ExpertAnalysisView::title() const
{
    return QStringLiteral("\U0001F468\u200D\U0001F393 ") + tr("Expert Analysis");
}

QString ExpertAnalysisView::analysisText() const
{
    const QString category = m_question.category.toLower();
    if (category == QLatin1String("science"))
        return tr("Based on scientific principles and current research data");
    if (category == QLatin1String("history"))
        return tr("Considering historical records and documented evidence");
    if (category == QLatin1String("geography"))
        return tr("Looking at geographical data and regional patterns");
    if (category == QLatin1String("sports"))
        return tr("Based on sports statistics and tournament records");
    if (category == QLatin1String("technology"))
        return tr("Analyzing technological trends and industry standards");
    return tr("After careful analysis of the available information");
}

QVariantList ExpertAnalysisView::rows() const
{
    QVariantList rows;
    rows.reserve(m_suggestions.size());
    for (const ExpertSuggestion& suggestion : m_suggestions) {
        const QString optionText = tr("Option %1").arg(optionNumber(suggestion.index));
        const QString percentageText = Language::percent(int(suggestion.percentage));
        rows.append(QVariantMap{
            {QStringLiteral("optionText"), optionText},
            {QStringLiteral("percentage"), int(suggestion.percentage)},
            {QStringLiteral("percentageText"), percentageText},
            // One line for a screen reader: "Option 2, Paris: 45%".
            {QStringLiteral("accessibleName"),
             tr("%1, %2: %3", "option, its text: percentage").arg(optionText, optionTitle(suggestion.index), percentageText)},
        });
    }
    return rows;
}

QString ExpertAnalysisView::optionTitle(qint64 index) const
{
    if (index < 0 || index >= m_question.options.size())
        return tr("Option %1").arg(optionNumber(index));
    return QuestionView::shownText(m_question.options.at(index), QuestionView::longestOption);
}

QString ExpertAnalysisView::recommendation() const
{
    if (m_suggestions.isEmpty())
        return {};
    return tr("The expert suggests %1.").arg(optionTitle(m_suggestions.first().index));
}

QString ExpertAnalysisView::accessibleDescription() const
{
    const QString choice = recommendation();
    return (choice.isEmpty() ? QString() : choice + QLatin1Char(' ')) + analysisText();
}

void ExpertAnalysisView::showOver(QQuickItem* rootView)
{
    if (m_panel || m_removed)
        return;
    QQuickItem* item = ViewController::createItemOver(
        rootView, QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Play/ExpertAnalysisPanel.qml")),
        {{QStringLiteral("panel"), QVariant::fromValue(this)}});
    m_panel = item;
    setParent(rootView); // lives while the screen lives, or until removed
}

void ExpertAnalysisView::dismissTapped()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    Q_EMIT dismissingChanged();
    if (!m_panel) // never shown: there is nothing to fade
        fadeOutFinished();
}

void ExpertAnalysisView::fadeOutFinished()
{
    if (!m_dismissing || m_removed)
        return;
    m_removed = true;
    if (m_panel) {
        m_panel->setParentItem(nullptr);
        deleteLater(); // shown, so it owns itself
    }
    const std::function<void()> onDismiss = m_onDismiss; // a copy: it may end the screen that owns us
    if (onDismiss)
        onDismiss();
}
