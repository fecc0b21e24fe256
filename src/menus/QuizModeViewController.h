#pragma once

#include "AppConstants.h"
#include "QuizMode.h"
#include "ViewController.h"

#include <QVariantList>

// Picks how to play one category: Classic, Survival or Rapid Fire. A banner
// of its own, requested when the screen is made, sits at the bottom.
class QuizModeViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString category READ category CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    explicit QuizModeViewController(const QString& category, QObject* parent = nullptr);

    QString category() const { return m_category; }
    const QList<QuizMode>& modes() const { return m_modes; }
    // This screen's own advertising owners; only the banner is used here.
    const AppConstants& appConstant() const { return m_appConstant; }
    QVariantList rows() const;

    // The row of one mode: title, description, icon, colour and tag.
    QVariantMap createModeButton(QuizMode mode) const;

    Q_INVOKABLE void modeSelected(int tag);
    Q_INVOKABLE void closeButtonTapped();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openStatistics();

Q_SIGNALS:
    // A mode was chosen for this screen's category.
    void modeChosen(QuizMode mode);

protected:
    QUrl viewSource() const override;
    void viewDidLoad() override;

private:
    QString m_category;
    QList<QuizMode> m_modes;
    AppConstants m_appConstant;
};
