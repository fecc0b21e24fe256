#pragma once

#include "ViewController.h"

// Feedback mail, the rating prompt and the maker's page in the store.
class SettingsViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)

public:
    explicit SettingsViewController(QObject* parent = nullptr);

    // The address that receives feedback and the maker's developer page,
    // set when the game is built.
    static QString supportEmailAddress();
    static QString developerPageAddress();

    QVariantList buttons() const;

    Q_INVOKABLE void contactUs();
    Q_INVOKABLE void rateApp();
    Q_INVOKABLE void showMoreApps();
    Q_INVOKABLE void closeSettings();
    void mailComposeControllerDidFinish();

protected:
    QUrl viewSource() const override;
};
