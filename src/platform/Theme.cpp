/*
 * Keeps the appearance and font scale in step with the desktop, and works out colour contrast. An
 * event filter on the application catches palette and font changes; both lead to a method that
 * emits only if the stored value really changes. Setting an appearance by hand stops the following
 * until it is asked for again.
 */
#include "Theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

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
        // A font sized in pixels reports -1 points and leaves the scale at 1. The clamp means a
        // smaller desktop font does not shrink the text.
        if (points > 0)
            scale = std::clamp(points / designedPointSize, 1.0, 4.0);
    }
    if (qFuzzyCompare(scale, m_fontScale))
        return;
    m_fontScale = scale;
    Q_EMIT fontScaleChanged();
}

// The first call should come after the application object exists, because the constructor installs
// the event filter just once.
Theme* Theme::instance()
{
    static Theme* theme = new Theme; // lives as long as the process, like the palette
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would take ownership and delete an object that C++ still uses.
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

namespace {
// Undoes the sRGB transfer curve, as luminance has to be summed in linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
} // namespace

// The WCAG ratio, the same in either order: 1 for equal colours, 1.05 / 0.05 = 21 for black on
// white.
double Theme::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Darkens a colour until white on it reaches a contrast of 4.6. Alpha is dropped first, since
// luminance ignores it.
QColor Theme::readableFill(const QColor& colour)
{
    QColor opaque = colour.toRgb();
    opaque.setAlphaF(1);
    if (contrastRatio(Qt::white, opaque) >= 4.6)
        return opaque;
    // Lowers the HSV value in small steps: hue and saturation stay.
    QColor fill = opaque.toHsv();
    // A hundred steps of 0.01 can take the value from 1 down to about 0, so the bound still lets
    // the brightest colour get dark enough.
    for (int step = 0; step < 100 && contrastRatio(Qt::white, fill) < 4.6; ++step)
        fill.setHsvF(fill.hsvHueF(), fill.hsvSaturationF(), std::max(0.0, fill.valueF() - 0.01));
    return fill.toRgb();
}
