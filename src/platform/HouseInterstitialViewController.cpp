/*
 * Covers the window with the house advertisement and runs onDismiss after the screen has
 * disappeared.
 */
#include "HouseInterstitialViewController.h"

HouseInterstitialViewController::HouseInterstitialViewController(std::function<void()> onDismiss,
                                                                 QObject* parent)
    : ViewController(parent)
    , m_onDismiss(std::move(onDismiss))
{
    setModalPresentationStyle(PresentationStyle::fullScreen);
}

QUrl HouseInterstitialViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Platform/HouseInterstitialScreen.qml"));
}

void HouseInterstitialViewController::closeButtonTapped()
{
    // A second tap during the closing animation is ignored.
    if (!isBeingDismissed())
        dismiss(true);
}

void HouseInterstitialViewController::viewDidDisappear(bool animated)
{
    ViewController::viewDidDisappear(animated);
    // The member is emptied before the call, so the callback runs at most once and what it
    // captured is released afterwards.
    if (auto onDismiss = std::exchange(m_onDismiss, nullptr))
        onDismiss();
}
