// Loaded with LD_PRELOAD into any Qt Quick program (the game, the empty
// window, or an older build of either): ends the process the moment its first
// window has drawn its first frame, so that the time from start to exit is the
// time to the first frame. Nothing of the program itself is changed.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>

#include <cstdio>
#include <unistd.h>

namespace {

class FirstFrameProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(event);
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
                std::fflush(stdout);
                ::_exit(0);
            }, Qt::DirectConnection);
        }
        return false;
    }
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
