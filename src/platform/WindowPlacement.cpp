/*
 * Opens a window where it was last left, keeps it on a screen and writes its frame back to the
 * settings store. follow() applies openingFrame() and only then connects the window's change
 * signals, which run through remember() and a one-second timer to save(). The first time the
 * window is exposed, its frame is fitted once more, now with the real margins. m_normal links
 * these steps: it holds the last frame that was not maximized, full screen or minimized, so a
 * maximized window is stored with the size it goes back to.
 */
#include "WindowPlacement.h"

#include "UserDefaults.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The window's least size, as the window itself sets it.
const QSize leastSize(320, 480);
// No screen is larger than this: a stored value beyond it is not ours.
constexpr int largestCoordinate = 100000;

// A frame 400 wide at (100, 50) is looked up at (300, 60). When that point lies on no screen, as
// after a monitor was unplugged, the primary screen is taken; the result is null when there is no
// screen at all.
QScreen* screenFor(const std::optional<WindowPlacement::Frame>& frame)
{
    // The screen under the middle of the title bar, where the player grabs it.
    if (frame) {
        if (QScreen* screen = QGuiApplication::screenAt(frame->position + QPoint(frame->size.width() / 2, 10)))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

WindowPlacement::WindowPlacement(UserDefaults& store, Device::Idiom idiom, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_idiom(idiom)
{
    // A drag or a resize moves the window many times a second: it is stored
    // once it has rested a moment.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(1000);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowPlacement::save);
}

QString WindowPlacement::key(Device::Idiom idiom)
{
    return idiom == Device::Idiom::tablet ? QStringLiteral("WindowFrame.tablet") : QStringLiteral("WindowFrame.phone");
}

// The text is "x,y,width,height,maximized", so "100,50,400,700,1" is a 400 by 700 window at (100,
// 50), maximized. One bad field rejects the whole text, and openingFrame() then falls back to the
// idiom's size.
std::optional<WindowPlacement::Frame> WindowPlacement::stored(const UserDefaults& store, Device::Idiom idiom)
{
    const std::optional<QByteArray> bytes = store.dataForKey(key(idiom));
    // The longest text within the limits below has 31 characters, so anything over 64 is refused
    // before it is split.
    if (!bytes || bytes->size() > 64)
        return std::nullopt;
    const QList<QByteArray> fields = bytes->split(',');
    if (fields.size() != 5)
        return std::nullopt;
    int values[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        values[i] = fields.at(i).toInt(&ok);
        // toInt() also reports failure for an empty field and for a number too large for an int.
        // The range keeps later sums, such as a position plus half a width, far from overflow.
        if (!ok || values[i] < -largestCoordinate || values[i] > largestCoordinate)
            return std::nullopt;
    }
    // Only the size must be positive: a screen to the left of or above the primary one has
    // negative coordinates.
    if (values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return Frame{QPoint(values[0], values[1]), QSize(values[2], values[3]), values[4] == 1};
}

QRect WindowPlacement::fitted(const QRect& wanted, const QRect& available, const QSize& minimum)
{
    QSize size = wanted.size().boundedTo(available.size());
    // The minimum is itself cut to the available size, so the result never outgrows the screen.
    // That also keeps the upper bounds below from falling under the lower ones, which std::clamp
    // requires.
    size = size.expandedTo(minimum.boundedTo(available.size()));
    // The size must be final here, as the furthest position depends on it: a width of 500 on an
    // area from 0 to 1920 allows x up to 1420, so a wanted 1700 becomes 1420. left() + width() is
    // used because QRect::right() is one less.
    const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}

WindowPlacement::Frame WindowPlacement::openingFrame() const
{
    const std::optional<Frame> saved = stored(m_store, m_idiom);
    const QSize idiomSize = Device::screenSize(m_idiom);
    QScreen* screen = screenFor(saved);
    if (!screen)
        return Frame{QPoint(), saved ? saved->size : idiomSize, saved && saved->maximized};
    const QRect available = screen->availableGeometry();
    QRect wanted;
    if (saved) {
        wanted = QRect(saved->position, saved->size);
    } else {
        wanted = QRect(QPoint(), idiomSize);
        wanted.moveCenter(available.center());
    }
    // The saved size excludes title bar and borders while the position is the frame's corner, so
    // this fit cannot allow for them yet; fitFrameOnScreen() does so later.
    const QRect frame = fitted(wanted, available, leastSize);
    return Frame{frame.topLeft(), frame.size(), saved && saved->maximized};
}

void WindowPlacement::follow(QWindow& window)
{
    m_window = &window;
    const Frame opening = openingFrame();
    window.resize(opening.size);
    window.setFramePosition(opening.position);
    if (opening.maximized)
        window.setWindowStates(Qt::WindowMaximized);
    // Set here so that save() has a normal frame to write even if the window stays maximized from
    // start to end.
    m_normal = Frame{opening.position, opening.size, false};

    // Connected after the opening frame is applied, so that resize() and setFramePosition() above
    // do not call remember() directly.
    connect(&window, &QWindow::xChanged, this, &WindowPlacement::remember);
    connect(&window, &QWindow::yChanged, this, &WindowPlacement::remember);
    connect(&window, &QWindow::widthChanged, this, &WindowPlacement::remember);
    connect(&window, &QWindow::heightChanged, this, &WindowPlacement::remember);
    connect(&window, &QWindow::windowStateChanged, this, &WindowPlacement::remember);
    window.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // Closing saves at once, since the application may be gone before the timer fires. The fit
        // waits for the event loop so that it runs after the expose event is handled; if several
        // are queued, m_fittedOnce stops all but the first.
        if (event->type() == QEvent::Close)
            save();
        else if (event->type() == QEvent::Expose && m_window->isExposed() && !m_fittedOnce)
            QTimer::singleShot(0, this, &WindowPlacement::fitFrameOnScreen);
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::remember()
{
    if (!m_window)
        return;
    const Qt::WindowStates states = m_window->windowStates();
    // The geometry of a maximized, full screen or minimized window must not replace the size to go
    // back to. The timer still starts, because the maximized flag may have changed.
    if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        m_normal = Frame{m_window->framePosition(), m_window->size(), false};
    m_saveTimer.start();
}

void WindowPlacement::fitFrameOnScreen()
{
    // Only now are the window manager's frame and title bar known: the
    // whole frame must fit, not only what the game draws.
    if (!m_window || m_fittedOnce || !m_window->screen())
        return;
    m_fittedOnce = true;
    if (m_window->windowStates() != Qt::WindowNoState)
        return;
    const QRect frame = m_window->frameGeometry();
    const QMargins margins = m_window->frameMargins();
    // leastSize is for the content, but fitted() compares whole frames: with a 30 pixel title bar
    // and no borders the least frame is 320 by 510.
    const QSize leastFrame = leastSize.grownBy(margins);
    const QRect fit = fitted(frame, m_window->screen()->availableGeometry(), leastFrame);
    if (fit == frame)
        return;
    // resize() takes the size without the frame, so the margins come off again; setFramePosition()
    // takes the frame's corner as it is.
    m_window->resize(fit.size().shrunkBy(margins));
    m_window->setFramePosition(fit.topLeft());
}

void WindowPlacement::save()
{
    m_saveTimer.stop();
    if (!m_window || !m_normal)
        return;
    // The flag is read from the window now, as m_normal always carries false for it.
    const bool maximized = m_window->windowStates() & Qt::WindowMaximized;
    const QByteArray bytes = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(m_normal->position.x())
                                 .arg(m_normal->position.y())
                                 .arg(m_normal->size.width())
                                 .arg(m_normal->size.height())
                                 .arg(maximized ? 1 : 0)
                                 .toLatin1();
    // An unchanged frame costs no write. With nothing stored yet the comparison is false, so the
    // first save goes through.
    if (m_store.dataForKey(key(m_idiom)) == bytes)
        return;
    m_store.setObject(bytes, key(m_idiom));
    m_store.synchronize();
}
