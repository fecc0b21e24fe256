#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The option buttons of the question card, in option order: their texts and
// how each one is marked. The view animates every change of a row.
class OptionButtonModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the question card")

public:
    // The button's background: its own adaptive colour, the press feedback
    // greys, the answer tints, or the grey of an eliminated option. (QML
    // shares one namespace for the values of all three, in upper case.)
    enum class Background { Normal, Pressed, Released, MarkedGreen, MarkedRed, Eliminated };
    Q_ENUM(Background)
    enum class Tint { Plain, Green, Red };
    Q_ENUM(Tint)
    enum class Icon { NoIcon, Check, Cross };
    Q_ENUM(Icon)

    enum Role {
        TextRole = Qt::UserRole + 1,
        TagRole,
        BackgroundRole,
        TintRole,
        IconRole,
        EnabledRole,
        AccessibleDescriptionRole,
        MarkLabelRole
    };

    struct Button
    {
        QString text;
        Background background = Background::Normal;
        Tint tint = Tint::Plain;
        Icon icon = Icon::NoIcon;
        bool enabled = true;

        // What a screen reader says of the marking, beside the text:
        // "correct", "wrong, your answer", "eliminated", or nothing.
        QString accessibleDescription() const;
        // The same marking written on the button for every player:
        // "Correct", "Wrong, your answer", or nothing.
        QString markLabel() const;
    };
    // The words of one marking; the longest is the red one.
    static QString markLabel(Tint tint);

    using QAbstractListModel::QAbstractListModel;

    void reset(const QStringList& texts);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool contains(qint64 index) const { return index >= 0 && index < m_buttons.size(); }
    const Button& button(qint64 index) const { return m_buttons.at(index); }
    // Changes one button (the index must be valid) and tells the view.
    void update(qint64 index, const std::function<void(Button&)>& change);

private:
    QList<Button> m_buttons;
};
