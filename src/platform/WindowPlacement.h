#pragma once

#include "Device.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <optional>

class QScreen;
class QWindow;
class UserDefaults;

// Where the game's window opens and how large: as the player left it on this
// device idiom (a phone-sized window and a tablet-sized one are remembered
// apart), or the idiom's size in the middle of the screen; never larger than
// the screen's available area (the desktop less its panels). Kept in the
// store beside the other settings.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    // A window as stored: its frame's top left corner, its size, and
    // whether it was maximized (the size is then the one to go back to).
    struct Frame
    {
        QPoint position;
        QSize size;
        bool maximized = false;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    WindowPlacement(UserDefaults& store, Device::Idiom idiom, QObject* parent = nullptr);

    // Where the window opens on the screens there are now.
    Frame openingFrame() const;

    // Sizes and places `window` (not shown yet) at the opening frame, then
    // keeps what the player does to it: moves and resizes are stored a
    // moment after they end, and at once when the window closes.
    void follow(QWindow& window);

    // Stores the window's frame now.
    void save();

    // The stored frame of an idiom; none when absent or unreadable.
    static std::optional<Frame> stored(const UserDefaults& store, Device::Idiom idiom);
    static QString key(Device::Idiom idiom);

    // `wanted` (a frame rectangle) moved and shrunk as little as possible
    // to lie within `available`; no smaller than `minimum` where the screen
    // has room for it.
    static QRect fitted(const QRect& wanted, const QRect& available, const QSize& minimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember();
    void fitFrameOnScreen();

    UserDefaults& m_store;
    Device::Idiom m_idiom;
    QPointer<QWindow> m_window;
    QTimer m_saveTimer;
    std::optional<Frame> m_normal; // the last frame seen in the normal state
    bool m_fittedOnce = false;
};
