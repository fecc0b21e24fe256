/*
 * Plays one date's challenge as a round that can be left and taken up again. The mode settles the
 * question list and hands it to a source, which walks it by index and writes a mark to the daily
 * records for each decided question. A later source for the same date reads those records to find
 * its starting index and score, and the round's end takes its counts from them too. begin() has to
 * come before the marks, since it is what starts the date's attempt.
 */
#include "DailyChallengeMode.h"

#include "DailyChallenge.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"

#include <QHash>

DailyAttemptSource::DailyAttemptSource(DailyRecords& records, QDate date, QList<Question> questions,
                                       std::function<QDate()> today)
    : m_records(records)
    , m_date(date)
    , m_questions(std::move(questions))
    , m_today(std::move(today))
{
    // Without an attempt the index stays 0. One that is over puts it past the last question, so
    // current() gives nothing; the min keeps a stored position within the list.
    if (const std::optional<DailyAttempt> attempt = m_records.attempt(m_date))
        m_index = attempt->over ? m_questions.size() : std::min(attempt->nextIndex(), m_questions.size());
}

void DailyAttemptSource::begin()
{
    // A resumed attempt keeps its stored ids and marks; only a date without one is started.
    if (m_records.attempt(m_date))
        return;
    // Stored in the order asked, because questionsFor() rebuilds the list from these ids.
    QList<qint64> ids;
    for (const Question& question : std::as_const(m_questions))
        ids.append(question.id);
    if (!m_records.start(m_date, ids))
        m_index = m_questions.size(); // not to be played: nothing to ask
}

qint64 DailyAttemptSource::startingScore() const
{
    const std::optional<DailyAttempt> attempt = m_records.attempt(m_date);
    // Four right answers before the round was left give 40 points to start with.
    return attempt ? 10 * attempt->rightCount() : 0;
}

std::optional<Question> DailyAttemptSource::current()
{
    if (m_index < 0 || m_index >= m_questions.size())
        return std::nullopt;
    return m_questions.at(m_index);
}

qint64 DailyAttemptSource::position() const
{
    // Once the round has ended the index equals the size, so the min keeps the position at 10 of
    // 10 instead of 11.
    return std::min(m_index, m_questions.size() - 1) + 1;
}

qint64 DailyAttemptSource::total() const
{
    return m_questions.size();
}

void DailyAttemptSource::answered(const Question& question, bool right, qint64 points)
{
    Q_UNUSED(question);
    Q_UNUSED(points);
    // The records get the date and the mark but no question id, so questions must be reported in
    // the order they were asked.
    m_records.mark(m_date, right ? DailyAttempt::Mark::right : DailyAttempt::Mark::wrong);
}

void DailyAttemptSource::unanswered(const Question& question)
{
    Q_UNUSED(question);
    m_records.mark(m_date, DailyAttempt::Mark::noAnswer);
}

QuestionSource::Advance DailyAttemptSource::advance(bool right)
{
    Q_UNUSED(right);
    // Tested before the clock: when the last question has been decided there is nothing left to
    // cut short, even after midnight.
    if (m_index + 1 >= m_questions.size()) {
        m_index = m_questions.size();
        return Advance::atEnd;
    }
    // Past midnight the attempt ends with what was answered.
    if (m_today && m_today() != m_date) {
        // Closing the attempt in the records makes a later source for this date start past its
        // last question.
        m_records.end(m_date);
        m_index = m_questions.size();
        return Advance::atEnd;
    }
    ++m_index;
    return Advance::moved;
}

void DailyAttemptSource::leave(bool answeredOnView)
{
    // Every decided answer is marked already: the next visit starts after it.
    Q_UNUSED(answeredOnView);
}

DailyChallengeMode::DailyChallengeMode(DailyRecords& records, std::function<QDate()> today)
    : m_records(records)
    , m_today(std::move(today))
{
}

QList<Question> DailyChallengeMode::questionsFor(const QuestionList& bank, const DailyRecords& records,
                                                 QDate date)
{
    // A begun attempt is rebuilt from its stored ids, as a new selection could differ if the bank
    // has changed since.
    if (const std::optional<DailyAttempt> attempt = records.attempt(date)) {
        QHash<qint64, qsizetype> byId;
        for (qsizetype i = 0; i < bank.size(); ++i)
            byId.insert(bank.id(i), i); // the last of one id, as the bank keeps it
        QList<Question> questions;
        for (const qint64 id : attempt->questionIds) {
            const auto found = byId.constFind(id);
            if (found == byId.constEnd())
                break;
            questions.append(bank.at(found.value()));
        }
        // A missing id stops the loop early and leaves the list short, so a partial attempt is
        // never returned and the date's selection is used instead.
        if (questions.size() == attempt->questionIds.size())
            return questions;
    }
    return DailyChallenge::select(bank, date);
}

std::unique_ptr<QuestionSource> DailyChallengeMode::makeSource(const RoundSetup& setup) const
{
    // Read once, so that the questions and the source belong to the same date even if midnight
    // passes in between.
    const QDate today = m_today ? m_today() : DailyChallenge::today();
    return std::make_unique<DailyAttemptSource>(
        m_records, today, questionsFor(setup.manager.allQuestions(), m_records, today), m_today);
}

RoundEnd DailyChallengeMode::lastQuestionEnd(const RoundFacts& facts) const
{
    RoundEnd end;
    end.kind = RoundEnd::Kind::dailyFinished;
    end.tally = RoundEnd::Tally::right;
    // The whole attempt, also where it was resumed: a round plays only the
    // latest date's.
    const std::optional<QDate> date = m_records.latestDate();
    const std::optional<DailyAttempt> attempt = date ? m_records.attempt(*date) : std::nullopt;
    end.count = attempt ? attempt->rightCount() : facts.right;
    // Counts every question of the attempt, answered or not: one ended by midnight after six
    // questions is still out of ten.
    end.outOf = attempt ? attempt->questionIds.size() : facts.answered;
    end.score = facts.score;
    end.roundScore = facts.roundScore;
    end.lastQuestionAnswered = true;
    return end;
}

RoundEnd DailyChallengeMode::outOfQuestionsEnd(const RoundFacts& facts) const
{
    return lastQuestionEnd(facts);
}

DailyRoundRecords::DailyRoundRecords(PlayerRecords& records, const QList<Question>& questions)
    : m_records(records)
{
    // Kept by id, since recordAnswer() is told the question's id but not its category.
    for (const Question& question : questions)
        m_categories.insert(question.id, question.category);
}

void DailyRoundRecords::recordAnswer(qint64 questionId, bool right, qint64 answeredAtMs)
{
    // An answer to a question outside this round's list has no category here and is not recorded.
    const auto category = m_categories.constFind(questionId);
    if (category != m_categories.cend())
        m_records.recordAnswer(*category, QuizMode::daily, questionId, right, answeredAtMs);
}

bool DailyRoundRecords::recordRound(qint64 score)
{
    Q_UNUSED(score);
    return false;
}
