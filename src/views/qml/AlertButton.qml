import QtQuick
import Trivora.Platform

// A button of the game's alert: blue with white text (primary) or grey with
// blue text (secondary).
Rectangle {
    id: button
    required property string title
    required property bool primary
    required property bool isIPad
    readonly property real contentHeight: label.implicitHeight + 24
    signal tapped()

    radius: 12
    color: primary ? Theme.systemBlue : Theme.systemGray5
    opacity: area.pressed ? 0.7 : 1
    border.color: Theme.label
    border.width: activeFocus ? 2 : 0
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: button.tapped()
    Keys.onReturnPressed: button.tapped()
    Keys.onEnterPressed: button.tapped()
    Keys.onSpacePressed: button.tapped()

    Text {
        id: label
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 12; bottomMargin: 12 }
        text: button.title
        font.pixelSize: Math.round((button.isIPad ? 30 : 18) * Theme.fontScale)
        font.weight: Font.DemiBold
        color: button.primary ? "white" : Theme.systemBlue
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
