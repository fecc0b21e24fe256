#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

// How much the screens move. With reduced motion every slide, pulse, fade and
// spring of the views takes no time: the views multiply their durations by
// `timeScale` (1, or 0 when reduced). Timers that count (the Rapid Fire
// countdown) are not animations and keep their pace.
//
// Motion is reduced by --reduce-motion or by the desktop: GNOME's
// org.gnome.desktop.interface enable-animations, read once the first frame is
// drawn through the freedesktop settings portal and, where no portal answers,
// through gsettings. Both are asked without waiting: the answer arrives within
// a few milliseconds, before the first tap can start anything moving.
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ isReduced NOTIFY reducedChanged)
    Q_PROPERTY(qreal timeScale READ timeScale NOTIFY reducedChanged)

public:
    static Motion* instance();
    static Motion* create(class QQmlEngine*, class QJSEngine*);

    bool isReduced() const { return m_reduced; }
    qreal timeScale() const { return m_reduced ? 0.0 : 1.0; }
    void setReduced(bool reduced);

    // Asks the desktop once whether it wants animations; reduces motion
    // when it says no. Safe without a session bus or gsettings.
    void followDesktopSetting();

    // What a reply to "enable-animations" means: `false` reduces motion,
    // `true` keeps it, anything else tells nothing.
    static std::optional<bool> animationsEnabledFromGsettings(const QByteArray& output);

Q_SIGNALS:
    void reducedChanged();

private:
    Motion() = default;
    void askGsettings();

    bool m_reduced = false;
};
