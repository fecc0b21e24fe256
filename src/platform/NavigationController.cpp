/*
 * Wraps one root screen in a QML container: it adopts the root as its child and hands the root's
 * view to the QML beside the base class's own properties.
 */
#include "NavigationController.h"

#include <QQuickItem>

NavigationController::NavigationController(ViewController* rootViewController, QObject* parent)
    : ViewController(parent)
    , m_root(rootViewController)
{
    adoptChild(m_root);
}

QUrl NavigationController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/NavigationScreen.qml"));
}

QVariantMap NavigationController::viewProperties()
{
    QVariantMap properties = ViewController::viewProperties();
    properties.insert(QStringLiteral("rootView"), QVariant::fromValue(m_root->view()));
    return properties;
}
