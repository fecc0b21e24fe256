/*
 * Runs one round's screen, from its making to its closing. A category, today's Daily Challenge or
 * a Play Together game supplies a mode, a question source and its records (none for Play
 * Together), and beginRound turns these into a Round, connects its signals and then loads the
 * view, whose viewDidLoad starts it. From there control goes in a circle: taps and timer ticks are
 * passed to the Round, and its signals come back to change the card, the lifeline bar, the
 * countdown, the sounds and the messages. The screen keeps the displayed texts together with the
 * keys and numbers behind them, so that a language change can build them again. A round has to
 * exist before the view loads, and its signals have to be connected before it starts.
 */
#include "QuestionsViewController.h"

#include "AlertController.h"
#include "ChartboostManager.h"
#include "DailyChallenge.h"
#include "DailyChallengeMode.h"
#include "DailyRecords.h"
#include "TogetherRecords.h"
#include "DebugLog.h"
#include "ExpertAnalysisView.h"
#include "InfoAlertView.h"
#include "Language.h"
#include "PlatformServices.h"
#include "PlayerRecords.h"
#include "Preferences.h"
#include "QuestionManager.h"
#include "RandomSource.h"
#include "ReviewQueue.h"
#include "RoundMessages.h"
#include "RoundModes.h"
#include "UserDefaults.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

#include <algorithm>

namespace {
QuestionManager& manager()
{
    return QuestionManager::shared();
}

// The name of the shipped categories in the player's language.
const char* const categoryNames[][2] = {
    {"science", QT_TRANSLATE_NOOP("QuestionsViewController", "Science")},
    {"history", QT_TRANSLATE_NOOP("QuestionsViewController", "History")},
    {"geography", QT_TRANSLATE_NOOP("QuestionsViewController", "Geography")},
    {"sports", QT_TRANSLATE_NOOP("QuestionsViewController", "Sports")},
    {"music", QT_TRANSLATE_NOOP("QuestionsViewController", "Music")},
    {"entertainment", QT_TRANSLATE_NOOP("QuestionsViewController", "Entertainment")},
    {"general", QT_TRANSLATE_NOOP("QuestionsViewController", "General")},
    {"literature", QT_TRANSLATE_NOOP("QuestionsViewController", "Literature")},
};

// "science" shows as "Science", "pop culture" as "Pop Culture".
QString titleCased(const QString& key)
{
    // Lower-casing comes first, so that "POP culture" also ends as "Pop Culture".
    QString title = key.toLower();
    bool wordStart = true;
    for (QChar& c : title) {
        if (wordStart)
            c = c.toUpper();
        // Set after the letter is handled, so a space marks the character behind it. Nothing but
        // white space starts a word: "hip-hop" becomes "Hip-hop".
        wordStart = c.isSpace();
    }
    return title;
}

// A shipped category by its name in the player's language, any other by its key, title-cased.
QString categoryTitle(const QString& key)
{
    // The comparison is exact: a key has to be in lower case to find its translated name. Anything
    // else falls through to the title-cased key, which is not translated.
    for (const auto& [name, title] : categoryNames)
        if (key == QLatin1String(name))
            return QuestionsViewController::tr(title);
    return titleCased(key);
}
} // namespace

QString QuestionsViewController::categoryName(const QString& key)
{
    return categoryTitle(key);
}

QuestionsViewController::QuestionsViewController(QObject* parent)
    : ViewController(parent)
    , m_questionView(new QuestionView(this))
    , m_lifelineBar(new LifelineBar(this))
{
    m_questionView->setDelegate(this, this);
}

QuestionsViewController::~QuestionsViewController() = default;

QUrl QuestionsViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Play/QuestionsScreen.qml"));
}

BannerView* QuestionsViewController::bannerView() const
{
    return m_appConstant.bannerAdManager->bannerView();
}

void QuestionsViewController::preloadSounds()
{
    RoundSounds::preload();
}

std::optional<qint64> QuestionsViewController::firstAttemptIndex() const
{
    return m_round ? m_round->firstAttemptIndex() : std::nullopt;
}

std::optional<Lifeline> QuestionsViewController::activeLifeline() const
{
    return m_round ? m_round->activeLifeline() : std::nullopt;
}

QString QuestionsViewController::categoryAccessibleName() const
{
    // The stored text ends in three spaces of padding, which a screen reader's text must not
    // carry: "Science   " is read as "Category: Science".
    const QString category = m_categoryText.trimmed();
    return category.isEmpty() ? QString() : tr("Category: %1").arg(category);
}

QString QuestionsViewController::scoreText() const
{
    // Play Together: the score of the player whose turn it is.
    if (m_together && m_round) {
        // The name and the score go into one arg call, which fills both places in a single pass,
        // so a player's name that contains "%2" is left as it is. With no round yet, the plain
        // "Score: 0" below is used.
        const int player = m_round->currentPlayer();
        return tr("%1: %2", "a player's name and score")
            .arg(m_together->players.value(player), Language::number(m_round->score(player)));
    }
    return tr("Score: %1").arg(Language::number(score()));
}

void QuestionsViewController::playTogether(const TogetherSetup& setup, const QString& category)
{
    // The first round stays: a later call is ignored. The setup and category are stored as members
    // because Play Again deals a new game from them.
    if (m_round)
        return;
    m_quizMode = QuizMode::together;
    m_together = setup;
    m_togetherCategory = category;
    startTogether();
}

// Serves both the first game and Play Again, and takes what it needs from m_together and
// m_togetherCategory, so both must be set before. An empty category borrows the "daily" background
// colours.
void QuestionsViewController::startTogether()
{
    auto mode = std::make_unique<PassAndPlayMode>(*m_together);
    // The mode has to make its source here, before it is moved into beginRound below.
    std::unique_ptr<QuestionSource> source = mode->makeSource(
        {manager(), PlayerRecords::shared(), m_togetherCategory, {}, &RandomSource::shared()});
    // No records: nothing of the solo records changes.
    beginRound(std::move(mode), std::move(source), nullptr,
               m_togetherCategory.isEmpty() ? QStringLiteral("daily") : m_togetherCategory,
               int(m_together->players.size()));
}

void QuestionsViewController::showHandOver(int player)
{
    // The card and Next are taken away before the hand-over appears, so that the next player
    // doesn't see the last player's question.
    m_questionShown = false;
    m_nextButtonHidden = true;
    Q_EMIT layoutChanged();
    // The game's name, not the coming question's category.
    m_shownCategory.reset();
    m_categoryText = tr("Play Together") + QStringLiteral("   ");
    Q_EMIT categoryTextChanged();
    m_handOverShown = true;
    // The player's number is kept beside the finished title, because retranslate needs it to build
    // the title in another language.
    m_handOverPlayer = player;
    m_handOverTitle = tr("Pass to %1").arg(m_together ? m_together->players.value(player) : QString());
    Q_EMIT handOverChanged();
    // No points have changed, but scoreText names the player whose turn it is, so a change of turn
    // changes the text.
    Q_EMIT scoreChanged();
}

void QuestionsViewController::readyTapped()
{
    // A second tap finds the flag already cleared and does nothing, so one hand-over calls ready()
    // once.
    if (!m_handOverShown || !m_round)
        return;
    m_handOverShown = false;
    Q_EMIT handOverChanged();
    m_round->ready();
}

void QuestionsViewController::showTogetherResults()
{
    QList<qint64> right;
    QList<qint64> points;
    // Both lists are filled in the order of the players, so that one index stands for the same
    // player in all three lists given to the ranking.
    for (int player = 0; player < m_together->players.size(); ++player) {
        right.append(m_round->rightCount(player));
        points.append(m_round->score(player));
    }
    const QList<TogetherStanding> standings = PassAndPlay::ranking(m_together->players, right, points);
    TogetherRecords::Game game;
    game.date = DailyChallenge::today();
    QStringList lines;
    for (const TogetherStanding& standing : standings) {
        // Each standing goes two ways: as data into the stored game, and as a line of text into
        // the message, such as "1. Alice: 4 right, 40 points".
        game.standings.append({standing.name, standing.right, standing.points, standing.place});
        lines.append(tr("%1. %2: %3 right, %4 points")
                         .arg(Language::number(standing.place), standing.name, Language::number(standing.right),
                              Language::number(standing.points)));
    }
    TogetherRecords::shared().addGame(game);
    // The message's buttons may be pressed after this screen is gone; the guarded pointer is null
    // then and the callbacks do nothing.
    const QPointer<QuestionsViewController> self(this);
    showInfoAlert(new InfoAlertView(
        tr("🏆 Results"), lines.join(u'\n'), tr("Play Again"), tr("Close"),
        [self] {
            if (!self)
                return;
            // The same players, new questions.
            self->m_round->deleteLater();
            // deleteLater frees the old round once control is back in the event loop. The pointer
            // is dropped now, so that nothing here reaches the old round in the meantime.
            self->m_round = nullptr;
            self->startTogether();
            // The first game is started by viewDidLoad while the view loads. Here the view is
            // loaded already, so the new round has to be started by hand.
            self->m_round->start();
        },
        [self] {
            if (self)
                self->dismiss(true);
        }));
}

void QuestionsViewController::setQuizMode(QuizMode mode)
{
    // The round is made with the category; a mode set later is only remembered.
    m_quizMode = mode;
}

void QuestionsViewController::setSelectedCategory(const std::optional<QString>& category)
{
    // The category is remembered even when a round exists, but a round is made for the first one
    // alone. An empty optional makes none.
    m_selectedCategory = category;
    if (!category || m_round)
        return;
    std::unique_ptr<RoundMode> mode = RoundModes::create(m_quizMode);
    // The mode and the choices are read at this point; setRoundChoices and setQuizMode have no
    // effect on the round once this line has run.
    std::unique_ptr<QuestionSource> source =
        mode->makeSource({manager(), PlayerRecords::shared(), *category, m_choices, &RandomSource::shared()});
    // Named before the view loads: the round starts there, and its first
    // question is read after the category.
    m_shownCategory = *category;
    m_categoryText = categoryTitle(*category) + QStringLiteral("   ");
    beginRound(std::move(mode), std::move(source),
               std::make_unique<PlayerRoundRecords>(PlayerRecords::shared(), *category, m_quizMode), *category);
    Q_EMIT categoryTextChanged();
}

void QuestionsViewController::playDailyChallenge()
{
    if (m_round)
        return;
    m_quizMode = QuizMode::daily;
    auto mode = std::make_unique<DailyChallengeMode>(DailyRecords::shared(), &DailyChallenge::today);
    std::unique_ptr<QuestionSource> source = mode->makeSource({manager(), PlayerRecords::shared(), QString()});
    // The cast is unchecked: it relies on DailyChallengeMode making a DailyAttemptSource. If that
    // mode ever returns another kind of source, this line has to change with it.
    const auto* attempt = static_cast<const DailyAttemptSource*>(source.get());
    // The attempt's questions are read while this function still owns the source; the source is
    // moved into the round just after.
    auto records = std::make_unique<DailyRoundRecords>(PlayerRecords::shared(), attempt->questions());
    // Each question's category shows as it comes.
    beginRound(std::move(mode), std::move(source), std::move(records), QStringLiteral("daily"));
}

bool QuestionsViewController::copyDailyResult(QDate date)
{
    // An empty text means that the date has no result. The clipboard is left untouched then and
    // the caller gets false.
    const QString text = DailyRecords::shared().shareText(date, DailyChallenge::today());
    if (text.isEmpty())
        return false;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    debugLog(QStringLiteral("Daily Challenge result copied: ") + date.toString(Qt::ISODate));
    return true;
}

void QuestionsViewController::beginRound(std::unique_ptr<RoundMode> mode, std::unique_ptr<QuestionSource> source,
                                         std::unique_ptr<RoundRecords> records, const QString& background, int players)
{
    // The round is handed plain pointers to the records and the lifelines, while this screen owns
    // both. They have to stay in these members for as long as the round uses them. The records
    // pointer is null for Play Together.
    m_records = std::move(records);
    m_lifelines = std::make_unique<StoredLifelines>(UserDefaults::standard());
    RoundServices services;
    services.records = m_records.get();
    services.lifelines = m_lifelines.get();
    services.random = &RandomSource::shared();
    services.now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    services.timeFactor = Preferences(UserDefaults::standard()).timeFactor();
    services.players = players;
    m_round = new Round(std::move(mode), std::move(source), std::move(services), this);
    // Has to come before the next line: loading the view starts the round, and signals sent before
    // the connections exist would be lost, the first question's among them.
    connectRound();
    applyCategoryBackground(background); // loads the view: viewDidLoad runs to its end here
}

void QuestionsViewController::retranslate()
{
    // Texts stored as members were translated when they were set, so they are built again from
    // their keys and numbers. An empty category text means that nothing has been named yet, and it
    // stays empty.
    if (!m_categoryText.isEmpty()) {
        // A category's name, or the game's over a hand-over.
        m_categoryText = (m_shownCategory ? categoryTitle(*m_shownCategory) : tr("Play Together")) + QStringLiteral("   ");
        Q_EMIT categoryTextChanged();
    }
    if (m_handOverShown && m_together) {
        m_handOverTitle = tr("Pass to %1").arg(m_together->players.value(m_handOverPlayer));
        Q_EMIT handOverChanged();
    }
    // A total of zero means that no question has been counted so far, so there is no count to
    // build again.
    if (m_shownTotal > 0)
        showQuestionCount(m_shownPosition, m_shownTotal);
    // The score, the title of Next and the timer's text are computed when they are read, so the
    // signals alone make the view fetch them in the new language.
    Q_EMIT scoreChanged();
    Q_EMIT layoutChanged();
    Q_EMIT timerChanged();
}

void QuestionsViewController::showQuestionCount(qint64 position, qint64 total)
{
    m_shownPosition = position;
    m_shownTotal = total;
    m_questionCountText = tr("%1/%2", "question of all questions")
                              .arg(Language::number(position), Language::number(total));
    m_questionCountAccessibleName = tr("Question %1 of %2").arg(Language::number(position), Language::number(total));
    const QString category = categoryAccessibleName();
    // On a round's first question the whole name reads like "Category: Science. Question 1 of 5:
    // …"; later ones begin at "Question 2 of 5: …". The card must already hold the new question
    // and the category text must be up to date, since both are read here.
    const QString where = m_questionReadsCategory && !category.isEmpty() ? category + QStringLiteral(". ") : QString();
    m_questionAccessibleName = where + m_questionCountAccessibleName + QStringLiteral(": ")
                               + m_questionView->questionText();
    // One signal serves the visible count and both accessible names, so it is sent after all three
    // are set.
    Q_EMIT questionCountTextChanged();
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
        {QStringLiteral("daily"), {QStringLiteral("systemIndigo"), QStringLiteral("systemCyan")}},
    };
    // The key is lower-cased for the lookup, so "Science" and "science" get the same colours.
    return colours.value(category.toLower(), {QStringLiteral("systemGray"), QStringLiteral("systemGray2")});
}

void QuestionsViewController::applyCategoryBackground(const QString& category)
{
    // This comes before the comparison of colours on purpose: for a new round, loading the view is
    // what starts it, whether the colours change or not.
    loadViewIfNeeded();
    const QStringList names = gradientColors(category);
    // viewDidLoad may have set the same colours during the load above. The outer call then finds
    // them equal and sends no second signal.
    if (names == m_gradientColorNames)
        return;
    m_gradientColorNames = names;
    Q_EMIT backgroundChanged();
}

const QList<Question>& QuestionsViewController::reviewQueue() const
{
    // The function returns a reference, so the empty answer needs a list that outlives the call.
    // It is given when there is no round or when the round's source is not a review queue.
    static const QList<Question> none;
    const auto* queue = m_round ? dynamic_cast<const ReviewQueue*>(&m_round->source()) : nullptr;
    return queue ? queue->queue() : none;
}

QList<Question> QuestionsViewController::reviewQuestions(const QString& category)
{
    return ReviewQueue::questionsFor(manager(), category, PlayerRecords::shared().missedQuestionIds(category));
}

// --- The round's events ----------------------------------------------------

void QuestionsViewController::connectRound()
{
    connect(m_round, &Round::scoreChanged, this, &QuestionsViewController::scoreChanged);
    connect(m_round, &Round::clockStarted, this, &QuestionsViewController::startTimer);
    // The timer and the ticking sound run independently of each other, so a stopped clock has to
    // end both.
    connect(m_round, &Round::clockStopped, this, [this] {
        stopTimer();
        m_sounds.stopTicking();
    });
    // The label is brought up to date first, so the box is already red when it pulses. At 10
    // seconds it pulses and is announced, at 7 it just pulses, and at 5 both happen again.
    connect(m_round, &Round::timeChanged, this, [this] {
        updateTimerLabel();
        if (m_round->remainingTime() <= 10)
            Q_EMIT timerPulsed();
        const QString announcement = timerAnnouncement();
        if (!announcement.isEmpty())
            Q_EMIT announced(announcement);
    });
    connect(m_round, &Round::questionShown, this, &QuestionsViewController::showQuestion);
    connect(m_round, &Round::turnWaiting, this, &QuestionsViewController::showHandOver);
    connect(m_round, &Round::questionsRanOut, this, &QuestionsViewController::hideQuestion);
    connect(m_round, &Round::answerJudged, this, &QuestionsViewController::showOutcome);
    connect(m_round, &Round::lifelineSpent, this,
            [this](Lifeline lifeline) { m_lifelineBar->showSpent(*m_round, lifeline); });
    connect(m_round, &Round::lifelinesFreed, this, [this] { m_lifelineBar->showFresh(*m_round); });
    connect(m_round, &Round::optionsEliminated, m_questionView, &QuestionView::eliminateOptions);
    connect(m_round, &Round::optionsEliminated, this, &QuestionsViewController::announceEliminated);
    connect(m_round, &Round::doubleDipStarted, this, &QuestionsViewController::showDoubleDip);
    connect(m_round, &Round::expertConsulted, this, &QuestionsViewController::showExpertAnalysis);
    connect(m_round, &Round::over, this, &QuestionsViewController::showRoundEnd);
}

void QuestionsViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // The view tree itself is built by the view; what it shows first is set here.
    m_nextButtonHidden = true;
    // A Daily Challenge or a Play Together game has no selected category; its colours are set by
    // beginRound's own call once the view has loaded.
    if (m_selectedCategory)
        applyCategoryBackground(*m_selectedCategory);
    m_sounds.setUp();
    m_lifelineBar->enableAll();
    const bool lifelines = m_round && m_round->mode().offersLifelines();
    // Without lifelines the bar is hidden and the score moves below the timer; both follow from
    // the same flag.
    setLayout(m_round && m_round->timeLimitSeconds() > 0, !lifelines, !lifelines);
    // A view loaded without a round stays idle. This is the one place where a screen's first round
    // is started, so the round has to be made before the view loads.
    if (!m_round)
        return;
    // Comes after the layout is set, because the round's signals change that layout: showQuestion
    // and startTimer would otherwise be overwritten by the first values.
    m_round->start();

    if (!m_round->mode().showsInterstitials())
        return;
    ChartboostManager::shared().cacheInterstitialAd();
    m_appConstant.interstitialAdManager->loadAd();
}

void QuestionsViewController::setLayout(bool timerVisible, bool scoreBelowTimer, bool lifelinesHidden)
{
    m_timerVisible = timerVisible;
    m_scoreBelowTimer = scoreBelowTimer;
    m_lifelinesHidden = lifelinesHidden;
    Q_EMIT layoutChanged();
}

void QuestionsViewController::showQuestion(const Question& question, qint64 position, qint64 total)
{
    // The card takes the question first: showQuestionCount below reads the question's text back
    // from it.
    m_questionView->configure(question);
    // Where a round mixes categories, the name changes with the question. It has to be set before
    // showQuestionCount, which may read it aloud.
    if (m_round->mode().mixesCategories()) {
        m_shownCategory = question.category;
        m_categoryText = categoryTitle(question.category) + QStringLiteral("   ");
        Q_EMIT categoryTextChanged();
    }
    m_questionShown = true;
    // The layout is announced once per question: Next hidden, the lifeline
    // bar shown (faded in) where the mode has lifelines and hidden otherwise.
    m_nextButtonHidden = true;
    const bool lifelines = m_round->mode().offersLifelines();
    m_lifelinesHidden = !lifelines;
    if (lifelines) {
        m_lifelineBar->showFresh(*m_round);
        setNextButtonHidden(true);
    } else {
        Q_EMIT layoutChanged();
    }
    // Falls on positions 10, 20, 30 and so on, as that question opens and before it is answered.
    if (m_round->mode().pacesInterstitialsByQuestion() && position % 10 == 0)
        m_appConstant.presentInterstitial(this);

    // Where the player is, once per round: the category before its first question.
    m_questionReadsCategory = !m_firstQuestionShown;
    // The flag, not the position, decides what counts as first: a Daily Challenge resumed at
    // question 3 still reads its category once.
    m_firstQuestionShown = true;
    showQuestionCount(position, total);
    m_answerAccessibleText.clear();
    Q_EMIT answerAccessibleTextChanged();
    Q_EMIT scrolledToTop();
    // Sent last, because the focus moves to the question now and a screen reader must find the new
    // texts in place.
    Q_EMIT questionOpened();
}

void QuestionsViewController::hideQuestion()
{
    // Neither the card nor the lifelines nor Next stay behind the message.
    m_questionShown = false;
    m_lifelinesHidden = true;
    m_nextButtonHidden = true;
    Q_EMIT layoutChanged();
}

void QuestionsViewController::didSelectOption(int index)
{
    // The tap is just passed on. The card is marked when the round answers with answerJudged,
    // which leads to showOutcome.
    if (m_round)
        m_round->answer(m_round->currentPlayer(), index);
}

void QuestionsViewController::showOutcome(const AnswerOutcome& outcome)
{
    switch (outcome.kind) {
    // The question is still open after a missed first try, so this case returns early: Next stays
    // hidden and the accessible answer stays empty.
    case AnswerOutcome::Kind::firstTryMissed:
        m_sounds.playWrong();
        m_questionView->markWrongAttempt(outcome.option);
        Q_EMIT announced(tr("Wrong. One more try."));
        return;
    case AnswerOutcome::Kind::right:
        m_sounds.playCorrect();
        m_questionView->showAnswer(outcome.option, true);
        break;
    case AnswerOutcome::Kind::wrong:
        m_sounds.playWrong();
        m_questionView->showAnswer(outcome.option, false);
        m_questionView->highlightCorrectAnswer(outcome.correctIndex);
        break;
    case AnswerOutcome::Kind::noAnswer:
        m_sounds.playWrong();
        m_questionView->showTimeUp(outcome.correctIndex);
        break;
    }
    const bool right = outcome.kind == AnswerOutcome::Kind::right;
    QString answer = optionText(outcome.correctIndex);
    // back() must not be called on an empty string, so an empty answer gets a null character
    // instead.
    const QChar last = answer.isEmpty() ? QChar() : answer.back();
    // Gives the sentence one closing mark: "Paris" becomes "Paris.", while an answer that already
    // ends in a question mark keeps it. The whole then reads "Wrong, the answer is Paris. Score:
    // 10."
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?'))
        answer += QLatin1Char('.');
    const QString result = (right ? tr("Correct!") : tr("Wrong, the answer is %1").arg(answer))
                           + QStringLiteral(" ") + scoreText() + QStringLiteral(".");
    const QString explanation = m_questionView->explanation().trimmed();
    m_answerAccessibleText = explanation.isEmpty() ? result : result + QStringLiteral(" ") + explanation;
    Q_EMIT answerAccessibleTextChanged();
    // Next (or, after an answer that ended the round, the way to the
    // result) takes the lifeline bar's place where there is one.
    if (m_round->mode().offersLifelines())
        setNextButtonHidden(false);
    else
        showNextButton();
    // The focus moves to Next on this signal, so the button must be visible and the answer's text
    // complete before it is sent.
    Q_EMIT answerShown();
}

QString QuestionsViewController::optionText(qint64 index) const
{
    const std::optional<Question>& question = m_questionView->question();
    // With no question on the card, or an index outside its options, a number stands in for the
    // text. Indexes count from zero, so index 2 is called "option 3".
    if (!question || index < 0 || index >= question->options.size())
        return tr("option %1").arg(Language::number(index + 1));
    return QuestionView::shownText(question->options.at(index), QuestionView::longestOption);
}

void QuestionsViewController::announceEliminated(const QList<qint64>& options)
{
    // A sorted copy makes the options be read in the order they have on the card, whatever order
    // the round removed them in.
    QList<qint64> inOrder = options;
    std::sort(inOrder.begin(), inOrder.end());
    QStringList texts;
    for (const qint64 index : inOrder)
        texts.append(optionText(index));
    if (texts.isEmpty())
        return;
    // One option is named alone, two become "Rome and Oslo", three "Rome, Oslo and Bern".
    const QString removed = texts.size() == 1
        ? texts.first()
        : tr("%1 and %2", "the last two of a list of options")
              .arg(QStringList(texts.mid(0, texts.size() - 1)).join(QStringLiteral(", ")), texts.last());
    Q_EMIT announced(tr("50:50 removed %1.").arg(removed));
}

void QuestionsViewController::setNextButtonHidden(bool hidden)
{
    // The two take turns in one place: lifelines while the question is open,
    // Next once it is answered. The view fades the bar in 0.3 s.
    m_nextButtonHidden = hidden;
    // Faded is separate from hidden: hidden says that the mode has no lifelines, or no question to
    // use them on, while faded follows whether the question is open or answered.
    m_lifelinesFaded = !hidden;
    Q_EMIT layoutChanged();
}

QString QuestionsViewController::nextButtonTitle() const
{
    // The answer that ended the round stays in view, with its explanation,
    // until the player asks for the result.
    return isGameOverPending() ? tr("Show Result") : tr("Next Question");
}

void QuestionsViewController::showNextButton()
{
    // For modes without lifelines: there is no bar to trade places with, so the faded flag is left
    // alone.
    m_nextButtonHidden = false;
    Q_EMIT layoutChanged();
}

void QuestionsViewController::nextButtonTapped()
{
    // Next exists only once the question is answered; a stray key press
    // must not skip an open question.
    if (m_nextButtonHidden || m_infoAlert || !m_round)
        return;
    if (m_round->isEndPending())
        m_round->end();
    else
        m_round->next();
}

void QuestionsViewController::closeButtonTapped()
{
    // A second tap while leaving must not move on a second time; while the
    // question to leave is open, Escape answers it, not this.
    if (isBeingDismissed() || m_infoAlert || presentedViewController())
        return;
    if (m_round && m_round->leavingDiscardsAnswers()) {
        askBeforeLeaving();
        return;
    }
    leaveRound();
}

void QuestionsViewController::askBeforeLeaving()
{
    // The countdown waits while the player decides.
    if (m_timer)
        m_timer->stop();
    // The timer above is stopped but kept, unlike in stopTimer, so that Cancel can start it again.
    // The sound doesn't depend on the timer and has to be stopped as well.
    m_sounds.stopTicking();
    auto* alert = new AlertController(tr("End this round?"), tr("This round's answers and score won't be kept."));
    const QPointer<QuestionsViewController> self(this);
    alert->addAction(tr("Cancel"), AlertController::ActionStyle::cancel, [self] {
        // There is no timer in a round without a countdown, or once the clock has stopped; Cancel
        // then simply closes the question.
        if (self && self->m_timer) {
            // Starting a QTimer begins a whole interval, so the second that was cut short runs
            // again in full.
            self->m_timer->start();
            self->updateTimerLabel(); // the last seconds tick again
        }
    });
    // If the alert is already gone when the action runs, its destroyed signal would never come, so
    // the round is left directly in that case.
    const QPointer<AlertController> asking(alert);
    alert->addAction(tr("End Round"), AlertController::ActionStyle::defaultStyle, [self, asking] {
        if (!self)
            return;
        // The question slides away first; the round closes once it is gone.
        if (asking)
            connect(asking, &QObject::destroyed, self, [self] {
                if (self)
                    self->leaveRound();
            });
        else
            self->leaveRound();
    });
    present(alert, true);
}

void QuestionsViewController::leaveRound()
{
    // Checked again here because the alert's end can lead to this point later, when the screen may
    // already be closing.
    if (isBeingDismissed())
        return;
    // The round is told before the screen goes, while the records and the lifelines it was given
    // still exist.
    if (m_round)
        m_round->leave();
    dismiss(true);
}

void QuestionsViewController::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    m_sounds.stopTicking();
    // A screen without a round counts as one that may show an advertisement; otherwise the mode
    // decides.
    if (!m_round || m_round->mode().showsInterstitials())
        m_appConstant.presentInterstitial(this);
}

// --- The countdown -----------------------------------------------------------

void QuestionsViewController::startTimer()
{
    updateTimerLabel();
    updateTimerLabel();
    m_timerVisible = true;
    // Until this is set timerAnnouncement stays empty, so a round that hasn't started its
    // countdown announces no seconds.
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
        // This can run inside the timer's own timeout, when a tick makes the round stop its clock,
        // so the timer must not be deleted on the spot.
        m_timer->deleteLater();
    }
    // The guarded pointer would clear itself only at the later deletion. Clearing it now keeps
    // Cancel in askBeforeLeaving from starting a stopped timer again.
    m_timer = nullptr;
}

// The screen doesn't count seconds itself: the round does, and its timeChanged signal brings the
// new value back to the label.
void QuestionsViewController::countdownTick()
{
    if (m_round)
        m_round->tick();
}

void QuestionsViewController::updateTimerLabel()
{
    const int left = remainingTime();
    // Ticking is asked for from 8 seconds down and stopped from 11 up. At 9 and 10 the sound is
    // left as it is. The upper bound matters when the time goes back up, as with a fresh
    // countdown.
    if (left <= 8)
        m_sounds.playTicking();
    if (left >= 11)
        m_sounds.stopTicking();
    // Red from 10 seconds down, the same limit at which the box begins to pulse.
    m_timerTextRed = left < 11;
    Q_EMIT timerChanged();
}

QString QuestionsViewController::timerText() const
{
    return Language::number(remainingTime());
}

QString QuestionsViewController::timerAccessibleName() const
{
    const int left = remainingTime();
    // Zero is "Time's up" just where the mode times each question; in other rounds it reads as
    // zero seconds left.
    if (left <= 0 && m_round && m_round->mode().timesEachQuestion())
        return tr("Time's up");
    return tr("%n second(s) left", nullptr, left);
}

QString QuestionsViewController::timerAnnouncement() const
{
    const int left = remainingTime();
    const bool timeUp = left <= 0 && m_round && m_round->mode().timesEachQuestion();
    // Speaks at 10, at 5 to 1, and at zero where each question is timed. At 7, for example, the
    // text is empty and nothing is announced.
    if (!m_timerStarted || !(left == 10 || (left >= 1 && left <= 5) || timeUp))
        return {};
    return timerAccessibleName();
}

// --- Lifelines ---------------------------------------------------------------

void QuestionsViewController::lifelineButtonTouchUp(int lifeline)
{
    m_sounds.playHintTaken();
    // The number comes from the view, so it is checked before the cast. expertOpinion is the upper
    // bound: a lifeline with a higher value would be ignored until this check is changed.
    if (m_round && lifeline >= 0 && lifeline <= static_cast<int>(Lifeline::expertOpinion))
        m_round->useLifeline(static_cast<Lifeline>(lifeline));
}

void QuestionsViewController::showDoubleDip(qint64 remaining)
{
    // The options make room for the first try's marking now, under the
    // message, so that nothing moves between the two tries.
    m_questionView->reserveMarkRoom();
    const RoundMessage text = RoundMessages::doubleDipActivated(remaining);
    showInfoAlert(new InfoAlertView(text.title, text.message, text.primary));
}

void QuestionsViewController::showExpertAnalysis(const Question& question,
                                                 const QList<ExpertSuggestion>& suggestions)
{
    const QPointer<QuestionsViewController> self(this);
    // The panel may outlast the screen or its round, so both are looked up when it is dismissed,
    // not when it opens.
    auto* panel = new ExpertAnalysisView(question, suggestions, [self] {
        if (self && self->m_round)
            self->m_round->expertDismissed();
    });
    panel->showOver(view());
}

// --- The end of the round -----------------------------------------------------

void QuestionsViewController::showInfoAlert(InfoAlertView* alert)
{
    // While this pointer is set, Next and Close do nothing. It becomes null by itself when the
    // alert is deleted, so no other code has to clear it.
    m_infoAlert = alert;
    alert->showOver(view());
}

void QuestionsViewController::showRoundEnd(const RoundEnd& end)
{
    // Next (or the way to the result) does not stay behind the message.
    if (!m_nextButtonHidden) {
        m_nextButtonHidden = true;
        Q_EMIT layoutChanged();
    }
    if (end.kind == RoundEnd::Kind::categoryCompleted)
        m_sounds.playCategoryCompleted();
    m_firstQuestionShown = false; // a round played again says where it is again
    // A finished Play Together game has its own ranking message and buttons, so the messages and
    // the closing steps below are not used for it.
    if (end.kind == RoundEnd::Kind::togetherFinished && m_together) {
        showTogetherResults();
        return;
    }
    const RoundMessage text = RoundMessages::forEnd(end);
    const QPointer<QuestionsViewController> self(this);
    // The end is captured by value: the reference belongs to the signal's call, which is long over
    // when the player taps a button.
    const auto onPrimary = [self, end] {
        if (self)
            self->closeRoundEnd(end, true);
    };
    const auto onSecondary = [self, end] {
        if (self)
            self->closeRoundEnd(end, false);
    };
    showInfoAlert(new InfoAlertView(text.title, text.message, text.primary, text.secondary, onPrimary,
                                    text.secondary.isEmpty() ? std::function<void()>() : onSecondary));
    if (end.endedByRound() && m_round->mode().showsInterstitials())
        m_appConstant.presentInterstitial(this);
}

void QuestionsViewController::closeRoundEnd(const RoundEnd& end, bool primary)
{
    // Playing again keeps the same Round and restarts it, and the screen stays open. Play Together
    // differs: it makes a new Round.
    if (end.offersPlayAgain() && primary) {
        m_round->restart();
        return;
    }
    // Copying doesn't end the function: the round is then finished and the screen closes, just as
    // with the other button.
    if (end.kind == RoundEnd::Kind::dailyFinished && primary)
        copyDailyResult(DailyChallenge::today());
    m_round->finish();
    // Counted before the screen is dismissed, because the rating request needs the screen's
    // window.
    if (end.countsAsCompletion())
        recordCompletedCategory();
    dismiss(true);
}

void QuestionsViewController::recordCompletedCategory()
{
    UserDefaults& store = UserDefaults::standard();
    // This is the count before the present round is added. The value 2 therefore means that the
    // third completion has just been stored, and the rating is asked for at that one, provided the
    // screen is in a window.
    const qint64 completed = store.integerForKey(completedCategoriesKey());
    store.setInteger(completed + 1, completedCategoriesKey());
    if (completed != 2 || !window())
        return;
    debugLog(QStringLiteral("Would show rating prompt here - Completed count: %1").arg(completed + 1));
    PlatformServices::shared().storeReview->requestReview();
}
