import QtQuick
import QtQuick.Templates as T
import Trivora.Platform

// An on/off switch in the game's colours: Qt's switch, so it has the check
// box role with its state, Tab focus and Space; Return, Enter and the
// accessibility press and toggle actions flip it too. `toggled` reports
// every flip the player makes.
T.Switch {
    id: control

    // 1 on phones; tablets draw it larger.
    property real sizeFactor: 1

    implicitWidth: 51 * sizeFactor
    implicitHeight: 31 * sizeFactor
    padding: 0
    spacing: 0
    focusPolicy: Qt.TabFocus
    Accessible.name: text

    function flip() {
        if (!control.enabled)
            return
        control.toggle()
        control.toggled()
    }
    Accessible.onPressAction: control.flip()
    Accessible.onToggleAction: control.flip()
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            control.flip()
    }

    indicator: Rectangle {
        objectName: "switchTrack"
        width: control.width
        height: control.height
        radius: height / 2
        // Both readable against the screen and the panel (3:1 and more).
        color: control.checked ? Theme.actionFill : Theme.systemGray
        Rectangle {
            objectName: "switchKnob"
            y: 2
            width: parent.height - 4
            height: width
            radius: width / 2
            // On at the end of the line: the right, or the left where mirrored.
            x: control.checked !== control.mirrored ? parent.width - width - 2 : 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 150 * Motion.timeScale } }
        }
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.link
        visible: control.visualFocus
    }
}
