import QtQuick
import Trivora.Platform
import Trivora.Views

// A button of the game's alert: blue with white text (primary) or grey with
// blue text (secondary).
GameButton {
    id: button
    required property string title
    required property bool primary
    required property bool isIPad
    readonly property real contentHeight: label.implicitHeight + 24
    // How wide the button must be for its title to stay on one line.
    readonly property real titleWidth: label.implicitWidth + 2 * horizontalMargin
    readonly property real horizontalMargin: 16
    readonly property color color: primary ? Theme.actionFill : Theme.systemGray5

    text: title
    radius: 12
    focusRingColor: Theme.label
    opacity: touching ? 0.7 : 1

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: button.color
    }
    Text {
        id: label
        anchors { fill: parent; leftMargin: button.horizontalMargin; rightMargin: button.horizontalMargin; topMargin: 12; bottomMargin: 12 }
        text: button.title
        font.pixelSize: Math.round((button.isIPad ? 30 : 18) * Theme.fontScale)
        font.weight: Font.DemiBold
        color: button.primary ? "white" : Theme.link
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }
}
