/*
 * Keeps the state of one question card: its shortened texts, the option markings and whether it
 * has been answered. configure starts a question and clears what the last one left; taps then go
 * out to the delegate, and calls such as showAnswer or showTimeUp come back to mark the options.
 * The first of these two to arrive settles the question, and the other does nothing until the next
 * configure.
 */
#include "QuestionView.h"

#include "Device.h"
#include "ExpertSuggestions.h"
#include "RandomSource.h"

#include <utility>

using Background = OptionButtonModel::Background;
using Tint = OptionButtonModel::Tint;
using Icon = OptionButtonModel::Icon;

QuestionView::QuestionView(QObject* parent)
    : QObject(parent)
    , m_isIPad(Device::isIPad())
{
}

void QuestionView::setDelegate(QObject* owner, QuestionViewDelegate* delegate)
{
    // The weak owner pointer turns null when the owner is destroyed. The delegate is a plain
    // pointer that cannot tell, so optionTapped checks the owner before using it.
    m_delegateOwner = owner;
    m_delegate = delegate;
}

QString QuestionView::shownText(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // With a limit of 600, 599 units and the ellipsis remain. If unit 599 is the first half of a
    // surrogate pair, it goes too, leaving 598 and the ellipsis.
    qsizetype cut = limit - 1; // room for the ellipsis
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return text.left(cut) + QChar(0x2026);
}

void QuestionView::configure(const Question& question)
{
    m_question = question;
    m_questionText = shownText(question.questionText, longestText);
    m_explanation = shownText(question.explanation, longestText);
    // Cleared before setExplanationShown below, whose signal also announces hasAnswered.
    m_hasAnswered = false;
    QStringList options;
    options.reserve(question.options.size());
    for (const QString& option : question.options)
        options.append(shownText(option, longestOption));
    m_options.reset(options);
    // Signals only if room was in fact reserved for the last question.
    if (std::exchange(m_markRoomReserved, false))
        Q_EMIT markRoomChanged();
    setExplanationShown(false);
    Q_EMIT questionChanged();
}

void QuestionView::optionTapped(int tag)
{
    if (m_hasAnswered || !m_delegateOwner || !m_delegate || !m_options.contains(tag))
        return;
    if (!m_options.button(tag).enabled)
        return; // an eliminated option takes no touch
    m_delegate->didSelectOption(tag);
}

void QuestionView::buttonTouchDown(int tag)
{
    if (m_options.contains(tag) && m_options.button(tag).enabled)
        m_options.update(tag, [](auto& b) { b.background = Background::Pressed; });
}

void QuestionView::buttonTouchUp(int tag)
{
    // The released button keeps the plain grey, whatever it showed before.
    if (m_options.contains(tag) && m_options.button(tag).enabled)
        m_options.update(tag, [](auto& b) { b.background = Background::Released; });
}

void QuestionView::mark(qint64 index, bool green)
{
    m_options.update(index, [green](auto& b) {
        b.background = green ? Background::MarkedGreen : Background::MarkedRed;
        b.tint = green ? Tint::Green : Tint::Red;
    });
}

void QuestionView::showAnswer(qint64 selectedIndex, bool isCorrect)
{
    if (m_hasAnswered)
        return;
    m_hasAnswered = true;
    // An index without a button, such as -1, still counts as answered but marks nothing and leaves
    // the explanation hidden. The signal is sent by hand because hasAnswered changed.
    if (!m_options.contains(selectedIndex)) {
        Q_EMIT explanationShownChanged();
        return;
    }
    mark(selectedIndex, isCorrect);
    m_options.update(selectedIndex, [isCorrect](auto& b) { b.icon = isCorrect ? Icon::Check : Icon::Cross; });
    // After a wrong choice two options are marked: the chosen one red with a cross, the right one
    // green with a check.
    if (!isCorrect && m_question)
        highlightCorrectAnswer(m_question->correctAnswerIndex);
    setExplanationShown(true);
}

void QuestionView::showTimeUp(qint64 correctIndex)
{
    if (m_hasAnswered)
        return;
    m_hasAnswered = true;
    highlightCorrectAnswer(correctIndex);
    setExplanationShown(true);
}

void QuestionView::highlightCorrectAnswer(qint64 index)
{
    if (!m_options.contains(index))
        return;
    mark(index, true);
    // An icon already set is kept.
    if (m_options.button(index).icon == Icon::NoIcon)
        m_options.update(index, [](auto& b) { b.icon = Icon::Check; });
}

void QuestionView::disableWrongOptions(qint64 correctIndex, qint64 numberOfOptions)
{
    // Only options that have a button can go; the count never exceeds them in play.
    const qint64 count = std::min<qint64>(numberOfOptions, m_options.rowCount());
    // The count is capped at the buttons there are, so the draw cannot pick an option beyond them.
    eliminateOptions(fiftyFiftyEliminations(RandomSource::shared(), correctIndex, count));
}

void QuestionView::eliminateOptions(const QList<qint64>& options)
{
    for (const qint64 index : options) {
        // Indexes without a button are skipped, and the rest are still eliminated.
        if (!m_options.contains(index))
            continue;
        m_options.update(index, [](auto& b) {
            b.enabled = false;
            b.background = Background::Eliminated;
        });
    }
}

void QuestionView::markWrongAttempt(qint64 index)
{
    if (!m_options.contains(index))
        return;
    // Disabling the option makes optionTapped ignore it, while m_hasAnswered stays false so that
    // another option can still be chosen.
    m_options.update(index, [](auto& b) { b.enabled = false; });
    mark(index, false);
    m_options.update(index, [](auto& b) { b.icon = Icon::Cross; });
}

void QuestionView::reserveMarkRoom()
{
    // Repeated calls within one question signal only once.
    if (std::exchange(m_markRoomReserved, true))
        return;
    Q_EMIT markRoomChanged();
}

QString QuestionView::reservedMarkLabel() const
{
    return m_markRoomReserved ? OptionButtonModel::markLabel(OptionButtonModel::Tint::Red) : QString();
}

void QuestionView::setExplanationShown(bool shown)
{
    m_explanationShown = shown;
    // Sent even if the value is unchanged, since hasAnswered and explanationVisible rely on the
    // same signal.
    Q_EMIT explanationShownChanged();
}
