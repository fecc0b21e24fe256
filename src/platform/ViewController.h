#pragma once

#include "ViewControllerInterface.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class Window;

// One screen: its state and actions in C++, its view drawn by one QML file.
// The view is created on first access, with this controller as its required
// `controller` property, and viewDidLoad runs to its end before the access
// returns. Controllers are presented modally over each other and each
// dismisses itself.
class ViewController : public QObject, public ViewControllerInterface
{
    Q_OBJECT
    Q_INTERFACES(ViewControllerInterface)
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++")

    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString leftBarButtonTitle READ leftBarButtonTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isIPad READ isIPad CONSTANT)

public:
    enum class PresentationStyle {
        fullScreen,  // covers the screen; the presenter disappears
        formSheet,   // a centred sheet on tablets, full screen on phones
        overCurrent, // an alert over everything, fading in
    };
    Q_ENUM(PresentationStyle)

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    // The one engine that builds every view of the game.
    static void setQmlEngine(QQmlEngine* engine);
    static QQmlEngine* qmlEngine();
    // Builds the QML item at `source` with `properties` as a child of
    // `parent`, drawn over what is already there (a message, a panel); C++
    // owns it. A file that does not build is a programming error.
    static QQuickItem* createItemOver(QQuickItem* parent, const QUrl& source,
                                      QVariantMap properties = {});

    QQuickItem* view();
    // Starts reading the view's QML and the modules it imports on the
    // engine's loader thread; view() then waits only for what is left.
    void loadViewInBackground();
    bool isViewLoaded() const { return m_view != nullptr; }
    void loadViewIfNeeded() { view(); }

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    bool isIPad() const { return m_isIPad; }

    // The left button a navigation container shows for this screen.
    void setLeftBarButton(const QString& title, std::function<void()> action);
    QString leftBarButtonTitle() const { return m_leftBarButtonTitle; }
    Q_INVOKABLE void leftBarButtonTapped();

    PresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(PresentationStyle style) { m_presentationStyle = style; }

    // Presents `controller` over this one (this controller becomes its owner
    // until it is dismissed). Refused while this one already presents another
    // or is being dismissed.
    void present(ViewController* controller, bool animated);
    // Dismisses what this controller presented; or, when it presents nothing,
    // this controller itself (through its container when it has one).
    Q_INVOKABLE void dismiss(bool animated = true);

    ViewController* presentedViewController() const override { return m_presented; }
    ViewController* presentingViewController() const { return m_presenting; }
    // True from the start of this screen's dismissal: it presents nothing more.
    bool isBeingDismissed() const { return m_isBeingDismissed; }
    ViewController* parentViewController() const { return m_parentController; }

    // The window showing this controller, through its presenters and containers.
    Window* window() const;

    // Places a banner over the root view, at its bottom, centred (there are
    // no system bars here, so the safe area ends at the view's bottom edge).
    void addSubviewPinnedToSafeAreaBottom(BannerView* bannerView) override;

    // Called by the window and by containers; screens override the hooks.
    void beginAppearance(bool animated) { viewWillAppear(animated); }
    void beginDisappearance(bool animated) { viewWillDisappear(animated); }
    void endDisappearance(bool animated) { viewDidDisappear(animated); }

Q_SIGNALS:
    void titleChanged();

protected:
    // The QML file that draws this screen.
    virtual QUrl viewSource() const = 0;
    // Initial properties of the view: by default the controller itself.
    virtual QVariantMap viewProperties();

    virtual void viewDidLoad() {}
    // The language changed: the screen sets its title and bar button again
    // and tells its view which of its texts changed (qsTr texts follow by themselves).
    virtual void retranslate() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    // After a dismissal has ended: the screen is off the window and presented by no one.
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }

    // A container (navigation) adopts its root controller this way.
    void adoptChild(ViewController* child);

private:
    friend class Window;

    bool m_isIPad;
    QString m_title;
    QString m_leftBarButtonTitle;
    std::function<void()> m_leftBarButtonAction;
    QQuickItem* m_view = nullptr;
    std::unique_ptr<QQmlComponent> m_loadingView;
    // The size the window will show the view at, where it is known before
    // the view is made.
    QSizeF m_expectedViewSize;
    PresentationStyle m_presentationStyle = PresentationStyle::fullScreen;
    bool m_isBeingDismissed = false;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_parentController;
    QPointer<Window> m_window; // set on the root controller only
};
