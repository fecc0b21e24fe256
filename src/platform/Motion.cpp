/*
 * Keeps one flag that says whether motion is reduced and can take it from the desktop.
 * followDesktopSetting() asks the settings portal over the session bus and turns to the gsettings
 * program when there is no bus or the call fails. The answers arrive later through the event loop,
 * and they can only switch the flag on, so a reduction already asked for stays.
 */
#include "Motion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QProcess>
#include <QQmlEngine>
#include <QStandardPaths>

namespace {
const QString desktopInterface = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
} // namespace

Motion* Motion::instance()
{
    static Motion* motion = new Motion; // lives as long as the process, like Theme
    return motion;
}

Motion* Motion::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would take ownership of the singleton and delete it with itself,
    // although C++ code still uses it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void Motion::setReduced(bool reduced)
{
    if (reduced == m_reduced)
        return;
    m_reduced = reduced;
    Q_EMIT reducedChanged();
}

std::optional<bool> Motion::animationsEnabledFromGsettings(const QByteArray& output)
{
    // gsettings ends its answer with a newline, so "false\n" has to be trimmed before it can
    // match.
    const QByteArray value = output.trimmed();
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return std::nullopt;
}

void Motion::followDesktopSetting()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        askGsettings();
        return;
    }
    QDBusMessage read = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    read << desktopInterface << animationsKey;
    // The call gives up after 1000 ms; a portal that stays silent thus ends as an error and leads
    // to gsettings.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 1000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError()) {
            askGsettings(); // no portal, or one that does not know the key
            return;
        }
        // The portal wraps the value in one more variant than it declares.
        QVariant value = reply.value().variant();
        // Unwraps as many layers as there are, so a singly wrapped value works as well.
        while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        if (value.userType() == QMetaType::Bool && !value.toBool())
            setReduced(true);
    });
}

void Motion::askGsettings()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return;
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0)
            return;
        // An optional equals false only when it holds false; unreadable output gives nullopt and
        // changes nothing.
        if (animationsEnabledFromGsettings(process->readAllStandardOutput()) == false)
            setReduced(true);
    });
    // A process that fails to start never emits finished, so it is deleted here. After a crash
    // both handlers run, and a second deleteLater() does no harm.
    connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    process->start(gsettings, {QStringLiteral("get"), desktopInterface, animationsKey});
}
