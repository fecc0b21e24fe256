#include "AccessibilityTree.h"

#include <QAccessibleActionInterface>
#include <QMetaEnum>
#include <QQuickWindow>

namespace AccessibilityTree {
namespace {

void collect(QAccessibleInterface* parent, int depth, QList<Entry>& entries)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        entries.append({child, depth});
        collect(child, depth + 1, entries);
    }
}

QString oneLine(QString text)
{
    return text.replace(u'\n', u' ');
}

} // namespace

QList<Entry> shown(QQuickWindow* window)
{
    QList<Entry> entries;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window))
        collect(root, 0, entries);
    return entries;
}

QAccessibleInterface* find(QQuickWindow* window, QAccessible::Role role, const QString& name)
{
    for (const Entry& entry : shown(window))
        if (entry.object->role() == role && entry.object->text(QAccessible::Name) == name)
            return entry.object;
    return nullptr;
}

bool press(QAccessibleInterface* object)
{
    QAccessibleActionInterface* actions = object ? object->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QString roleName(QAccessible::Role role)
{
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    const char* key = roles.valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(role, 16);
}

QString dump(QQuickWindow* window)
{
    QString text;
    for (const Entry& entry : shown(window)) {
        QAccessibleInterface* object = entry.object;
        text += QString(entry.depth * 2, u' ') + roleName(object->role());
        const QString name = object->text(QAccessible::Name);
        if (!name.isEmpty())
            text += QStringLiteral(" \"") + oneLine(name) + u'"';
        const QString description = object->text(QAccessible::Description);
        if (!description.isEmpty())
            text += QStringLiteral(" — ") + oneLine(description);
        QStringList notes;
        if (QAccessibleActionInterface* actions = object->actionInterface())
            for (const QString& action : actions->actionNames())
                if (!notes.contains(action))
                    notes += action;
        if (object->state().disabled)
            notes += QStringLiteral("disabled");
        if (object->state().focused)
            notes += QStringLiteral("focused");
        if (!notes.isEmpty())
            text += QStringLiteral(" [") + notes.join(QStringLiteral(", ")) + u']';
        text += u'\n';
    }
    return text;
}

} // namespace AccessibilityTree
