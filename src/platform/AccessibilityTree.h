#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

class QQuickWindow;

// What a screen reader finds in a window: the accessible objects that are
// shown (an invisible subtree is skipped, as assistive tools skip it), with
// their role, name, description and actions.
namespace AccessibilityTree {

// The window's accessible objects in reading order, depth first, with the
// depth of each (the window's own children are at depth 0).
struct Entry
{
    QAccessibleInterface* object;
    int depth;
};
QList<Entry> shown(QQuickWindow* window);

// The first shown object with that role and name, or none.
QAccessibleInterface* find(QQuickWindow* window, QAccessible::Role role, const QString& name);

// Runs the object's press action; false when it has none.
bool press(QAccessibleInterface* object);

// "Button", "StaticText", …
QString roleName(QAccessible::Role role);

// One line per shown object, indented by depth:
//   Button "Paris" — correct [press]
QString dump(QQuickWindow* window);

} // namespace AccessibilityTree
