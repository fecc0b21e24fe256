#pragma once

#include "ViewController.h"

#include <QStringList>

// A system-style alert: a title, a message and a row of actions. An action
// closes the alert, then runs its handler.
class AlertController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QStringList actionTitles READ actionTitles CONSTANT)
    Q_PROPERTY(QList<bool> preferredActions READ preferredActions CONSTANT)

public:
    enum class ActionStyle { defaultStyle, cancel };

    AlertController(const QString& title, const QString& message, QObject* parent = nullptr);

    void addAction(const QString& title, ActionStyle style, std::function<void()> handler = {});

    QString message() const { return m_message; }
    QStringList actionTitles() const { return m_actionTitles; }
    QList<bool> preferredActions() const;

    Q_INVOKABLE void actionTapped(int index);

protected:
    QUrl viewSource() const override;

private:
    QString m_message;
    QStringList m_actionTitles;
    QList<ActionStyle> m_actionStyles;
    QList<std::function<void()>> m_handlers;
    bool m_actionTaken = false;
};
