#include "Window.h"

#include "Fonts.h"

#include "ViewController.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QUrl sceneSource(QStringLiteral("qrc:/qt/qml/Trivora/Platform/Scene.qml"));

// Runs a function when a signal declared in QML fires, once.
class SignalCallback : public QObject
{
    Q_OBJECT
public:
    SignalCallback(QObject* sender, std::function<void()> callback)
        : QObject(sender)
        , m_callback(std::move(callback))
    {
    }
public Q_SLOTS:
    void fire()
    {
        auto callback = std::exchange(m_callback, nullptr);
        deleteLater();
        if (callback)
            callback();
    }

private:
    std::function<void()> m_callback;
};

void onSignal(QObject* sender, const char* signal, std::function<void()> callback)
{
    auto* receiver = new SignalCallback(sender, std::move(callback));
    QObject::connect(sender, signal, receiver, SLOT(fire()));
}

// The window, made once the bundled fonts are in place. Inter, bundled, is
// close to the system font of phones; only the family changes, the desktop's
// text size stays. Done the other way round, the window would hear that the
// fonts changed and lay out every text of its first frame twice.
std::unique_ptr<QQuickWindow> windowWithBundledFonts()
{
    Fonts::install();
    QFont font = QGuiApplication::font();
    font.setFamily(Fonts::textFamily());
    font.setStyleHint(QFont::SansSerif);
    // Drawn as designed, as on a phone, rather than bent to the pixel grid:
    // the shapes stay true at every size, and each new letter costs a third
    // less to draw. On high-density screens Qt does this already.
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
    return std::make_unique<QQuickWindow>();
}

} // namespace

Window::Window(QQmlEngine& engine, QSize size)
    : m_engine(engine)
    , m_window(windowWithBundledFonts())
{
    ViewController::setQmlEngine(&engine);
    m_window->setTitle(QStringLiteral("Trivora"));
    m_window->resize(size);
    m_window->setMinimumSize(QSize(320, 480));
    // The window's content takes its size when the window is shown; sized
    // now, the scene and the first screen are laid out once, at that size.
    m_window->contentItem()->setSize(size);

    QQmlComponent component(&m_engine, sceneSource);
    m_scene = qobject_cast<QQuickItem*>(component.create());
    if (!m_scene)
        qFatal("Cannot build the window scene: %s", qPrintable(component.errorString()));
    m_scene->setParentItem(m_window->contentItem());
    m_scene->setParent(m_window->contentItem());
}

Window::~Window()
{
    delete m_root; // its presented controllers are its children
}

void Window::setRootViewController(ViewController* controller)
{
    if (m_root)
        m_root->deleteLater();
    m_root = controller;
    controller->setParent(this);
    controller->m_window = this;
    controller->m_expectedViewSize = m_scene->size();
    QMetaObject::invokeMethod(m_scene, "showRoot",
                              Q_ARG(QVariant, QVariant::fromValue(controller->view())));
    if (m_window->isVisible())
        controller->beginAppearance(false);
}

void Window::makeKeyAndVisible()
{
    m_isKey = true;
    const bool wasVisible = m_window->isVisible();
    m_window->show();
    m_window->requestActivate();
    if (!wasVisible && m_root)
        m_root->beginAppearance(false);
    focusTop();
}

void Window::bringToFront()
{
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    makeKeyAndVisible();
    m_window->raise();
    m_window->alert(0);
}

ViewController* Window::topViewController() const
{
    ViewController* top = m_root;
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    return top;
}

void Window::presentController(ViewController* presenter, ViewController* presented, bool animated)
{
    QQuickItem* view = presented->view();
    const auto style = presented->modalPresentationStyle();
    presented->beginAppearance(animated);
    if (style == ViewController::PresentationStyle::fullScreen)
        presenter->beginDisappearance(animated);

    QVariant host;
    QMetaObject::invokeMethod(m_scene, "present", Q_RETURN_ARG(QVariant, host),
                              Q_ARG(QVariant, QVariant::fromValue(view)),
                              Q_ARG(QVariant, static_cast<int>(style)),
                              Q_ARG(QVariant, presented->isIPad()));
    auto* hostItem = host.value<QQuickItem*>();
    m_hosts.insert(presented, hostItem);
    // A screen deleted along with its presenter never finishes a dismissal:
    // its frame goes with it.
    connect(presented, &QObject::destroyed, this, [this, presented] {
        if (QPointer<QQuickItem> orphan = m_hosts.take(presented))
            orphan->deleteLater();
    });

    // What lies underneath takes no touch and no keyboard focus; a screen
    // covered completely is not drawn either.
    QPointer<QQuickItem> covered = screenViewOf(presenter);
    covered->setEnabled(false);
    const bool coversAll = style == ViewController::PresentationStyle::fullScreen;
    if (animated)
        ++m_transitions;
    QPointer<QQuickItem> frame = hostItem;
    onSignal(hostItem, SIGNAL(presented()), [this, covered, coversAll, animated, frame] {
        // Not when the screen was closed while sliding in: then it uncovers.
        if (covered && coversAll && frame && !frame->property("dismissing").toBool())
            covered->setVisible(false);
        if (animated)
            endTransition();
    });
    QMetaObject::invokeMethod(hostItem, "show", Q_ARG(QVariant, animated));
    // The new screen takes the keyboard, also when a screen inside a
    // container (the settings in their navigation bar) presented it.
    view->forceActiveFocus();
}

void Window::dismissController(ViewController* presented, bool animated)
{
    // Whatever the dismissed screen presented goes with it, at once.
    if (ViewController* above = presented->presentedViewController())
        dismissController(above, false);

    QPointer<QQuickItem> host = m_hosts.value(presented);
    if (!host || host->property("dismissing").toBool())
        return;
    host->setProperty("dismissing", true);
    presented->m_isBeingDismissed = true;
    // The closing screen takes no more input; the one it uncovers shows at
    // once but takes input only when the slide-out has ended.
    screenViewOf(presented)->setEnabled(false);
    if (ViewController* presenter = presented->presentingViewController())
        screenViewOf(presenter)->setVisible(true);
    presented->beginDisappearance(animated);
    if (presented->modalPresentationStyle() == ViewController::PresentationStyle::fullScreen
        && presented->presentingViewController())
        presented->presentingViewController()->beginAppearance(animated);

    if (animated)
        ++m_transitions;
    QPointer<ViewController> guard(presented);
    onSignal(host, SIGNAL(dismissed()), [this, guard, animated] {
        if (guard)
            finishDismissal(guard, animated);
        if (animated)
            endTransition();
    });
    QMetaObject::invokeMethod(host.data(), "hide", Q_ARG(QVariant, animated));
}

void Window::finishDismissal(ViewController* presented, bool animated)
{
    if (QPointer<QQuickItem> host = m_hosts.take(presented)) {
        if (presented->isViewLoaded())
            presented->view()->setParentItem(nullptr);
        host->deleteLater();
    }
    if (ViewController* presenter = presented->presentingViewController()) {
        presenter->m_presented = nullptr;
        screenViewOf(presenter)->setEnabled(true);
    }
    presented->m_presenting = nullptr;
    presented->deleteLater();
    // The presenter is free again: whatever the screen reports now may
    // present something new from it.
    presented->endDisappearance(animated);
    focusTop();
}

QQuickItem* Window::screenViewOf(ViewController* controller)
{
    while (controller->parentViewController())
        controller = controller->parentViewController();
    return controller->view();
}

void Window::focusTop()
{
    if (ViewController* top = topViewController(); top && top->isViewLoaded())
        top->view()->forceActiveFocus();
}

void Window::endTransition()
{
    if (m_transitions > 0 && --m_transitions == 0)
        Q_EMIT transitionsFinished();
}

#include "Window.moc"
