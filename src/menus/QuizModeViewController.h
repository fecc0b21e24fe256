#pragma once

#include "AppConstants.h"
#include "QuizMode.h"
#include "ViewController.h"

#include <QVariantList>

// Picks how to play one category: Classic, Survival, Rapid Fire, or a review
// of the questions last answered wrong (disabled while there are none). A
// banner of its own, requested when the screen is made, sits at the bottom.
class QuizModeViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString category READ category CONSTANT)
    // The category's name as its card on the menu titles it.
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The review row as it stands now: a round played from the picker
    // changes how many mistakes wait. Its tag is `reviewTag`.
    Q_PROPERTY(QVariantMap reviewRow READ reviewRow NOTIFY reviewRowChanged)
    Q_PROPERTY(int reviewTag READ reviewTag CONSTANT)

public:
    explicit QuizModeViewController(const QString& category, QObject* parent = nullptr);

    QString category() const { return m_category; }
    QString categoryTitle() const;
    const QList<QuizMode>& modes() const { return m_modes; }
    // This screen's own advertising owners; only the banner is used here.
    const AppConstants& appConstant() const { return m_appConstant; }
    QVariantList rows() const;

    // The row of one mode: title, description, icon, colour, tag, and
    // whether it can be chosen (the review row only with mistakes waiting).
    QVariantMap createModeButton(QuizMode mode) const;
    // The questions of this category waiting for review (those the bank has).
    qint64 reviewCount() const;
    QVariantMap reviewRow() const { return createModeButton(QuizMode::review); }
    int reviewTag() const { return static_cast<int>(m_modes.indexOf(QuizMode::review)); }

    Q_INVOKABLE void modeSelected(int tag);
    Q_INVOKABLE void closeButtonTapped();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openStatistics();
    // A party on this computer, players joining from their phones.
    Q_INVOKABLE void hostParty();

Q_SIGNALS:
    // A mode was chosen for this screen's category.
    void modeChosen(QuizMode mode);
    void reviewRowChanged();
    // The rows' texts are in another language.
    void rowsChanged();

protected:
    QUrl viewSource() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void retranslate() override;

private:
    // Shows the review row anew where its count has changed.
    void refreshReviewRow();

    QString m_category;
    QList<QuizMode> m_modes;
    AppConstants m_appConstant;
    qint64 m_shownReviewCount = -1; // the count the review row showed last
};
