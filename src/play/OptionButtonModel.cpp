/*
 * Holds one row per answer option and serves it to QML by role. reset() replaces all the rows for
 * a new set of texts, while update() alters a single one and signals it. The spoken and written
 * marks are not stored but worked out from a row's tint and background when read, so they cannot
 * disagree with its colours.
 */
#include "OptionButtonModel.h"

// The tint goes first: an option that is both eliminated and green is described as correct.
QString OptionButtonModel::Button::accessibleDescription() const
{
    // Only the player's own answer (or a Double Dip first try) is ever red.
    switch (tint) {
    case Tint::Green:
        return OptionButtonModel::tr("correct");
    case Tint::Red:
        return OptionButtonModel::tr("wrong, your answer");
    case Tint::Plain:
        break;
    }
    return background == Background::Eliminated ? OptionButtonModel::tr("eliminated") : QString();
}

QString OptionButtonModel::Button::markLabel() const
{
    return OptionButtonModel::markLabel(tint);
}

QString OptionButtonModel::markLabel(Tint tint)
{
    switch (tint) {
    case Tint::Green:
        return OptionButtonModel::tr("Correct");
    case Tint::Red:
        return OptionButtonModel::tr("Wrong, your answer");
    case Tint::Plain:
        break;
    }
    return {};
}

// Every row starts again plain and enabled, so no marking carries over. The begin and end calls
// must enclose the change, as views drop their old rows between them.
void OptionButtonModel::reset(const QStringList& texts)
{
    beginResetModel();
    m_buttons.clear();
    for (const QString& text : texts)
        m_buttons.append(Button{text});
    endResetModel();
}

int OptionButtonModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(m_buttons.size());
}

QVariant OptionButtonModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !contains(index.row()))
        return {};
    const Button& b = m_buttons.at(index.row());
    switch (role) {
    case TextRole:
        return b.text;
    case TagRole:
        return index.row();
    case BackgroundRole:
        return QVariant::fromValue(b.background);
    case TintRole:
        return QVariant::fromValue(b.tint);
    case IconRole:
        return QVariant::fromValue(b.icon);
    case EnabledRole:
        return b.enabled;
    case AccessibleDescriptionRole:
        return b.accessibleDescription();
    case MarkLabelRole:
        return b.markLabel();
    }
    return {};
}

QHash<int, QByteArray> OptionButtonModel::roleNames() const
{
    // "look" and "mark" rather than "background" and "icon": a button has
    // those names already.
    return {{TextRole, "text"}, {TagRole, "tag"}, {BackgroundRole, "look"},
            {TintRole, "tint"}, {IconRole, "mark"}, {EnabledRole, "optionEnabled"},
            {AccessibleDescriptionRole, "accessibleDescription"}, {MarkLabelRole, "markLabel"}};
}

// The change is made before the signal, so views read the new values. No roles are named in
// dataChanged, which makes views refresh them all, including the two texts that follow from the
// tint. The index is not checked here; contains() tells beforehand whether it is valid.
void OptionButtonModel::update(qint64 index, const std::function<void(Button&)>& change)
{
    change(m_buttons[index]);
    const QModelIndex changed = this->index(static_cast<int>(index));
    Q_EMIT dataChanged(changed, changed);
}
