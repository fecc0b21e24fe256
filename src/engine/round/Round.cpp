/*
 * Runs a round as a set of phases: start shows a question, an answer or a timeout decides it, next
 * has the source move on, and finishWith ends the round. Each operation checks the phase first and
 * mostly ignores calls that come at the wrong time. The mode decides the rules, the source
 * supplies the questions, and the signals report what happened. The question is asked of the
 * source again whenever an answer is judged, so m_question serves only as the one last shown.
 */
#include "Round.h"

#include "DebugLog.h"
#include "LifelineInventory.h"
#include "RandomSource.h"
#include "RoundRecords.h"

#include <algorithm>

// The initialisers depend on the members' declaration order: m_scores reads m_services, and
// m_remaining needs both m_mode and m_services to be set.
Round::Round(std::unique_ptr<RoundMode> mode, std::unique_ptr<QuestionSource> source,
             RoundServices services, QObject* parent)
    : QObject(parent)
    , m_mode(std::move(mode))
    , m_source(std::move(source))
    , m_services(std::move(services))
    , m_scores(m_services.players)
    , m_remaining(timeLimitSeconds())
{
}

int Round::timeLimitSeconds() const
{
    // Bounded so that no factor can overflow the count of seconds.
    const int factor = std::clamp(m_services.timeFactor, 1, 100);
    // A limit of 60 with a factor of 2 gives 120 seconds; a negative limit counts as no countdown.
    return std::max(0, m_mode->timeLimitSeconds()) * factor;
}

Round::~Round() = default;

qint64 Round::lifelinesLeft(Lifeline lifeline) const
{
    return m_services.lifelines ? m_services.lifelines->remaining(lifeline) : 0;
}

RoundFacts Round::facts() const
{
    return {m_answered, m_right, m_source->position(), score(), roundScore()};
}

void Round::start()
{
    // No operation returns to the ready phase, so a second start does nothing; playing again goes
    // through restart.
    if (m_phase != Phase::ready)
        return;
    // A player's first round of any kind finds the lifelines full.
    if (m_services.lifelines)
        m_services.lifelines->fillIfNew();
    m_source->begin();
    m_scores.reset(m_source->startingScore());
    Q_EMIT scoreChanged();
    debugLog(QStringLiteral("Current Quiz Mode: ") + m_mode->name());
    // One countdown for the whole round starts here; reveal starts those that belong to a single
    // question.
    if (timeLimitSeconds() > 0 && !m_mode->timesEachQuestion())
        startClock();
    // Must come before showCurrent: if the source is already empty, end may be called from there,
    // and it ignores a round still in the ready phase.
    m_phase = Phase::asking;
    showCurrent();
}

void Round::showCurrent()
{
    const std::optional<Question> question = m_source->current();
    if (!question) {
        switch (m_mode->whenOutOfQuestions()) {
        case RoundMode::OutOfQuestions::carryOn:
            return; // the card stays as it is; the round ends another way
        case RoundMode::OutOfQuestions::endNow:
            Q_EMIT questionsRanOut();
            // Here the mode's endNow still decides whether and how the round finishes, while the
            // case below finishes it without asking.
            end();
            return;
        case RoundMode::OutOfQuestions::end:
            Q_EMIT questionsRanOut();
            finishWith(m_mode->outOfQuestionsEnd(facts()));
            return;
        }
    }
    if (m_mode->handsOverEachTurn()) {
        // Hidden until its player is ready.
        m_phase = Phase::handingOver;
        Q_EMIT turnWaiting(m_source->player());
        return;
    }
    reveal(*question);
}

void Round::ready()
{
    if (m_phase != Phase::handingOver)
        return;
    if (const std::optional<Question> question = m_source->current())
        reveal(*question);
}

void Round::reveal(const Question& question)
{
    m_question = question;
    m_phase = Phase::asking;
    m_eliminated.clear();
    m_answeredBy.clear();
    clearLifelines();
    // Each question's own countdown starts as it is shown.
    if (timeLimitSeconds() > 0 && m_mode->timesEachQuestion())
        startClock();
    Q_EMIT questionShown(question, m_source->position(), m_source->total());
}

void Round::startClock()
{
    m_remaining = timeLimitSeconds();
    m_clockRunning = true;
    Q_EMIT clockStarted();
}

void Round::answer(int player, int option)
{
    // Where every player answers there is no turn to check, so the call is passed on with the
    // mode's usual points.
    if (m_mode->everyPlayerAnswers()) {
        answerFor(player, option, m_mode->pointsForRightAnswer());
        return;
    }
    if (m_phase != Phase::asking || player < 0 || player >= m_scores.players() || player != m_source->player())
        return;
    // Asked again: the source is what the answer is judged against.
    const std::optional<Question> question = m_source->current();
    if (!question)
        return;
    const bool right = option == question->correctAnswerIndex;
    // Only the first try under a double dip enters here. A miss returns with the phase still
    // asking, and because m_firstAttempt is now set, the next try goes straight to decide. A right
    // first try falls through and is decided at once.
    if (m_doubleDipActive && !m_firstAttempt) {
        m_firstAttempt = option;
        if (!right) {
            AnswerOutcome missed;
            missed.kind = AnswerOutcome::Kind::firstTryMissed;
            missed.player = player;
            missed.option = option;
            missed.correctIndex = question->correctAnswerIndex;
            Q_EMIT answerJudged(missed);
            return;
        }
    }
    decide(*question, player, option);
}

void Round::answerFor(int player, int option, qint64 pointsIfRight)
{
    // The phase stays asking after an answer so that the other players can still give theirs;
    // m_answeredBy is what holds each player to one.
    if (!m_mode->everyPlayerAnswers() || m_phase != Phase::asking || player < 0 || player >= m_scores.players()
        || m_answeredBy.contains(player))
        return;
    const std::optional<Question> question = m_source->current();
    if (!question)
        return;
    m_answeredBy.insert(player);
    const bool right = option == question->correctAnswerIndex;
    AnswerOutcome outcome;
    outcome.kind = right ? AnswerOutcome::Kind::right : AnswerOutcome::Kind::wrong;
    outcome.player = player;
    outcome.option = option;
    outcome.correctIndex = question->correctAnswerIndex;
    // Negative points are raised to 0, so a right answer never lowers a score.
    outcome.points = right ? qMax<qint64>(pointsIfRight, 0) : 0;
    if (right) {
        m_scores.earn(player, outcome.points);
        Q_EMIT scoreChanged();
    }
    Q_EMIT answerJudged(outcome);
}

void Round::close()
{
    if (!m_mode->everyPlayerAnswers() || m_phase != Phase::asking || !m_question)
        return;
    // Counts questions, not answers: three players answering the same question add 1.
    ++m_answered;
    // With several answers there is no single verdict, so next reports the question to the source
    // as answered right.
    m_lastRight = true;
    m_phase = Phase::answered;
}

void Round::clearPlayer(int player)
{
    // Forgetting the answer lets this seat answer the open question again. Nothing is signalled if
    // the player had neither answered nor scored.
    if (m_answeredBy.remove(player) || m_scores.total(player) != 0) {
        m_scores.clear(player);
        Q_EMIT scoreChanged();
    }
}

void Round::decide(const Question& question, int player, int option)
{
    const bool right = option == question.correctAnswerIndex;
    AnswerOutcome outcome;
    outcome.kind = right ? AnswerOutcome::Kind::right : AnswerOutcome::Kind::wrong;
    outcome.player = player;
    outcome.option = option;
    outcome.correctIndex = question.correctAnswerIndex;
    outcome.points = right ? m_mode->pointsForRightAnswer() : 0;
    outcome.endsRound = !right && m_mode->endsOnWrongAnswer();

    ++m_answered;
    m_lastRight = right;
    // In the same event-loop turn as the answer's progress: one write takes both.
    if (m_services.records)
        m_services.records->recordAnswer(question.id, right, m_services.now ? m_services.now() : 0);
    if (right) {
        ++m_right;
        // Grown at the first right answer; until then rightCount(player) reads 0 from the empty
        // list.
        if (m_rightByPlayer.size() < m_scores.players())
            m_rightByPlayer.resize(m_scores.players());
        ++m_rightByPlayer[player];
        m_scores.earn(player, outcome.points);
        Q_EMIT scoreChanged();
    }
    m_source->answered(question, right, outcome.points);
    m_phase = Phase::answered;
    if (m_mode->timesEachQuestion())
        stopClock();
    // While this is set next refuses to move on, which leaves the wrong answer on view until end
    // is called.
    m_endPending = outcome.endsRound;
    // The lifeline taken stays spent; a double dip is decided.
    m_doubleDipActive = false;
    // Sent last, so a listener that calls next or end straight away finds the phase and the scores
    // already updated.
    Q_EMIT answerJudged(outcome);
}

void Round::next()
{
    if (m_phase != Phase::answered || m_endPending)
        return;
    switch (m_source->advance(m_lastRight)) {
    case QuestionSource::Advance::nowhere:
        // The phase stays answered, so the question remains decided and next can be called again.
        return;
    case QuestionSource::Advance::atEnd:
        finishWith(m_mode->lastQuestionEnd(facts()));
        return;
    case QuestionSource::Advance::moved:
        showCurrent();
        return;
    }
}

// --- Lifelines ---------------------------------------------------------------

bool Round::canTakeLifeline(Lifeline lifeline) const
{
    // Only for the open question: an answered one is decided.
    return m_phase == Phase::asking && m_mode->offersLifelines() && m_services.lifelines && m_services.random
           && !m_activeLifeline && lifelinesLeft(lifeline) >= 1;
}

// Call only after canTakeLifeline has agreed, as the inventory is not checked for null here. The
// active lifeline then blocks any other until clearLifelines runs.
void Round::spend(Lifeline lifeline)
{
    m_services.lifelines->spend(lifeline);
    m_activeLifeline = lifeline;
    Q_EMIT lifelineSpent(lifeline);
}

void Round::clearLifelines()
{
    m_activeLifeline.reset();
    m_doubleDipActive = false;
    m_firstAttempt.reset();
}

bool Round::useLifeline(Lifeline lifeline)
{
    if (!canTakeLifeline(lifeline))
        return false;
    switch (lifeline) {
    case Lifeline::fiftyFifty: {
        spend(lifeline);
        if (const std::optional<Question> question = m_source->current()) {
            m_eliminated = fiftyFiftyEliminations(*m_services.random, question->correctAnswerIndex,
                                                  question->options.size());
            Q_EMIT optionsEliminated(m_eliminated);
        }
        return true;
    }
    case Lifeline::doubleDip:
        spend(lifeline);
        m_doubleDipActive = true;
        m_firstAttempt.reset();
        Q_EMIT doubleDipStarted(lifelinesLeft(lifeline));
        return true;
    case Lifeline::expertOpinion:
        break;
    }
    // Only the expert's opinion gets this far. The question is fetched before spending, so no use
    // is lost when there is none.
    const std::optional<Question> question = m_source->current();
    if (!question)
        return false;
    spend(lifeline);
    Q_EMIT expertConsulted(*question, generateExpertSuggestions(*m_services.random, question->correctAnswerIndex,
                                                                question->options.size()));
    return true;
}

void Round::expertDismissed()
{
    // The options in m_eliminated are left alone, so those already crossed out stay so until the
    // next reveal.
    clearLifelines();
    Q_EMIT lifelinesFreed();
}

// --- The countdown and the end -----------------------------------------------

void Round::tick()
{
    if (!m_clockRunning)
        return;
    // From 1 second left, this tick reaches 0, signals the change, and then ends the round or the
    // question.
    --m_remaining;
    Q_EMIT timeChanged();
    if (m_remaining > 0)
        return;
    if (m_mode->timesEachQuestion())
        timeRanOut();
    else
        end();
}

void Round::timeRanOut()
{
    const std::optional<Question> question = m_source->current();
    // Stopped before the checks, so the countdown halts even when there is no open question to
    // decide.
    stopClock();
    if (m_phase != Phase::asking || !question)
        return;
    AnswerOutcome outcome;
    outcome.kind = AnswerOutcome::Kind::noAnswer;
    outcome.player = m_source->player();
    outcome.option = -1;
    outcome.correctIndex = question->correctAnswerIndex;
    ++m_answered;
    // next hands this to the source, which therefore moves on as after a wrong answer. The score
    // and the right count stay as they are.
    m_lastRight = false;
    // Not answered is not right: the question's record says so, in the same write.
    if (m_services.records)
        m_services.records->recordAnswer(question->id, false, m_services.now ? m_services.now() : 0);
    m_source->unanswered(*question);
    m_phase = Phase::answered;
    m_doubleDipActive = false;
    Q_EMIT answerJudged(outcome);
}

void Round::stopClock()
{
    if (!m_clockRunning)
        return;
    m_clockRunning = false;
    Q_EMIT clockStopped();
}

void Round::end()
{
    // A round that is already over cannot end twice, for instance when its time runs out and a
    // fatal answer's moment passes as well.
    if (m_phase == Phase::over || m_phase == Phase::ready)
        return;
    stopClock();
    m_endPending = false;
    const bool questionLeft = m_source->current().has_value();
    // If the mode returns no end, the phase stays as it was, though the clock has been stopped.
    if (std::optional<RoundEnd> ended = m_mode->endNow(facts(), questionLeft))
        finishWith(*ended);
}

bool Round::recordRound()
{
    // False means either no new best or nothing recorded. m_recorded keeps one round from being
    // stored twice, as when the player leaves after its end.
    if (m_recorded || !m_services.records || !m_mode->recordsRounds())
        return false;
    if (m_answered == 0 && !m_mode->recordsUnansweredRounds())
        return false;
    m_recorded = true;
    return m_services.records->recordRound(roundScore());
}

void Round::finishWith(RoundEnd end)
{
    stopClock();
    // Filled in before the copy is kept, so m_end and the signal both carry the new best.
    end.newBest = recordRound();
    m_end = end;
    m_phase = Phase::over;
    Q_EMIT over(end);
}

void Round::leave()
{
    if (m_phase == Phase::ready)
        return;
    // Read before the phase is overwritten below, since the source needs to know it. Leaving sends
    // neither clockStopped nor over.
    const bool answeredOnView = m_phase == Phase::answered;
    // Ticks still on their way find the clock stopped.
    m_clockRunning = false;
    m_endPending = false;
    m_phase = Phase::over;
    m_source->leave(answeredOnView);
    if (m_mode->recordsRoundWhenLeft())
        recordRound();
}

void Round::finish()
{
    // m_end is set only by finishWith, so a round left before its end does not finish its source.
    if (m_end)
        m_source->finish();
}

void Round::restart()
{
    m_answered = 0;
    m_right = 0;
    m_rightByPlayer.clear();
    m_recorded = false;
    m_endPending = false;
    m_end.reset();
    m_scores.reset(0);
    Q_EMIT scoreChanged();
    m_source->restart();
    // This is what takes the round out of the over phase, by revealing a question or handing over
    // the turn.
    showCurrent();
}
