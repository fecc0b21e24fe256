#pragma once

#include "ViewController.h"

#include <functional>

// The demo ad service's full-screen house advertisement, with a close
// control. It reports its end once it has gone from the window.
class HouseInterstitialViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    explicit HouseInterstitialViewController(std::function<void()> onDismiss,
                                             QObject* parent = nullptr);

    Q_INVOKABLE void closeButtonTapped();

protected:
    QUrl viewSource() const override;
    void viewDidDisappear(bool animated) override;

private:
    std::function<void()> m_onDismiss;
};
