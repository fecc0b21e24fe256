#pragma once

#include "Lifeline.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What one lifeline button shows: its symbol and title, the badge with the
// uses left, the bright or grey look, and whether it takes touches.
class LifelineButtonState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the play screen")
    Q_PROPERTY(int lifeline READ lifelineValue CONSTANT)
    Q_PROPERTY(QString symbolName READ symbolName CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY appearanceChanged)
    Q_PROPERTY(bool bright READ isBright NOTIFY appearanceChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    // Spent on the question on screen: it shows as used (a check mark
    // for its symbol, dimmed) and takes no touch until the next question.
    Q_PROPERTY(bool used READ isSpentOnThisQuestion NOTIFY appearanceChanged)
    // The title on one line, as a screen reader says it ("Double Dip").
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY titleChanged)
    // What a screen reader says beside the title: "4 left", "used" (spent
    // on this question, or none left) or "not available now".
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription NOTIFY appearanceChanged)

public:
    // `title` is English, marked for translation in the context "LifelineBar";
    // the button shows it in the player's language.
    LifelineButtonState(Lifeline lifeline, QString symbolName, const char* title,
                        QObject* parent = nullptr);

    Lifeline lifeline() const { return m_lifeline; }
    int lifelineValue() const { return static_cast<int>(m_lifeline); }
    QString symbolName() const { return m_symbolName; }
    QString title() const;
    QString badgeText() const { return m_badgeText; }
    bool isBright() const { return m_bright; }
    bool isEnabled() const { return m_enabled; }
    bool isSpentOnThisQuestion() const { return m_spentOnThisQuestion; }
    QString accessibleName() const { return title().replace(u'\n', u' '); }
    QString accessibleDescription() const;

    // The bright or grey look, with the badge showing `remainingCount`
    // (the grey look hides the badge). The view animates the change.
    void setAppearance(bool bright, qint64 remainingCount);
    void setEnabled(bool enabled);
    // Whether this is the lifeline taken for the question on screen.
    void setSpentOnThisQuestion(bool spent);

Q_SIGNALS:
    void appearanceChanged();
    void enabledChanged();
    void titleChanged();

private:
    Lifeline m_lifeline;
    QString m_symbolName;
    const char* m_title;
    QString m_badgeText;
    bool m_bright = true;
    bool m_enabled = true;
    bool m_spentOnThisQuestion = false;
};
