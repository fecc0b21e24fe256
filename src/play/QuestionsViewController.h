#pragma once

#include "AppConstants.h"
#include "DisplayAds.h"
#include "InfoAlertView.h"
#include "Lifeline.h"
#include "LifelineBar.h"
#include "LifelineButtonState.h"
#include "PlayerRoundRecords.h"
#include "QuestionView.h"
#include "QuestionViewDelegate.h"
#include "QuizMode.h"
#include "PassAndPlay.h"
#include "RapidFireMode.h"
#include "Round.h"
#include "RoundSounds.h"
#include "StoredLifelines.h"
#include "ViewController.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>


// The play screen of one round: one category in one mode. It turns the
// player's taps into the round's operations and the round's events into
// what the player sees and hears: the card's marks, the score, the lifeline
// bar, the countdown box, sounds, messages, advertisements and the rating
// prompt at their moments. The rules are the round's and its mode's.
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
    // The question as a screen reader meets it when it opens: "Question 2 of
    // 5: …", after the category on the round's first question.
    Q_PROPERTY(QString questionAccessibleName READ questionAccessibleName NOTIFY questionCountTextChanged)
    // Once the question is answered, what came of it: "Correct! Score: 20.",
    // or "Wrong, the answer is Paris. Score: 10.", then the explanation;
    // empty while the question is open.
    Q_PROPERTY(QString answerAccessibleText READ answerAccessibleText NOTIFY answerAccessibleTextChanged)
    Q_PROPERTY(QStringList gradientColorNames READ gradientColorNames NOTIFY backgroundChanged)
    Q_PROPERTY(bool timerVisible READ isTimerVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool scoreBelowTimer READ isScoreBelowTimer NOTIFY layoutChanged)
    Q_PROPERTY(bool lifelinesHidden READ areLifelinesHidden NOTIFY layoutChanged)
    Q_PROPERTY(bool lifelinesFaded READ areLifelinesFaded NOTIFY layoutChanged)
    Q_PROPERTY(bool nextButtonHidden READ isNextButtonHidden NOTIFY layoutChanged)
    // "Next Question", or "Show Result" once an answer has ended the round.
    Q_PROPERTY(QString nextButtonTitle READ nextButtonTitle NOTIFY layoutChanged)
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
    // Play Together: before each turn the card is hidden behind "Pass to
    // Alice" until Alice is ready.
    Q_PROPERTY(bool handOverShown READ isHandOverShown NOTIFY handOverChanged)
    Q_PROPERTY(QString handOverTitle READ handOverTitle NOTIFY handOverChanged)

public:
    explicit QuestionsViewController(QObject* parent = nullptr);
    ~QuestionsViewController() override;

    static constexpr int roundSeconds = RapidFireMode::roundSeconds;

    // Opens the sound output and decodes the screen's sound effects in the
    // background, so that the first round starts without waiting for them.
    static void preloadSounds();

    // Set the mode first: setting the category starts the round's source.
    QuizMode quizMode() const { return m_quizMode; }
    void setQuizMode(QuizMode mode);
    const std::optional<QString>& selectedCategory() const { return m_selectedCategory; }
    void setSelectedCategory(const std::optional<QString>& category);
    // The level and order of a Survival or Rapid Fire round; set before the category.
    void setRoundChoices(RoundChoices choices) { m_choices = choices; }
    // Makes the round today's Daily Challenge instead: begun, or resumed at
    // the question it was left on.
    void playDailyChallenge();
    // Puts `date`'s Daily Challenge result on the clipboard, as "Copy Result"
    // does; false where that date has none.
    static bool copyDailyResult(QDate date);
    // Makes the round a game of Play Together over `category` (empty: every
    // category), dealt anew.
    void playTogether(const TogetherSetup& setup, const QString& category);
    bool isHandOverShown() const { return m_handOverShown; }
    QString handOverTitle() const { return m_handOverTitle; }
    // The player the device was passed to is ready.
    Q_INVOKABLE void readyTapped();

    // The round on view; none before a category is set.
    Round* round() const { return m_round; }
    qint64 score() const { return m_round ? m_round->score() : 0; }
    QuestionView* questionView() const { return m_questionView; }
    bool isDoubleDipActive() const { return m_round && m_round->isDoubleDipActive(); }
    std::optional<qint64> firstAttemptIndex() const;
    std::optional<Lifeline> activeLifeline() const;
    const AppConstants& appConstant() const { return m_appConstant; }
    int remainingTime() const { return m_round ? m_round->remainingTime() : roundSeconds; }
    bool isTimerRunning() const { return m_timer && m_timer->isActive(); }
    // A wrong Survival answer is on view; Game Over opens when the player asks for the result.
    bool isGameOverPending() const { return m_round && m_round->isEndPending(); }

    QString scoreText() const;
    QString categoryText() const { return m_categoryText; }
    QString questionCountText() const { return m_questionCountText; }
    QString categoryAccessibleName() const;
    QString questionCountAccessibleName() const { return m_questionCountAccessibleName; }
    QString questionAccessibleName() const { return m_questionAccessibleName; }
    QString answerAccessibleText() const { return m_answerAccessibleText; }
    QStringList gradientColorNames() const { return m_gradientColorNames; }
    bool isTimerVisible() const { return m_timerVisible; }
    bool isScoreBelowTimer() const { return m_scoreBelowTimer; }
    bool areLifelinesHidden() const { return m_lifelinesHidden; }
    bool areLifelinesFaded() const { return m_lifelinesFaded; }
    bool isNextButtonHidden() const { return m_nextButtonHidden; }
    QString nextButtonTitle() const;
    bool isQuestionShown() const { return m_questionShown; }
    QString timerText() const;
    bool isTimerTextRed() const { return m_timerTextRed; }
    bool isTimerStarted() const { return m_timerStarted; }
    QString timerAccessibleName() const;
    QString timerAnnouncement() const;
    LifelineButtonState* fiftyFiftyButton() const { return m_lifelineBar->button(Lifeline::fiftyFifty); }
    LifelineButtonState* doubleDipButton() const { return m_lifelineBar->button(Lifeline::doubleDip); }
    LifelineButtonState* expertOpinionButton() const { return m_lifelineBar->button(Lifeline::expertOpinion); }
    BannerView* bannerView() const;

    // The two colours of a category's background, as theme colour names
    // (upper left, lower right); an unknown category gets two greys.
    static QStringList gradientColors(const QString& category);
    // A category by its name in the player's language ("Science", "Wissenschaft").
    static QString categoryName(const QString& key);
    void applyCategoryBackground(const QString& category);

    // What the player does.
    void didSelectOption(int index) override;
    Q_INVOKABLE void nextButtonTapped();
    // Closes the round; a Survival or Rapid Fire round with answers asks
    // first ("End this round?", Cancel preselected), its countdown held
    // meanwhile. Classic closes at once: its progress is kept.
    Q_INVOKABLE void closeButtonTapped();
    // The view runs a lifeline button's press and release animations and
    // calls this once the release animation has ended.
    Q_INVOKABLE void lifelineButtonTouchUp(int lifeline);
    // One second of the Rapid Fire countdown: what the one-second timer runs.
    void countdownTick();

    // The message shown over the screen now, if any (the topmost).
    InfoAlertView* infoAlert() const { return m_infoAlert; }

    // Points earned on this screen in this round (what the records keep as
    // the round's score).
    qint64 roundScore() const { return m_round ? m_round->roundScore() : 0; }
    // The questions a review round still has to see, next first.
    const QList<Question>& reviewQueue() const;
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
    void answerAccessibleTextChanged();
    // A question opened: the keyboard focus goes to it, so that a screen
    // reader reads it.
    void questionOpened();
    // The question was answered: the focus goes to Next (or Show Result),
    // which a screen reader reads with what came of the answer.
    void answerShown();
    // A line for a screen reader to say without moving the focus: what a
    // 50:50 removed, a double dip's miss, the countdown's last seconds.
    void announced(const QString& text);
    void handOverChanged();

protected:
    QUrl viewSource() const override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void retranslate() override;

private:
    void showQuestionCount(qint64 position, qint64 total);
    void beginRound(std::unique_ptr<RoundMode> mode, std::unique_ptr<QuestionSource> source,
                    std::unique_ptr<RoundRecords> records, const QString& background, int players = 1);
    void showHandOver(int player);
    void showTogetherResults();
    void startTogether();
    void connectRound();
    void showQuestion(const Question& question, qint64 position, qint64 total);
    void hideQuestion();
    void showOutcome(const AnswerOutcome& outcome);
    void showDoubleDip(qint64 remaining);
    void showExpertAnalysis(const Question& question, const QList<ExpertSuggestion>& suggestions);
    void announceEliminated(const QList<qint64>& options);
    QString optionText(qint64 index) const;
    void showRoundEnd(const RoundEnd& end);
    void closeRoundEnd(const RoundEnd& end, bool primary);
    void askBeforeLeaving();
    void leaveRound();
    void setLayout(bool timerVisible, bool scoreBelowTimer, bool lifelinesHidden);
    void setNextButtonHidden(bool hidden);
    void showNextButton();
    void startTimer();
    void stopTimer();
    void updateTimerLabel();
    void showInfoAlert(InfoAlertView* alert);
    void recordCompletedCategory();

    std::optional<QString> m_selectedCategory;
    QuizMode m_quizMode = QuizMode::normal;
    RoundChoices m_choices;
    std::optional<TogetherSetup> m_together;
    QString m_togetherCategory;
    bool m_handOverShown = false;
    QString m_handOverTitle;
    int m_handOverPlayer = 0;
    QuestionView* m_questionView; // a child, so the view that shows it goes first
    LifelineBar* m_lifelineBar;
    AppConstants m_appConstant;
    QPointer<QTimer> m_timer;
    RoundSounds m_sounds;
    std::unique_ptr<RoundRecords> m_records;
    std::unique_ptr<StoredLifelines> m_lifelines;
    Round* m_round = nullptr; // a child: it goes with the screen

    QString m_categoryText;
    // The key of the category named in m_categoryText; none: the game's name.
    std::optional<QString> m_shownCategory;
    QString m_questionCountText;
    QString m_questionCountAccessibleName;
    qint64 m_shownPosition = 0; // the question count on view: position of total
    qint64 m_shownTotal = 0;
    QString m_questionAccessibleName;
    QString m_answerAccessibleText;
    bool m_firstQuestionShown = false;
    bool m_questionReadsCategory = false; // the question on view is the round's first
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
