#include "Theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

Theme::Theme()
    : m_appearance(systemAppearance())
{
}

Theme* Theme::instance()
{
    static Theme* theme = new Theme; // lives as long as the process, like the palette
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Theme::setAppearance(Appearance appearance)
{
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    Q_EMIT appearanceChanged();
}

Theme::Appearance Theme::systemAppearance()
{
    // Qt 6.4 has no colour-scheme hint yet: a dark window colour means a dark desktop.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return Appearance::light;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? Appearance::dark : Appearance::light;
}
