// Loaded with LD_PRELOAD into any Qt Quick program (the game, the empty
// window, or an older build of either): ends the process the moment its first
// window has drawn its first frame, so that the time from start to exit is the
// time to the first frame. Nothing of the program itself is changed.
//
// With FIRST_FRAME_PROBE_ITEM set to an object name, it waits instead for
// the first frame in which an item of that name is drawn, and prints
// "probe-frames N" (how many frames came up to that one) as it ends.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <unistd.h>

namespace {

// An item of that name in the visual tree under `item`, shown with a size.
bool drawnItemNamed(const QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == name && item->width() > 0 && item->height() > 0)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&name](const QQuickItem* child) { return drawnItemNamed(child, name); });
}

class FirstFrameProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(event);
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            const QByteArray item = qgetenv("FIRST_FRAME_PROBE_ITEM");
            if (item.isEmpty()) {
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
                    std::fflush(stdout);
                    ::_exit(0);
                }, Qt::DirectConnection);
                return false;
            }
            auto frames = std::make_shared<int>(0);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, item, frames] {
                ++*frames;
                if (drawnItemNamed(window->contentItem(), QString::fromUtf8(item))) {
                    std::printf("probe-frames %d\n", *frames);
                    std::fflush(stdout);
                    ::_exit(0);
                }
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
