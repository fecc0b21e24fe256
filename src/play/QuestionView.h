#pragma once

#include "OptionButtonModel.h"
#include "Question.h"
#include "QuestionViewDelegate.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The question card: the question, one button per option and, once
// answered, the explanation. It knows no rules: a tap only goes to its
// delegate, which then tells the card what to mark.
class QuestionView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the play screen")
    Q_PROPERTY(QString questionText READ questionText NOTIFY questionChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY questionChanged)
    Q_PROPERTY(bool explanationShown READ isExplanationShown NOTIFY explanationShownChanged)
    Q_PROPERTY(bool hasAnswered READ hasAnswered NOTIFY explanationShownChanged)
    // Shown and with something to read: an empty explanation takes no room.
    Q_PROPERTY(bool explanationVisible READ isExplanationVisible NOTIFY explanationShownChanged)
    Q_PROPERTY(bool isIPad READ isIPad CONSTANT)
    // While a second try may follow a first, every option keeps room for a
    // marking (these words under its title, a symbol beside it), so that
    // marking the first try moves nothing the player can still choose.
    // Empty when no room is kept.
    Q_PROPERTY(QString reservedMarkLabel READ reservedMarkLabel NOTIFY markRoomChanged)
    Q_PROPERTY(OptionButtonModel* options READ options CONSTANT)

public:
    explicit QuestionView(QObject* parent = nullptr);

    // Held weakly: the owner is a QObject that may go first.
    void setDelegate(QObject* owner, QuestionViewDelegate* delegate);

    // The longest texts the card shows, in UTF-16 units; a longer one is cut
    // there and ends with "…". A bank may hold texts of any length, but laying
    // out and drawing one costs time in proportion to it, and every frame of
    // the card must stay short. (The bank checker warns far below these.)
    static constexpr qsizetype longestOption = 600;
    static constexpr qsizetype longestText = 2000;
    // `text`, cut to `limit` units with "…" when it is longer.
    static QString shownText(const QString& text, qsizetype limit);

    const std::optional<Question>& question() const { return m_question; }
    QString questionText() const { return m_questionText; }
    QString explanation() const { return m_explanation; }
    bool hasAnswered() const { return m_hasAnswered; }
    bool isExplanationShown() const { return m_explanationShown; }
    bool isExplanationVisible() const
    {
        return m_explanationShown && m_question && !m_question->explanation.trimmed().isEmpty();
    }
    bool isIPad() const { return m_isIPad; }
    QString reservedMarkLabel() const;
    OptionButtonModel* options() { return &m_options; }

    void configure(const Question& question);
    void showAnswer(qint64 selectedIndex, bool isCorrect);
    void highlightCorrectAnswer(qint64 index);
    // The question's time ran out: the right option and the explanation show.
    void showTimeUp(qint64 correctIndex);
    // A 50:50 drawn here out of the game's random source, or as the round drew it.
    void disableWrongOptions(qint64 correctIndex, qint64 numberOfOptions);
    void eliminateOptions(const QList<qint64>& options);
    void markWrongAttempt(qint64 index);
    // Room for a marking on every option until the next question: a Double
    // Dip was taken, and a first try will be marked with a second to come.
    void reserveMarkRoom();

    Q_INVOKABLE void optionTapped(int tag);
    Q_INVOKABLE void buttonTouchDown(int tag);
    Q_INVOKABLE void buttonTouchUp(int tag);

Q_SIGNALS:
    void questionChanged();
    void explanationShownChanged();
    void markRoomChanged();

private:
    void mark(qint64 index, bool green);
    void setExplanationShown(bool shown);

    QPointer<QObject> m_delegateOwner;
    QuestionViewDelegate* m_delegate = nullptr;
    std::optional<Question> m_question;
    QString m_questionText;
    QString m_explanation;
    bool m_hasAnswered = false;
    bool m_isIPad;
    bool m_explanationShown = false;
    bool m_markRoomReserved = false;
    OptionButtonModel m_options;
};
