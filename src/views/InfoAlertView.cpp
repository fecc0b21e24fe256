/*
 * Puts two separate QML items over a root view, a dimming layer and the card, and hands the card
 * this object as `alert`. Both tap methods meet in removeThenRun, which takes the items off
 * screen, schedules the deletion and then runs the chosen callback.
 */
#include "InfoAlertView.h"

#include "Device.h"
#include "ViewController.h"

#include <QQuickItem>

InfoAlertView::InfoAlertView(const QString& title, const QString& message,
                             const QString& primaryButtonTitle, const QString& secondaryButtonTitle,
                             std::function<void()> onPrimaryButtonTap,
                             std::function<void()> onSecondaryButtonTap, QObject* parent)
    : QObject(parent)
    , m_title(title)
    , m_message(message)
    , m_primaryButtonTitle(primaryButtonTitle)
    , m_secondaryButtonTitle(secondaryButtonTitle)
    , m_onPrimaryButtonTap(std::move(onPrimaryButtonTap))
    , m_onSecondaryButtonTap(std::move(onSecondaryButtonTap))
    , m_isIPad(Device::isIPad())
{
}

InfoAlertView::~InfoAlertView()
{
    // Either item may have gone before this object; its QPointer is then null and the delete does
    // nothing.
    delete m_backgroundView;
    delete m_alert;
}

void InfoAlertView::showOver(QQuickItem* rootView)
{
    const QString views = QStringLiteral("qrc:/qt/qml/Trivora/Views/");
    m_backgroundView = ViewController::createItemOver(rootView, QUrl(views + QStringLiteral("DimmingLayer.qml")));
    m_alert = ViewController::createItemOver(rootView, QUrl(views + QStringLiteral("InfoAlert.qml")),
                                             {{QStringLiteral("alert"), QVariant::fromValue(this)}});
    setParent(rootView); // lives while the screen lives, or until removed
}

void InfoAlertView::primaryButtonTapped()
{
    removeThenRun(m_onPrimaryButtonTap);
}

void InfoAlertView::secondaryButtonTapped()
{
    removeThenRun(m_onSecondaryButtonTap);
}

void InfoAlertView::removeThenRun(const std::function<void()>& callback)
{
    if (m_removed)
        return;
    // Deletion is deferred, so a second tap can still arrive; the flag keeps it from running a
    // callback again.
    m_removed = true;
    if (m_backgroundView)
        m_backgroundView->setParentItem(nullptr);
    if (m_alert)
        m_alert->setParentItem(nullptr);
    // The callback may destroy the root view, which is this object's parent, and so the member it
    // came from. The local copy outlives that.
    const std::function<void()> run = callback;
    deleteLater();
    if (run)
        run();
}
