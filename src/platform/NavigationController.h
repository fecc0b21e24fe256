#pragma once

#include "ViewController.h"

// A container that shows a bar (the root screen's title and its left bar
// button) over its root screen.
class NavigationController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(ViewController* rootViewController READ rootViewController CONSTANT)

public:
    explicit NavigationController(ViewController* rootViewController, QObject* parent = nullptr);

    ViewController* rootViewController() const { return m_root; }

protected:
    QUrl viewSource() const override;
    QVariantMap viewProperties() override;
    void viewWillAppear(bool animated) override { m_root->beginAppearance(animated); }
    void viewWillDisappear(bool animated) override { m_root->beginDisappearance(animated); }
    void viewDidDisappear(bool animated) override { m_root->endDisappearance(animated); }

private:
    ViewController* m_root;
};
