import QtQuick
import QtQuick.Templates as T
import Trivora.Platform

// One choice of a segmented control: Qt's radio button, so a screen reader
// finds it as one with its checked state; Tab reaches it, and Space, Return,
// Enter, a tap or the accessibility press action end in `clicked`. It shows
// `selected` (what the game has chosen), filled while it is the chosen one.
T.RadioButton {
    id: segment
    required property bool selected
    property real fontSize: 15

    checked: selected
    padding: 0
    spacing: 0
    focusPolicy: Qt.TabFocus
    implicitHeight: Math.max(36, label.implicitHeight + 12)
    Accessible.name: text
    Accessible.onPressAction: if (segment.enabled) segment.clicked()
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            segment.clicked()
    }

    Rectangle {
        objectName: "segmentFill"
        anchors.fill: parent
        radius: 8
        color: segment.selected ? Theme.actionFill : "transparent"
        opacity: segment.pressed && !segment.selected ? 0.5 : 1
    }
    Text {
        id: label
        objectName: "segmentTitle"
        anchors.centerIn: parent
        width: parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: segment.text
        font.pixelSize: segment.fontSize
        font.weight: segment.selected ? Font.DemiBold : Font.Normal
        color: segment.selected ? "white" : (segment.enabled ? Theme.label : Theme.secondaryText)
        textFormat: Text.PlainText
    }
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -2
        radius: 10
        color: "transparent"
        border.width: 2
        // On the chosen segment's fill the link colour would hardly show: the
        // label colour reaches 3:1 against the fill and the field around it.
        border.color: segment.selected ? Theme.label : Theme.link
        visible: segment.visualFocus
        z: 100
    }
}
