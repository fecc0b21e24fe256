#pragma once

#include "ExpertSuggestions.h"
#include "Question.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The expert-opinion panel: over a dimmed play screen, a card with the
// expert's reasoning for the question's category, one bar per option from
// the highest percentage down, and "Got it!", which fades the panel out,
// removes it and then runs onDismiss.
class ExpertAnalysisView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the play screen")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString analysisText READ analysisText CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    // The expert's choice by the option's text: "The expert suggests Paris.";
    // the panel is described by it and the reasoning.
    Q_PROPERTY(QString recommendation READ recommendation CONSTANT)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription CONSTANT)
    Q_PROPERTY(bool isIPad READ isIPad CONSTANT)
    Q_PROPERTY(bool dismissing READ isDismissing NOTIFY dismissingChanged)

public:
    ExpertAnalysisView(const Question& question, QList<ExpertSuggestion> suggestions,
                       std::function<void()> onDismiss, QObject* parent = nullptr);
    ~ExpertAnalysisView() override;

    const Question& question() const { return m_question; }
    // Highest percentage first; equal ones in the order they were given.
    const QList<ExpertSuggestion>& suggestions() const { return m_suggestions; }

    QString title() const;
    QString analysisText() const;
    // One map per chart row, in suggestions() order: optionText ("Option 3"),
    // percentage (57), percentageText ("57%") and accessibleName ("Option 3,
    // Paris: 57%").
    QVariantList rows() const;
    QString recommendation() const;
    QString accessibleDescription() const;
    bool isIPad() const { return m_isIPad; }
    bool isDismissing() const { return m_dismissing; }

    // Lays the panel over all of `rootView` and fades it in. The panel then
    // owns itself until "Got it!" has removed it, or until rootView goes.
    void showOver(QQuickItem* rootView);
    QQuickItem* panelItem() const { return m_panel; }

    // "Got it!": starts the fade-out; the panel's view reports its end.
    Q_INVOKABLE void dismissTapped();
    Q_INVOKABLE void fadeOutFinished();

Q_SIGNALS:
    void dismissingChanged();

private:
    QString optionTitle(qint64 index) const;

    Question m_question;
    QList<ExpertSuggestion> m_suggestions;
    std::function<void()> m_onDismiss;
    bool m_isIPad;
    QPointer<QQuickItem> m_panel;
    bool m_dismissing = false;
    bool m_removed = false;
};
