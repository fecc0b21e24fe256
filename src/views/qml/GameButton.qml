import QtQuick
import QtQuick.Templates as T

// The base of every tappable view of the game: a Qt Quick Controls button
// drawn in the game's own look. Qt gives it the button role, its name (set
// `text` to the visible title), Tab focus, Space and the accessibility press
// action; Return and Enter click it too. Whatever starts it — a
// tap, a key or an assistive technology — ends in `clicked`.
//
// `pressed` is true while the finger is down on the button; `touching`
// stays true from touch-down to lift-off even when the finger has been
// dragged off (`released` when lifted on the button, `canceled` when lifted
// outside it or taken over by a scrolling view).
//
// The focus ring is drawn only when the keyboard brought the focus: a tap
// or a program giving the focus shows none.
T.AbstractButton {
    id: control

    // The corner radius the ring follows.
    property real radius: 0
    property color focusRingColor: "white"
    // A second, thinner ring just outside the first, in a colour that stands
    // out where the first does not (white on a light orange): one of the two
    // reaches 3:1 against whatever lies around the button.
    property color focusRingHalo: "black"
    property real focusRingWidth: 3
    // How far the ring stands outside the button's edge.
    property real focusRingOffset: 3
    readonly property bool focusRingShown: visualFocus
    readonly property alias touching: state.touching

    focusPolicy: Qt.TabFocus
    // Qt names a button by its text only while nothing else has touched its
    // Accessible properties; a description set beside it must not lose the name.
    Accessible.name: text
    // Qt 6.4 gives a button the press action in the accessibility tree but
    // runs it only where a handler is connected: it clicks, as a tap would.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    padding: 0
    spacing: 0
    // Return and Enter click it at once (Space clicks on release).
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            control.clicked()
    }

    onPressed: state.touching = true
    onReleased: state.touching = false
    onCanceled: state.touching = false

    QtObject {
        id: state
        property bool touching: false
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -control.focusRingOffset
        radius: control.radius > 0 ? control.radius + control.focusRingOffset : 0
        color: "transparent"
        border.width: control.focusRingWidth
        border.color: control.focusRingColor
        visible: control.focusRingShown
        z: 100

        Rectangle {
            objectName: "focusRingHalo"
            anchors.fill: parent
            anchors.margins: -2
            radius: parent.radius > 0 ? parent.radius + 2 : 0
            color: "transparent"
            border.width: 2
            border.color: control.focusRingHalo
            visible: control.focusRingHalo.a > 0
        }
    }
}
