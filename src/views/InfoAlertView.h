#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <QQuickItem>

// The game's own alert: a rounded card with a title, a message and one or two
// buttons over a dimmed screen. A button removes the dimming layer and the
// alert, then runs its callback.
class InfoAlertView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString primaryButtonTitle READ primaryButtonTitle CONSTANT)
    Q_PROPERTY(QString secondaryButtonTitle READ secondaryButtonTitle CONSTANT)
    Q_PROPERTY(bool hasSecondaryButton READ hasSecondaryButton CONSTANT)
    Q_PROPERTY(bool isIPad READ isIPad CONSTANT)

public:
    InfoAlertView(const QString& title, const QString& message, const QString& primaryButtonTitle,
                  const QString& secondaryButtonTitle = {},
                  std::function<void()> onPrimaryButtonTap = {},
                  std::function<void()> onSecondaryButtonTap = {}, QObject* parent = nullptr);
    ~InfoAlertView() override;

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString primaryButtonTitle() const { return m_primaryButtonTitle; }
    QString secondaryButtonTitle() const { return m_secondaryButtonTitle; }
    bool hasSecondaryButton() const { return !m_secondaryButtonTitle.isEmpty(); }
    bool isIPad() const { return m_isIPad; }

    // Shows the dimming layer and the alert over `rootView`, fading both in.
    // The alert then owns itself until a button removes it.
    void showOver(QQuickItem* rootView);

    QQuickItem* alertItem() const { return m_alert; }
    QQuickItem* backgroundView() const { return m_backgroundView; }

    Q_INVOKABLE void primaryButtonTapped();
    Q_INVOKABLE void secondaryButtonTapped();

private:
    void removeThenRun(const std::function<void()>& callback);

    QString m_title;
    QString m_message;
    QString m_primaryButtonTitle;
    QString m_secondaryButtonTitle;
    std::function<void()> m_onPrimaryButtonTap;
    std::function<void()> m_onSecondaryButtonTap;
    bool m_isIPad;
    QPointer<QQuickItem> m_backgroundView;
    QPointer<QQuickItem> m_alert;
    bool m_removed = false;
};
