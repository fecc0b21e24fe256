#pragma once

#include "AppConstants.h"
#include "QuizMode.h"
#include "RoundChoices.h"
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
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY choicesChanged)
    // The level of Survival and Rapid Fire ("Any", "Easy", "Medium", "Hard":
    // each with whether the category has enough of it) and the order
    // (bank order, or shuffled anew each round).
    Q_PROPERTY(QVariantList levelChoices READ levelChoices NOTIFY choicesChanged)
    Q_PROPERTY(int level READ level NOTIFY choicesChanged)
    Q_PROPERTY(bool shuffled READ isShuffled NOTIFY choicesChanged)
    // The review row as it stands now: a round played from the picker
    // changes how many mistakes wait. Its tag is `reviewTag`.
    Q_PROPERTY(QVariantMap reviewRow READ reviewRow NOTIFY reviewRowChanged)
    Q_PROPERTY(int reviewTag READ reviewTag CONSTANT)
    // Play Together over this category, below the modes.
    Q_PROPERTY(QVariantMap togetherRow READ togetherRow NOTIFY togetherRowChanged)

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
    QVariantMap togetherRow() const;
    // Opens Play Together's set-up for this category.
    Q_INVOKABLE void playTogether();
    // Chooses the level (0 any … 3 hard); one with too few questions is refused.
    Q_INVOKABLE void chooseLevel(int level);
    Q_INVOKABLE void chooseShuffled(bool shuffled);

    const RoundChoices& choices() const { return m_choices; }
    int level() const { return static_cast<int>(m_choices.level); }
    bool isShuffled() const { return m_choices.shuffled; }
    QVariantList levelChoices() const;
    // The category's questions of `level`; -1 while the bank is still read.
    qsizetype questionsOfLevel(RoundChoices::Level level) const;
    // The fewest questions a level needs for any mode that offers levels.
    static qsizetype fewestForAnyMode();
    Q_INVOKABLE void closeButtonTapped();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openStatistics();
    // A party on this computer, players joining from their phones.
    Q_INVOKABLE void hostParty();

Q_SIGNALS:
    // A mode was chosen for this screen's category.
    void modeChosen(QuizMode mode);
    void reviewRowChanged();
    // A level or order was chosen, or the texts are in another language.
    void choicesChanged();
    void togetherRowChanged();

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
    RoundChoices m_choices;
    AppConstants m_appConstant;
    qint64 m_shownReviewCount = -1; // the count the review row showed last
};
