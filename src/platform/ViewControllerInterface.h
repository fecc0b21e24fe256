#pragma once

#include <QObject>

class BannerView;

// What code that knows no views (the advertising SDKs and their owners) may
// ask of a screen. Screens are QObjects that implement this interface, so such
// code holds them as QObject* (weakly, through QPointer) and reaches the
// interface with qobject_cast<ViewControllerInterface*>.
class ViewControllerInterface
{
public:
    virtual ~ViewControllerInterface() = default;

    // The screen this one presents, if any.
    virtual QObject* presentedViewController() const = 0;

    // Adds the banner to the root view: its bottom edge on the bottom of the
    // safe area, its horizontal centre on the view's; it keeps its own size.
    virtual void addSubviewPinnedToSafeAreaBottom(BannerView* bannerView) = 0;
};

#define ViewControllerInterface_iid "Trivora.ViewControllerInterface"
Q_DECLARE_INTERFACE(ViewControllerInterface, ViewControllerInterface_iid)
