#pragma once

#include "AppConstants.h"
#include "AudioPlayer.h"
#include "CategoryProgress.h"
#include "DisplayAds.h"
#include "InfoAlertView.h"
#include "Lifeline.h"
#include "LifelineButtonState.h"
#include "QuestionView.h"
#include "QuestionViewDelegate.h"
#include "QuizMode.h"
#include "ViewController.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>


// The play screen: one round of one category in one mode. It shows the
// questions one at a time on the question card, judges the answers, keeps
// the score, runs the lifelines of Classic play and the countdown of Rapid
// Fire, and ends the round with a message. Question data and stored
// progress belong to the question manager; the screen keeps no copy.
//
// Every decided answer and every finished round goes into the player's
// records. A review round plays the category's questions last answered
// wrong, in bank order: a wrong one comes again after the others, a right
// one leaves the list; the round ends when none is left.
class QuestionsViewController : public ViewController, public QuestionViewDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QuestionView* questionView READ questionView CONSTANT)
    Q_PROPERTY(QString scoreText READ scoreText NOTIFY scoreChanged)
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY categoryTextChanged)
    Q_PROPERTY(QString questionCountText READ questionCountText NOTIFY questionCountTextChanged)
    // The category and the count as a screen reader says them:
    // "Category: Science", "Question 5 of 25".
    Q_PROPERTY(QString categoryAccessibleName READ categoryAccessibleName NOTIFY categoryTextChanged)
    Q_PROPERTY(QString questionCountAccessibleName READ questionCountAccessibleName NOTIFY questionCountTextChanged)
    Q_PROPERTY(QStringList gradientColorNames READ gradientColorNames NOTIFY backgroundChanged)
    Q_PROPERTY(bool timerVisible READ isTimerVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool scoreBelowTimer READ isScoreBelowTimer NOTIFY layoutChanged)
    Q_PROPERTY(bool lifelinesHidden READ areLifelinesHidden NOTIFY layoutChanged)
    Q_PROPERTY(bool lifelinesFaded READ areLifelinesFaded NOTIFY layoutChanged)
    Q_PROPERTY(bool nextButtonHidden READ isNextButtonHidden NOTIFY layoutChanged)
    // False while the card has no question to show (a Classic round with
    // none left): the card is hidden then.
    Q_PROPERTY(bool questionShown READ isQuestionShown NOTIFY layoutChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timerChanged)
    Q_PROPERTY(bool timerTextRed READ isTimerTextRed NOTIFY timerChanged)
    Q_PROPERTY(bool timerStarted READ isTimerStarted NOTIFY timerChanged)
    // The countdown as a screen reader reads it ("42 seconds left"), and what
    // it announces: "10 seconds left" at ten seconds and "5 seconds left" …
    // "1 second left" in the last five; empty in between.
    Q_PROPERTY(QString timerAccessibleName READ timerAccessibleName NOTIFY timerChanged)
    Q_PROPERTY(QString timerAnnouncement READ timerAnnouncement NOTIFY timerChanged)
    Q_PROPERTY(LifelineButtonState* fiftyFiftyButton READ fiftyFiftyButton CONSTANT)
    Q_PROPERTY(LifelineButtonState* doubleDipButton READ doubleDipButton CONSTANT)
    Q_PROPERTY(LifelineButtonState* expertOpinionButton READ expertOpinionButton CONSTANT)
    Q_PROPERTY(BannerView* bannerView READ bannerView CONSTANT)

public:
    explicit QuestionsViewController(QObject* parent = nullptr);

    static constexpr int roundSeconds = 60;

    // Opens the sound output and decodes the screen's sound effects in the
    // background, so that the first round starts without waiting for them.
    static void preloadSounds();
    static constexpr qint64 pointsPerCorrectAnswer = 10;
    // How long a wrong Survival answer stays marked before Game Over opens.
    static constexpr int gameOverDelayMs = 1500;

    // Set the mode first: the category setter hands it to the question manager.
    QuizMode quizMode() const { return m_quizMode; }
    void setQuizMode(QuizMode mode);
    const std::optional<QString>& selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const std::optional<QString>& category);

    qint64 score() const { return m_score; }
    QuestionView* questionView() const { return m_questionView; }
    bool isDoubleDipActive() const { return m_isDoubleDipActive; }
    const std::optional<qint64>& firstAttemptIndex() const { return m_firstAttemptIndex; }
    const std::optional<Lifeline>& activeLifeline() const { return m_activeLifeline; }
    const AppConstants& appConstant() const { return m_appConstant; }
    int remainingTime() const { return m_remainingTime; }
    bool isTimerRunning() const { return m_timer && m_timer->isActive(); }
    // A wrong Survival answer is on view and Game Over is about to open.
    bool isGameOverPending() const { return m_gameOverDelay->isActive(); }

    QString scoreText() const;
    QString categoryText() const { return m_categoryText; }
    QString questionCountText() const { return m_questionCountText; }
    QString categoryAccessibleName() const;
    QString questionCountAccessibleName() const { return m_questionCountAccessibleName; }
    QStringList gradientColorNames() const { return m_gradientColorNames; }
    bool isTimerVisible() const { return m_timerVisible; }
    bool isScoreBelowTimer() const { return m_scoreBelowTimer; }
    bool areLifelinesHidden() const { return m_lifelinesHidden; }
    bool areLifelinesFaded() const { return m_lifelinesFaded; }
    bool isNextButtonHidden() const { return m_nextButtonHidden; }
    bool isQuestionShown() const { return m_questionShown; }
    QString timerText() const { return QString::number(m_remainingTime); }
    bool isTimerTextRed() const { return m_timerTextRed; }
    bool isTimerStarted() const { return m_timerStarted; }
    QString timerAccessibleName() const;
    QString timerAnnouncement() const;
    LifelineButtonState* fiftyFiftyButton() const { return m_fiftyFiftyButton; }
    LifelineButtonState* doubleDipButton() const { return m_doubleDipButton; }
    LifelineButtonState* expertOpinionButton() const { return m_expertOpinionButton; }
    BannerView* bannerView() const;

    // The two colours of a category's background, as theme colour names
    // (upper left, lower right); an unknown category gets two greys.
    static QStringList gradientColors(const QString& category);
    void applyCategoryBackground(const QString& category);

    // The question loop.
    void setupForQuizMode();
    void loadNextQuestion();
    void didSelectOption(int index) override;
    void handleCorrectAnswer(qint64 index);
    void handleWrongAnswer(qint64 index, qint64 correctIndex);
    void setNextButtonHidden(bool hidden);

    // Controls.
    Q_INVOKABLE void nextButtonTapped();
    Q_INVOKABLE void closeButtonTapped();

    // The Rapid Fire countdown. A tick is what the one-second timer runs.
    void startTimer();
    void countdownTick();
    void updateTimerLabel();
    void pulseTimer();

    // Lifelines. The view runs a button's press and release animations and
    // calls lifelineButtonTouchUp once the release animation has ended.
    Q_INVOKABLE void lifelineButtonTouchUp(int lifeline);
    void fiftyFiftyTapped();
    void doubleDipTapped();
    void expertOpinionTapped();
    void resetLifelines();
    void updateLifelineButtonAppearance(LifelineButtonState* button, bool enabled);
    qint64 remainingCount(const QObject* button) const;
    void showExpertAnalysis(const Question& question);

    // End of the round.
    void endRound();
    void restartCategory();
    void recordCompletedCategory();
    void showInfoAlert(InfoAlertView* alert);
    // The message shown over the screen now, if any (the topmost).
    InfoAlertView* infoAlert() const { return m_infoAlert; }

    // Points earned on this screen in this round (what the records keep as
    // the round's score).
    qint64 roundScore() const;
    // The questions a review round still has to see, next first.
    const QList<Question>& reviewQueue() const { return m_reviewQueue; }
    // The category's questions whose last answer was wrong, in bank order.
    static QList<Question> reviewQuestions(const QString& category);

    static QString completedCategoriesKey() { return QStringLiteral("CompletedCategoriesCount"); }

Q_SIGNALS:
    void scoreChanged();
    void categoryTextChanged();
    void questionCountTextChanged();
    void backgroundChanged();
    void layoutChanged();
    void timerChanged();
    // The countdown box pulses once (red, larger, then back).
    void timerPulsed();
    // The content scrolls back to its top.
    void scrolledToTop();

protected:
    QUrl viewSource() const override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    struct Sounds
    {
        std::unique_ptr<AudioPlayer> correct;
        std::unique_ptr<AudioPlayer> wrong;
        std::unique_ptr<AudioPlayer> categoryCompleted;
        std::unique_ptr<AudioPlayer> timerLessTime;
        std::unique_ptr<AudioPlayer> hintTaken;
    };

    void initializeLifelineCounts();
    void setupSounds();
    void setScore(qint64 score);
    void stopTimer();
    void showNextButton();
    void setLayout(bool timerVisible, bool scoreBelowTimer, bool lifelinesHidden);
    void handleDoubleDipAnswer(int index, const Question& question);
    void spendLifeline(Lifeline lifeline);
    void presentRoundMessage(const QString& title, const QString& message,
                             const QString& primary, const QString& secondary,
                             std::function<void()> onPrimary, std::function<void()> onSecondary);
    void leaveAfterRound();
    void showSurvivalOrRapidFireGameOver();
    // The question on the card: the head of the review list in a review
    // round, else the question manager's.
    std::optional<Question> currentQuestion();
    void rememberAnswer(const Question& question, bool right);
    // Records the round once; true when its score is a new best.
    bool finishRound();
    // `message`, with "New best: N!" on a line of its own when `newBest`.
    QString withNewBest(const QString& message, bool newBest) const;
    void finishReview();
    LifelineButtonState* buttonFor(Lifeline lifeline) const;
    qint64 storedCount(Lifeline lifeline) const;
    qint64 currentQuestionNumber() const;
    const CategoryProgress* selectedRecord() const;
    static void play(const std::unique_ptr<AudioPlayer>& player);
    static void stop(const std::unique_ptr<AudioPlayer>& player);

    std::optional<QString> m_selectedCategory;
    qint64 m_score = 0;
    QuestionView* m_questionView; // a child, so the view that shows it goes first
    bool m_isDoubleDipActive = false;
    std::optional<qint64> m_firstAttemptIndex;
    std::optional<Lifeline> m_activeLifeline;
    AppConstants m_appConstant;
    bool m_isIPad;
    QTimer* m_gameOverDelay; // a child: it goes with the screen
    QuizMode m_quizMode = QuizMode::normal;
    QPointer<QTimer> m_timer;
    int m_remainingTime = roundSeconds;
    qint64 m_answeredInRound = 0; // questions decided on this screen
    qint64 m_rightInRound = 0;    // of those, answered right
    bool m_roundRecorded = false;
    QList<Question> m_reviewQueue;
    qint64 m_reviewTotal = 0; // questions waiting when the review round began
    bool m_lastAnswerRight = false;
    Sounds m_sounds;

    LifelineButtonState* m_fiftyFiftyButton;
    LifelineButtonState* m_doubleDipButton;
    LifelineButtonState* m_expertOpinionButton;

    QString m_categoryText;
    QString m_questionCountText;
    QString m_questionCountAccessibleName;
    QStringList m_gradientColorNames;
    bool m_timerVisible = false;
    bool m_scoreBelowTimer = false;
    bool m_lifelinesHidden = false;
    bool m_lifelinesFaded = false;
    bool m_questionShown = false;
    bool m_nextButtonHidden = true;
    bool m_timerTextRed = false;
    bool m_timerStarted = false;
    QPointer<InfoAlertView> m_infoAlert;
};
