#include "QuestionsViewController.h"

#include "Bundle.h"
#include "ChartboostManager.h"
#include "DebugLog.h"
#include "Device.h"
#include "ExpertAnalysisView.h"
#include "ExpertSuggestions.h"
#include "InfoAlertView.h"
#include "PlatformServices.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "UserDefaults.h"

#include <QDateTime>

#include <algorithm>

#include <limits>

namespace {
QuestionManager& manager()
{
    return QuestionManager::shared();
}

UserDefaults& store()
{
    return UserDefaults::standard();
}

// "science" shows as "Science", "pop culture" as "Pop Culture".
QString titleCased(const QString& key)
{
    QString title = key.toLower();
    bool wordStart = true;
    for (QChar& c : title) {
        if (wordStart)
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return title;
}

// "1 question", "2 questions", "0 questions".
QString questionsText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}

qint64 plusPoints(qint64 score, qint64 points)
{
    // A stored score near the limit stays at the limit instead of wrapping.
    return score > std::numeric_limits<qint64>::max() - points ? std::numeric_limits<qint64>::max()
                                                               : score + points;
}
} // namespace

QuestionsViewController::QuestionsViewController(QObject* parent)
    : ViewController(parent)
    , m_questionView(new QuestionView(this))
    , m_isIPad(Device::isIPad())
    , m_gameOverDelay(new QTimer(this))
    , m_fiftyFiftyButton(new LifelineButtonState(Lifeline::fiftyFifty,
                                                 QStringLiteral("circle.grid.2x1.fill"),
                                                 QStringLiteral("50:50"), this))
    , m_doubleDipButton(new LifelineButtonState(Lifeline::doubleDip,
                                                QStringLiteral("repeat.circle.fill"),
                                                QStringLiteral("Double\nDip"), this))
    , m_expertOpinionButton(new LifelineButtonState(Lifeline::expertOpinion,
                                                    QStringLiteral("person.circle.fill"),
                                                    QStringLiteral("Expert\nOpinion"), this))
{
    m_questionView->setDelegate(this, this);
    m_gameOverDelay->setSingleShot(true);
    m_gameOverDelay->setInterval(gameOverDelayMs);
    connect(m_gameOverDelay, &QTimer::timeout, this, &QuestionsViewController::endRound);
}

QUrl QuestionsViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Play/QuestionsScreen.qml"));
}

BannerView* QuestionsViewController::bannerView() const
{
    return m_appConstant.bannerAdManager->bannerView();
}

QString QuestionsViewController::categoryAccessibleName() const
{
    const QString category = m_categoryText.trimmed();
    return category.isEmpty() ? QString() : QStringLiteral("Category: ") + category;
}

QString QuestionsViewController::scoreText() const
{
    return QStringLiteral("Score: %1").arg(m_score);
}

void QuestionsViewController::setQuizMode(QuizMode mode)
{
    m_quizMode = mode;
    if (isViewLoaded())
        setupForQuizMode();
}

void QuestionsViewController::setSelectedCategory(const std::optional<QString>& category)
{
    m_selectedCategory = category;
    if (!category)
        return;
    manager().setCategory(*category, m_quizMode);
    applyCategoryBackground(*category); // loads the view: viewDidLoad runs to its end here
    m_categoryText = titleCased(*category) + QStringLiteral("   ");
    Q_EMIT categoryTextChanged();
}

QStringList QuestionsViewController::gradientColors(const QString& category)
{
    static const QMap<QString, QStringList> colours = {
        {QStringLiteral("science"), {QStringLiteral("systemBlue"), QStringLiteral("systemCyan")}},
        {QStringLiteral("history"), {QStringLiteral("systemBrown"), QStringLiteral("systemOrange")}},
        {QStringLiteral("geography"), {QStringLiteral("systemGreen"), QStringLiteral("systemMint")}},
        {QStringLiteral("sports"), {QStringLiteral("systemOrange"), QStringLiteral("systemRed")}},
        {QStringLiteral("music"), {QStringLiteral("systemRed"), QStringLiteral("systemGreen")}},
        {QStringLiteral("entertainment"), {QStringLiteral("systemPink"), QStringLiteral("systemRed")}},
        {QStringLiteral("general"), {QStringLiteral("systemPurple"), QStringLiteral("systemMint")}},
    };
    return colours.value(category.toLower(), {QStringLiteral("systemGray"), QStringLiteral("systemGray2")});
}

void QuestionsViewController::applyCategoryBackground(const QString& category)
{
    loadViewIfNeeded();
    const QStringList names = gradientColors(category);
    if (names == m_gradientColorNames)
        return;
    m_gradientColorNames = names;
    Q_EMIT backgroundChanged();
}

void QuestionsViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    initializeLifelineCounts();
    // The view tree itself is built by the view; what it shows first is set here.
    m_nextButtonHidden = true;
    if (m_selectedCategory)
        applyCategoryBackground(*m_selectedCategory);
    setupSounds();

    if (m_selectedCategory) {
        if (m_quizMode == QuizMode::normal) {
            const auto record = manager().categoryProgress().constFind(*m_selectedCategory);
            setScore(record == manager().categoryProgress().cend() ? 0 : record->score);
        } else {
            manager().startFreshRound(*m_selectedCategory);
        }
        if (m_quizMode == QuizMode::review) {
            m_reviewQueue = reviewQuestions(*m_selectedCategory);
            m_reviewTotal = m_reviewQueue.size();
        }
    }
    for (LifelineButtonState* button : {m_fiftyFiftyButton, m_doubleDipButton, m_expertOpinionButton})
        button->setEnabled(true);

    setupForQuizMode();
    loadNextQuestion();

    if (m_quizMode == QuizMode::review)
        return; // a review round shows no interstitials
    ChartboostManager::shared().cacheInterstitialAd();
    m_appConstant.interstitialAdManager->loadAd();
}

QList<Question> QuestionsViewController::reviewQuestions(const QString& category)
{
    const QList<qint64> missed = PlayerRecords::shared().missedQuestionIds(category); // sorted
    QList<Question> questions;
    if (missed.isEmpty())
        return questions;
    // Ids the bank no longer has are left out: they cannot be played.
    for (const Question& question : manager().questionsInCategory(category)) {
        if (std::binary_search(missed.cbegin(), missed.cend(), question.id))
            questions.append(question);
    }
    return questions;
}

std::optional<Question> QuestionsViewController::currentQuestion()
{
    if (m_quizMode != QuizMode::review)
        return manager().getCurrentQuestion();
    if (m_reviewQueue.isEmpty())
        return std::nullopt;
    return m_reviewQueue.constFirst();
}

qint64 QuestionsViewController::roundScore() const
{
    return m_rightInRound > std::numeric_limits<qint64>::max() / pointsPerCorrectAnswer
               ? std::numeric_limits<qint64>::max()
               : m_rightInRound * pointsPerCorrectAnswer;
}

void QuestionsViewController::rememberAnswer(const Question& question, bool right)
{
    // In the same event-loop turn as the answer's progress: one write takes both.
    m_lastAnswerRight = right;
    if (right)
        ++m_rightInRound;
    if (m_selectedCategory) {
        PlayerRecords::shared().recordAnswer(*m_selectedCategory, m_quizMode, question.id, right,
                                             QDateTime::currentMSecsSinceEpoch());
    }
}

bool QuestionsViewController::finishRound()
{
    if (m_roundRecorded || !m_selectedCategory || m_quizMode == QuizMode::review)
        return false;
    // A Classic visit that answered nothing is no round.
    if (m_quizMode == QuizMode::normal && m_answeredInRound == 0)
        return false;
    m_roundRecorded = true;
    return PlayerRecords::shared().recordRound(*m_selectedCategory, m_quizMode, roundScore());
}

QString QuestionsViewController::withNewBest(const QString& message, bool newBest) const
{
    return newBest ? message + QStringLiteral("\nNew best: %1!").arg(roundScore()) : message;
}

void QuestionsViewController::initializeLifelineCounts()
{
    // Only the first key tells a first start; all three start at five uses.
    if (store().objectForKey(remainingCountKey(Lifeline::fiftyFifty)))
        return;
    for (const Lifeline lifeline : {Lifeline::fiftyFifty, Lifeline::doubleDip, Lifeline::expertOpinion})
        store().setInteger(5, remainingCountKey(lifeline));
}

namespace {
// The play screen's sound effects, as bank resources (name, type).
struct SoundFile
{
    const char* name;
    const char* type;
};
constexpr SoundFile correctSound{"correct_answer", "mp3"};
constexpr SoundFile wrongSound{"wrong_answer", "wav"};
constexpr SoundFile categoryCompletedSound{"category_completed", "wav"};
constexpr SoundFile timerLessTimeSound{"clock_ticking_sound", "mp3"};
constexpr SoundFile hintTakenSound{"hint_taken", "wav"};

std::optional<QUrl> soundUrl(SoundFile file)
{
    return Bundle::main().urlForResource(QString::fromLatin1(file.name), QString::fromLatin1(file.type));
}
} // namespace

void QuestionsViewController::preloadSounds()
{
    QList<QUrl> urls;
    for (const SoundFile file : {correctSound, wrongSound, categoryCompletedSound, timerLessTimeSound,
                                 hintTakenSound}) {
        if (const auto url = soundUrl(file))
            urls.append(*url);
    }
    AudioPlayer::preload(urls);
}

void QuestionsViewController::setupSounds()
{
    const auto make = [](SoundFile file) -> std::unique_ptr<AudioPlayer> {
        const auto url = soundUrl(file);
        if (!url)
            return nullptr;
        auto player = AudioPlayer::create(*url);
        if (player)
            player->prepareToPlay();
        return player;
    };
    m_sounds.correct = make(correctSound);
    m_sounds.wrong = make(wrongSound);
    m_sounds.categoryCompleted = make(categoryCompletedSound);
    m_sounds.timerLessTime = make(timerLessTimeSound);
    m_sounds.hintTaken = make(hintTakenSound);
}

void QuestionsViewController::play(const std::unique_ptr<AudioPlayer>& player)
{
    if (player)
        player->play();
}

void QuestionsViewController::stop(const std::unique_ptr<AudioPlayer>& player)
{
    if (player)
        player->stop();
}

void QuestionsViewController::setScore(qint64 score)
{
    m_score = score;
    Q_EMIT scoreChanged();
}

void QuestionsViewController::setLayout(bool timerVisible, bool scoreBelowTimer, bool lifelinesHidden)
{
    m_timerVisible = timerVisible;
    m_scoreBelowTimer = scoreBelowTimer;
    m_lifelinesHidden = lifelinesHidden;
    Q_EMIT layoutChanged();
}

void QuestionsViewController::setupForQuizMode()
{
    debugLog(QStringLiteral("Current Quiz Mode: ") + quizModeName(m_quizMode));
    stopTimer();
    if (m_quizMode == QuizMode::normal) {
        setLayout(false, false, false);
        return;
    }
    setLayout(m_quizMode == QuizMode::rapidFire, true, true);
    if (m_quizMode == QuizMode::rapidFire)
        startTimer();
}

qint64 QuestionsViewController::currentQuestionNumber() const
{
    return manager().getCurrentQuestionNumber();
}

void QuestionsViewController::loadNextQuestion()
{
    const std::optional<Question> question = currentQuestion();
    if (!question && m_quizMode == QuizMode::review) {
        // Every mistake answered right: neither the card nor Next stays behind the message.
        m_questionShown = false;
        m_nextButtonHidden = true;
        Q_EMIT layoutChanged();
        finishReview();
        return;
    }
    if (!question) {
        // Survival and Rapid Fire keep what the card shows; their rounds end
        // otherwise. A Classic round with no question left shows neither
        // the card nor the lifelines nor Next behind its message.
        if (m_quizMode == QuizMode::normal) {
            m_questionShown = false;
            m_lifelinesHidden = true;
            m_nextButtonHidden = true;
            Q_EMIT layoutChanged();
            endRound();
        }
        return;
    }
    m_questionView->configure(*question);
    m_questionShown = true;
    // The layout is announced once per question: Next hidden, the lifeline
    // bar shown (faded in) in Classic and hidden otherwise.
    m_nextButtonHidden = true;
    m_lifelinesHidden = m_quizMode != QuizMode::normal;

    qint64 number = currentQuestionNumber();
    if (m_quizMode == QuizMode::normal) {
        resetLifelines();
        setNextButtonHidden(true);
        if (number % 10 == 0)
            m_appConstant.presentInterstitial(this);
    } else {
        Q_EMIT layoutChanged();
    }

    const auto& category = manager().currentCategory();
    qint64 total = category ? manager().questionCount(*category) : 0;
    if (m_quizMode == QuizMode::review) {
        // The place among the questions to clear: answered right so far, plus this one.
        total = m_reviewTotal;
        number = m_reviewTotal - m_reviewQueue.size() + 1;
    }
    m_questionCountText = QStringLiteral("%1/%2").arg(number).arg(total);
    m_questionCountAccessibleName = QStringLiteral("Question %1 of %2").arg(number).arg(total);
    Q_EMIT questionCountTextChanged();
    Q_EMIT scrolledToTop();
}

void QuestionsViewController::didSelectOption(int index)
{
    const std::optional<Question> question = currentQuestion();
    if (!question || !m_selectedCategory)
        return;
    const bool correct = index == question->correctAnswerIndex;
    if (m_isDoubleDipActive) {
        handleDoubleDipAnswer(index, *question);
        return;
    }
    ++m_answeredInRound;
    rememberAnswer(*question, correct);
    if (correct) {
        handleCorrectAnswer(index);
    } else {
        handleWrongAnswer(index, question->correctAnswerIndex);
        if (m_quizMode == QuizMode::survival) {
            // The marked answer stays in view a moment before Game Over covers it.
            m_gameOverDelay->start();
            return;
        }
    }
    if (m_quizMode == QuizMode::normal)
        setNextButtonHidden(false);
    else
        showNextButton();
}

void QuestionsViewController::handleDoubleDipAnswer(int index, const Question& question)
{
    // `question` is the one this answer was given to: fetching it again would
    // only repeat the manager's lines in the log.
    const bool correct = index == question.correctAnswerIndex;
    if (!m_firstAttemptIndex) {
        m_firstAttemptIndex = index;
        if (!correct) {
            // The first try was wrong: crossed out, the question stays open.
            play(m_sounds.wrong);
            m_questionView->markWrongAttempt(index);
            return;
        }
        handleCorrectAnswer(index);
    } else if (correct) {
        handleCorrectAnswer(index);
    } else {
        handleWrongAnswer(index, question.correctAnswerIndex);
    }
    ++m_answeredInRound;
    rememberAnswer(question, correct);
    // Next takes the lifeline bar's place, as after any answer; the lifeline
    // stays spent.
    if (m_quizMode == QuizMode::normal)
        setNextButtonHidden(false);
    else
        showNextButton();
    m_isDoubleDipActive = false;
}

void QuestionsViewController::showNextButton()
{
    m_nextButtonHidden = false;
    Q_EMIT layoutChanged();
}

void QuestionsViewController::handleCorrectAnswer(qint64 index)
{
    play(m_sounds.correct);
    setScore(plusPoints(m_score, pointsPerCorrectAnswer));
    m_questionView->showAnswer(index, true);
    if (m_selectedCategory && m_quizMode == QuizMode::normal) {
        manager().updateScore(*m_selectedCategory, pointsPerCorrectAnswer, QuizMode::normal);
        manager().markQuestionAsAttempted(*m_selectedCategory, QuizMode::normal);
    }
}

void QuestionsViewController::handleWrongAnswer(qint64 index, qint64 correctIndex)
{
    play(m_sounds.wrong);
    m_questionView->showAnswer(index, false);
    m_questionView->highlightCorrectAnswer(correctIndex);
}

void QuestionsViewController::setNextButtonHidden(bool hidden)
{
    // The two take turns in one place: lifelines while the question is open,
    // Next once it is answered. The view fades the bar in 0.3 s.
    m_nextButtonHidden = hidden;
    m_lifelinesFaded = !hidden;
    Q_EMIT layoutChanged();
}

const CategoryProgress* QuestionsViewController::selectedRecord() const
{
    if (!m_selectedCategory)
        return nullptr;
    const auto record = manager().categoryProgress().constFind(*m_selectedCategory);
    return record == manager().categoryProgress().cend() ? nullptr : &*record;
}

void QuestionsViewController::nextButtonTapped()
{
    // Next exists only once the question is answered; a stray key press
    // must not skip an open question.
    if (m_nextButtonHidden || m_infoAlert)
        return;
    if (m_quizMode == QuizMode::review) {
        if (m_reviewQueue.isEmpty())
            return;
        const Question answered = m_reviewQueue.takeFirst();
        if (m_lastAnswerRight) {
            // Cleared, with any other question that shares its id.
            m_reviewQueue.removeIf([&](const Question& question) { return question.id == answered.id; });
        } else {
            m_reviewQueue.append(answered); // again after the others
        }
        loadNextQuestion();
        return;
    }
    const CategoryProgress* record = selectedRecord();
    if (!record)
        return;
    const qint64 total = manager().questionCount(*m_selectedCategory);
    if (m_quizMode == QuizMode::normal) {
        if (!manager().isCategoryCompleted(*m_selectedCategory)) {
            manager().moveToNextQuestion(QuizMode::normal);
            loadNextQuestion();
            return;
        }
        play(m_sounds.categoryCompleted);
        finishRound();
        const QPointer<QuestionsViewController> self(this);
        presentRoundMessage(
            QStringLiteral("Category Completed"),
            QStringLiteral("Congratulations!\n\nYou've completed all questions in this category!"),
            QStringLiteral("Ok"), {},
            [self] {
                if (!self)
                    return;
                self->recordCompletedCategory();
                self->dismiss(true);
            },
            {});
        return;
    }
    if (record->currentQuestionIndex < total - 1) {
        manager().moveToNextQuestion(m_quizMode);
        loadNextQuestion();
        return;
    }
    // The last question of the category has been answered.
    const QString message =
        m_quizMode == QuizMode::survival
            ? QStringLiteral("You survived %1!\nFinal Score: %2").arg(questionsText(currentQuestionNumber()))
            : QStringLiteral("You answered %1\nFinal Score: %2").arg(questionsText(m_answeredInRound));
    // The countdown stops here, so that its end does not lay a second message over this one.
    stopTimer();
    stop(m_sounds.timerLessTime);
    const bool newBest = finishRound();
    const QPointer<QuestionsViewController> self(this);
    presentRoundMessage(QStringLiteral("🎮 Game Over!"),
                        withNewBest(message.arg(m_score), newBest), QStringLiteral("OK"), {},
                        [self] {
                            if (self)
                                self->leaveAfterRound();
                        },
                        {});
}

void QuestionsViewController::closeButtonTapped()
{
    if (isBeingDismissed() || m_infoAlert)
        return; // a second tap while leaving must not move on a second time
    m_gameOverDelay->stop(); // closed while a wrong Survival answer is on view: no Game Over
    if (m_quizMode != QuizMode::normal) {
        manager().restoreOriginalProgress();
        manager().saveProgress();
    } else if (!m_nextButtonHidden) {
        // The answered question counts; the category resumes after it.
        manager().moveToNextQuestion(QuizMode::normal);
    }
    // Leaving ends a Classic round; a Survival or Rapid Fire round left
    // before its end is abandoned and not counted.
    if (m_quizMode == QuizMode::normal)
        finishRound();
    dismiss(true);
}

void QuestionsViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    stop(m_sounds.timerLessTime);
    if (m_quizMode != QuizMode::review)
        m_appConstant.presentInterstitial(this);
}

void QuestionsViewController::startTimer()
{
    m_remainingTime = roundSeconds;
    updateTimerLabel();
    updateTimerLabel();
    m_timerVisible = true;
    m_timerStarted = true;
    Q_EMIT layoutChanged();
    Q_EMIT timerChanged();
    // A child of the screen: it goes with the screen, so no tick outlives it.
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &QuestionsViewController::countdownTick);
    m_timer->start();
}

void QuestionsViewController::stopTimer()
{
    if (m_timer) {
        m_timer->stop();
        m_timer->deleteLater();
    }
    m_timer = nullptr;
}

void QuestionsViewController::countdownTick()
{
    --m_remainingTime;
    updateTimerLabel();
    if (m_remainingTime <= 10)
        pulseTimer();
    if (m_remainingTime <= 0) {
        stopTimer();
        endRound();
        stop(m_sounds.timerLessTime);
    }
}

void QuestionsViewController::updateTimerLabel()
{
    if (m_remainingTime <= 8)
        play(m_sounds.timerLessTime);
    if (m_remainingTime >= 11)
        stop(m_sounds.timerLessTime);
    m_timerTextRed = m_remainingTime < 11;
    Q_EMIT timerChanged();
}

QString QuestionsViewController::timerAccessibleName() const
{
    return m_remainingTime == 1 ? QStringLiteral("1 second left")
                                : QStringLiteral("%1 seconds left").arg(m_remainingTime);
}

QString QuestionsViewController::timerAnnouncement() const
{
    if (!m_timerStarted || !(m_remainingTime == 10 || (m_remainingTime >= 1 && m_remainingTime <= 5)))
        return {};
    return timerAccessibleName();
}

void QuestionsViewController::pulseTimer()
{
    Q_EMIT timerPulsed();
}

// --- Lifelines ---------------------------------------------------------------

LifelineButtonState* QuestionsViewController::buttonFor(Lifeline lifeline) const
{
    switch (lifeline) {
    case Lifeline::fiftyFifty:
        return m_fiftyFiftyButton;
    case Lifeline::doubleDip:
        return m_doubleDipButton;
    case Lifeline::expertOpinion:
        break;
    }
    return m_expertOpinionButton;
}

qint64 QuestionsViewController::storedCount(Lifeline lifeline) const
{
    return store().integerForKey(remainingCountKey(lifeline));
}

qint64 QuestionsViewController::remainingCount(const QObject* button) const
{
    for (const Lifeline lifeline : {Lifeline::fiftyFifty, Lifeline::doubleDip, Lifeline::expertOpinion})
        if (button == buttonFor(lifeline))
            return storedCount(lifeline);
    return 0;
}

void QuestionsViewController::updateLifelineButtonAppearance(LifelineButtonState* button, bool enabled)
{
    button->setAppearance(enabled, remainingCount(button));
}

void QuestionsViewController::resetLifelines()
{
    m_activeLifeline.reset();
    m_isDoubleDipActive = false;
    m_firstAttemptIndex.reset();
    for (const Lifeline lifeline : {Lifeline::fiftyFifty, Lifeline::doubleDip, Lifeline::expertOpinion}) {
        const bool usable = storedCount(lifeline) > 0;
        buttonFor(lifeline)->setSpentOnThisQuestion(false);
        updateLifelineButtonAppearance(buttonFor(lifeline), usable);
        buttonFor(lifeline)->setEnabled(usable);
    }
}

void QuestionsViewController::lifelineButtonTouchUp(int lifeline)
{
    play(m_sounds.hintTaken);
    switch (static_cast<Lifeline>(lifeline)) {
    case Lifeline::fiftyFifty:
        fiftyFiftyTapped();
        break;
    case Lifeline::doubleDip:
        doubleDipTapped();
        break;
    case Lifeline::expertOpinion:
        expertOpinionTapped();
        break;
    }
}

void QuestionsViewController::spendLifeline(Lifeline lifeline)
{
    store().setInteger(storedCount(lifeline) - 1, remainingCountKey(lifeline));
    const bool left = storedCount(lifeline) > 0;
    updateLifelineButtonAppearance(buttonFor(lifeline), left);
    buttonFor(lifeline)->setEnabled(left);

    // The spent lifeline keeps its bright look with its new count; the
    // others turn grey until the next question.
    m_activeLifeline = lifeline;
    for (const Lifeline each : {Lifeline::fiftyFifty, Lifeline::doubleDip, Lifeline::expertOpinion}) {
        buttonFor(each)->setSpentOnThisQuestion(each == lifeline);
        updateLifelineButtonAppearance(buttonFor(each), each == lifeline);
        buttonFor(each)->setEnabled(each == lifeline);
    }
}

void QuestionsViewController::fiftyFiftyTapped()
{
    if (m_activeLifeline || storedCount(Lifeline::fiftyFifty) < 1)
        return;
    spendLifeline(Lifeline::fiftyFifty);
    if (const std::optional<Question> question = manager().getCurrentQuestion())
        m_questionView->disableWrongOptions(question->correctAnswerIndex, question->options.size());
}

void QuestionsViewController::doubleDipTapped()
{
    if (m_activeLifeline || storedCount(Lifeline::doubleDip) < 1)
        return;
    spendLifeline(Lifeline::doubleDip);
    m_isDoubleDipActive = true;
    m_firstAttemptIndex.reset();
    showInfoAlert(new InfoAlertView(
        QStringLiteral("🎯 Double Dip Activated!"),
        QStringLiteral("You can now make two attempts at answering this question. If either "
                       "attempt is correct, you'll score points!\n\nRemaining: %1")
            .arg(storedCount(Lifeline::doubleDip)),
        QStringLiteral("Got it!")));
}

void QuestionsViewController::expertOpinionTapped()
{
    if (m_activeLifeline || storedCount(Lifeline::expertOpinion) < 1)
        return;
    const std::optional<Question> question = manager().getCurrentQuestion();
    if (!question)
        return;
    spendLifeline(Lifeline::expertOpinion);
    showExpertAnalysis(*question);
}

void QuestionsViewController::showExpertAnalysis(const Question& question)
{
    const QPointer<QuestionsViewController> self(this);
    auto* panel = new ExpertAnalysisView(
        question, generateExpertSuggestions(question.correctAnswerIndex, question.options.size()),
        [self] {
            // Closing the panel frees the lifelines for the same question.
            if (self)
                self->resetLifelines();
        });
    panel->showOver(view());
}

// --- End of the round -------------------------------------------------------

void QuestionsViewController::showInfoAlert(InfoAlertView* alert)
{
    m_infoAlert = alert;
    alert->showOver(view());
}

void QuestionsViewController::presentRoundMessage(const QString& title, const QString& message,
                                                  const QString& primary, const QString& secondary,
                                                  std::function<void()> onPrimary,
                                                  std::function<void()> onSecondary)
{
    showInfoAlert(new InfoAlertView(title, message, primary, secondary, std::move(onPrimary),
                                    std::move(onSecondary)));
}

void QuestionsViewController::endRound()
{
    if (m_quizMode == QuizMode::review)
        return; // a review round ends in finishReview
    stopTimer();
    const bool noQuestion = !manager().getCurrentQuestion();
    const QPointer<QuestionsViewController> self(this);
    if (m_quizMode == QuizMode::normal) {
        if (!noQuestion)
            return;
        finishRound();
        presentRoundMessage(
            QStringLiteral("🎮 No More Questions Left!"),
            QStringLiteral("Final Score: %1\n\nWould you like to play again?").arg(m_score),
            QStringLiteral("Play Again"), QStringLiteral("Cancel"),
            [self] {
                if (self)
                    self->restartCategory();
            },
            [self] {
                if (self)
                    self->dismiss(true);
            });
    } else {
        const QString title = QStringLiteral("🎮 ")
                              + (noQuestion ? QStringLiteral("No More Questions Left!")
                                            : QStringLiteral("Game Over!"));
        // Survival counts the question reached; Rapid Fire the questions
        // answered, so an open question the clock cut short does not count.
        const QString message =
            m_quizMode == QuizMode::survival
                ? QStringLiteral("Nice try!\nYou survived %1!\nFinal Score: %2")
                      .arg(questionsText(currentQuestionNumber()))
                : QStringLiteral("Nice try!\nYou answered %1\nFinal Score: %2")
                      .arg(questionsText(m_answeredInRound));
        const bool newBest = finishRound();
        presentRoundMessage(title, withNewBest(message.arg(m_score), newBest),
                            QStringLiteral("OK"), {},
                            [self] {
                                if (self)
                                    self->leaveAfterRound();
                            },
                            {});
    }
    m_appConstant.presentInterstitial(this);
}

void QuestionsViewController::leaveAfterRound()
{
    // A Survival or Rapid Fire round leaves no trace in the stored progress.
    manager().restoreOriginalProgress();
    manager().saveProgress();
    recordCompletedCategory();
    dismiss(true);
}

void QuestionsViewController::recordCompletedCategory()
{
    const qint64 completed = store().integerForKey(completedCategoriesKey());
    store().setInteger(completed + 1, completedCategoriesKey());
    if (completed != 2 || !window())
        return;
    debugLog(QStringLiteral("Would show rating prompt here - Completed count: %1").arg(completed + 1));
    PlatformServices::shared().storeReview->requestReview();
}

void QuestionsViewController::finishReview()
{
    const QPointer<QuestionsViewController> self(this);
    presentRoundMessage(QStringLiteral("✅ All Mistakes Cleared!"),
                        QStringLiteral("Every question you missed in this category has been answered right."),
                        QStringLiteral("OK"), {},
                        [self] {
                            if (!self)
                                return;
                            manager().restoreOriginalProgress();
                            self->dismiss(true);
                        },
                        {});
}

void QuestionsViewController::restartCategory()
{
    // Play Again begins a new round.
    m_answeredInRound = 0;
    m_rightInRound = 0;
    m_roundRecorded = false;
    setScore(0);
    if (m_selectedCategory)
        manager().resetProgress(*m_selectedCategory);
    loadNextQuestion();
}
