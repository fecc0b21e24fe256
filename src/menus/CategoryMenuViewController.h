#pragma once

#include "CategoryProgress.h"
#include "ViewController.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QVariantList>

#include <optional>

// The first screen: one card per category with stored progress, sorted by
// key (on a first launch, until the bank has joined, one per category the
// game knows); a tap opens the mode picker for that category.
class CategoryMenuViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY cardCountChanged)
    // The Daily Challenge's row above the cards: today's date, and whether
    // today's is waiting, begun or done (with its result and "Copy Result").
    Q_PROPERTY(QVariantMap dailyRow READ dailyRow NOTIFY dailyRowChanged)

public:
    explicit CategoryMenuViewController(QObject* parent = nullptr);

    const QList<QPair<QString, CategoryProgress>>& categories() const { return m_categories; }
    QVariantList cards() const { return m_cards; }
    int cardCount() const { return static_cast<int>(m_cards.size()); }

    // Rebuilds the cards from the stored progress.
    void loadCategories();
    // What one card shows; its tag is `index`.
    static QVariantMap createCategoryCard(const QString& key, qint64 score, qint64 total,
                                          qint64 attempted, int index);
    // A card of a first launch while the bank is read: nothing answered yet,
    // and the category's count still to come.
    static QVariantMap createCountingCard(const QString& key, int index);

    // Opens the mode picker for the card; a tap while the bank is still read
    // opens it once the bank has joined.
    Q_INVOKABLE void categoryTapped(int tag);
    // Opens the statistics over the menu.
    Q_INVOKABLE void openStatistics();
    // Opens the settings as a sheet over the menu; a reset there shows on
    // the cards at once.
    Q_INVOKABLE void openSettings();
    // A party on this computer, players joining from their phones.
    Q_INVOKABLE void hostParty();

    QVariantMap dailyRow() const;
    // What the Daily Challenge's row shows on `today`.
    static QVariantMap createDailyRow(QDate today);
    // Opens today's Daily Challenge, where it can be played; a tap while the
    // bank is still read opens it once the bank has joined.
    Q_INVOKABLE void dailyTapped();
    // Opens Play Together's set-up over every category.
    Q_INVOKABLE void playTogether();
    // Puts today's result on the clipboard.
    Q_INVOKABLE void copyDailyResult();
    // Reads the row again (the date may have changed).
    void loadDailyRow();

Q_SIGNALS:
    void cardsChanged();
    void cardCountChanged();
    void dailyRowChanged();

protected:
    QUrl viewSource() const override;
    void viewWillAppear(bool animated) override;
    void retranslate() override;

private:
    void bankLoaded();
    // The answered count a card shows before the bank has joined.
    static qint64 storedAnsweredCount(const CategoryProgress& record);

    bool m_waitsForBank = false;
    bool m_dailyPending = false;
    mutable QVariantMap m_dailyRow; // read on first use
    std::optional<QString> m_pendingCategory;
    QList<QPair<QString, CategoryProgress>> m_categories;
    QVariantList m_cards;
};
