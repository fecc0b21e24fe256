#include "Theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include <algorithm>

Theme::Theme()
    : m_appearance(systemAppearance())
{
    // The application object hears of every palette and font change of the
    // desktop (QEvent::ApplicationPaletteChange / ApplicationFontChange).
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    updateFontScale();
}

bool Theme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance()) {
        if (event->type() == QEvent::ApplicationPaletteChange && m_followsSystem)
            applyAppearance(systemAppearance());
        else if (event->type() == QEvent::ApplicationFontChange)
            updateFontScale();
    }
    return QObject::eventFilter(watched, event);
}

void Theme::updateFontScale()
{
    qreal scale = 1.0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const qreal points = QGuiApplication::font().pointSizeF();
        if (points > 0)
            scale = std::clamp(points / designedPointSize, 1.0, 4.0);
    }
    if (qFuzzyCompare(scale, m_fontScale))
        return;
    m_fontScale = scale;
    Q_EMIT fontScaleChanged();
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
    m_followsSystem = false;
    applyAppearance(appearance);
}

void Theme::followSystemAppearance()
{
    m_followsSystem = true;
    applyAppearance(systemAppearance());
}

void Theme::applyAppearance(Appearance appearance)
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
