/*
 * Builds a screen's QML view on first access and keeps the links between screens that presenting
 * and dismissing follow. Views are built with one engine shared by the controllers, so
 * setQmlEngine() has to run before the first view is asked for. present() ties two controllers
 * together and leaves the showing to the Window; dismiss() and window() climb those links through
 * presenters and containers, and the Window clears the presenting ones when a dismissal ends.
 */
#include "ViewController.h"

#include "Device.h"
#include "DisplayAds.h"
#include "Language.h"
#include "Window.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
QPointer<QQmlEngine>& engineSlot()
{
    // Held weakly, so it reads as null once the engine is destroyed.
    static QPointer<QQmlEngine> engine;
    return engine;
}
} // namespace

ViewController::ViewController(QObject* parent)
    : QObject(parent)
    , m_isIPad(Device::isIPad())
{
    connect(Language::instance(), &Language::changed, this, [this] { retranslate(); });
}

ViewController::~ViewController()
{
    // view() keeps the item under C++ ownership, so the QML garbage collector does not free it.
    delete m_view;
}

void ViewController::setQmlEngine(QQmlEngine* engine)
{
    engineSlot() = engine;
    if (!engine)
        return;
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Every qsTr of every view is read again in the new language.
    QObject::connect(Language::instance(), &Language::changed, engine, &QQmlEngine::retranslate,
                     Qt::UniqueConnection);
}

QQmlEngine* ViewController::qmlEngine()
{
    return engineSlot();
}

QVariantMap ViewController::viewProperties()
{
    return {{QStringLiteral("controller"), QVariant::fromValue(this)}};
}

void ViewController::loadViewInBackground()
{
    if (m_view || m_loadingView)
        return;
    QQmlEngine* engine = qmlEngine();
    Q_ASSERT_X(engine, "ViewController::loadViewInBackground", "no QML engine");
    // Only the component is prepared here: no item exists and viewDidLoad() does not run until
    // view() is called.
    m_loadingView = std::make_unique<QQmlComponent>(engine, viewSource(), QQmlComponent::Asynchronous);
}

QQuickItem* ViewController::view()
{
    if (m_view)
        return m_view;
    // A load begun in the background is finished by the one below.
    const std::unique_ptr<QQmlComponent> loading = std::move(m_loadingView);
    QQmlEngine* engine = qmlEngine();
    Q_ASSERT_X(engine, "ViewController::view", "no QML engine: build the Window first");
    QQmlComponent component(engine, viewSource());
    if (component.isError()) // creating from a broken component would crash
        qFatal("Cannot build the view %s: %s", qPrintable(viewSource().toString()),
               qPrintable(component.errorString()));
    QVariantMap properties = viewProperties();
    // Made at the size it is shown at, its texts are laid out once rather
    // than first at no width and again when it is placed.
    if (!m_expectedViewSize.isEmpty()) {
        // An unset size is -1 by -1 and counts as empty, so nothing is passed then; 320 by 480
        // gives width 320 and height 480.
        properties.insert(QStringLiteral("width"), m_expectedViewSize.width());
        properties.insert(QStringLiteral("height"), m_expectedViewSize.height());
    }
    QObject* object = component.createWithInitialProperties(properties);
    m_view = qobject_cast<QQuickItem*>(object);
    if (!m_view) {
        qFatal("Cannot build the view %s: %s", qPrintable(viewSource().toString()),
               qPrintable(component.errorString()));
    }
    QQmlEngine::setObjectOwnership(m_view, QQmlEngine::CppOwnership);
    // m_view is already set, so a viewDidLoad() that calls view() gets this item back instead of
    // building a second one.
    viewDidLoad();
    return m_view;
}

QQuickItem* ViewController::createItemOver(QQuickItem* parent, const QUrl& source,
                                           QVariantMap properties)
{
    QQmlComponent component(qmlEngine(), source);
    // Replaces any parent the caller passed. This is the visual parent only: it draws the item but
    // does not delete it.
    properties.insert(QStringLiteral("parent"), QVariant::fromValue(parent));
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!item)
        qFatal("Cannot build %s: %s", qPrintable(source.toString()), qPrintable(component.errorString()));
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void ViewController::addSubviewPinnedToSafeAreaBottom(BannerView* bannerView)
{
    if (!bannerView)
        return;
    QQuickItem* root = view();
    QQmlComponent component(qmlEngine(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/AdBanner.qml")));
    // The banner's owner keeps it; the view only draws it.
    QQmlEngine::setObjectOwnership(bannerView, QQmlEngine::CppOwnership);
    // Parented before its bindings run, so that it anchors to this view at once.
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(qmlEngine()->rootContext()));
    if (!item)
        qFatal("Cannot build the banner view: %s", qPrintable(component.errorString()));
    component.setInitialProperties(
        item, {{QStringLiteral("bannerView"), QVariant::fromValue<QObject*>(bannerView)}});
    item->setParentItem(root);
    // The line above places the item for drawing; this one has it deleted together with the root
    // view.
    item->setParent(root);
    component.completeCreate();
}

void ViewController::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void ViewController::setLeftBarButton(const QString& title, std::function<void()> action)
{
    m_leftBarButtonTitle = title;
    m_leftBarButtonAction = std::move(action);
    Q_EMIT titleChanged();
}

void ViewController::leftBarButtonTapped()
{
    if (m_leftBarButtonAction)
        m_leftBarButtonAction();
}

// Climbs to the controller that holds the window, by presenter first and by container otherwise. A
// screen inside a container presented by the root goes screen, container, root.
Window* ViewController::window() const
{
    for (const ViewController* controller = this; controller;) {
        if (controller->m_window)
            return controller->m_window;
        controller = controller->m_presenting ? controller->m_presenting.data()
                                              : controller->m_parentController.data();
    }
    return nullptr;
}

void ViewController::present(ViewController* controller, bool animated)
{
    Window* host = window();
    bool closing = false;
    for (const ViewController* c = this; c; c = c->m_parentController)
        closing = closing || c->m_isBeingDismissed; // a closing container counts too
    if (!controller || m_presented || closing || !host) {
        qWarning("Trivora: a controller can present only one screen at a time, from a window");
        if (controller && !controller->m_presenting)
            controller->deleteLater(); // refused: nobody else owns it
        return;
    }
    // The links are set before the window builds the view, so viewDidLoad() and viewWillAppear()
    // of the new screen can already reach window() and their presenter.
    controller->setParent(this);
    controller->m_presenting = this;
    m_presented = controller;
    host->presentController(this, controller, animated);
}

// Passes the request along until it reaches a controller that presents something. For a screen
// inside a presented container it goes screen, container, presenter, and the presenter has the
// window close the container. A root that presents nothing ignores it.
void ViewController::dismiss(bool animated)
{
    if (m_presented) {
        if (Window* host = window())
            host->dismissController(m_presented, animated);
    } else if (m_presenting) {
        m_presenting->dismiss(animated);
    } else if (m_parentController) {
        m_parentController->dismiss(animated);
    }
}

void ViewController::adoptChild(ViewController* child)
{
    child->setParent(this);
    // Through this link the child finds its window and its dismissal, and present() sees that the
    // container is closing.
    child->m_parentController = this;
}
