import QtQuick
import Trivora.Platform
import Trivora.Views

// One mode on the mode picker: icon, title and description on the mode's colour.
GameButton {
    id: button
    required property var row
    required property bool isIPad

    objectName: "mode_" + row.tag
    text: row.title
    // A row with nothing to play (no mistakes to review) is disabled: no
    // focus, no press, and a screen reader hears it as unavailable.
    enabled: row.enabled
    Accessible.description: row.accessibleDescription
    implicitHeight: Math.max(isIPad ? 180 : 120, content.implicitHeight + 48)
    radius: 16

    // Pressed: 0.95 scale, 0.9 alpha, shadow 0.1; released: back, shadow 0.2
    // (a row starts at 0.3 until its first press).
    property real shadowOpacity: 0.3
    // Dragging off the row releases it, as lifting the finger would.
    readonly property bool held: pressed
    scale: held ? 0.95 : 1
    opacity: held ? 0.9 : 1
    onHeldChanged: shadowOpacity = held ? 0.1 : 0.2
    Behavior on scale { NumberAnimation { duration: 100 * Motion.timeScale } }
    Behavior on opacity { NumberAnimation { duration: 100 * Motion.timeScale } }
    Behavior on shadowOpacity { NumberAnimation { duration: 100 * Motion.timeScale } }

    // The shadow keeps the 120-point shape of a phone row, whatever the row's height.
    Shadow {
        width: parent.width
        height: 120
        radius: 16
        blur: 8
        shadowOpacity: button.shadowOpacity
    }

    Rectangle {
        objectName: "modeBackground"
        anchors.fill: parent
        radius: 16
        color: Theme.readableFill(button.row.colour)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.3)
    }

    Row {
        id: content
        anchors { left: parent.left; right: parent.right; margins: 24; verticalCenter: parent.verticalCenter }
        spacing: 20

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            width: button.isIPad ? 65 : 45
            height: width
            name: button.row.icon
            pointSize: button.isIPad ? 70 : 35
            weight: Font.Bold
            tint: "white"
            fontSizeMode: Text.Fit
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - (button.isIPad ? 65 : 45) - content.spacing
            spacing: 8
            // A word longer than the line (German compounds) shrinks to fit.
            FittingText {
                objectName: "modeTitle"
                width: parent.width
                text: button.row.title
                designSize: Math.round((button.isIPad ? 40 : 24) * Theme.fontScale)
                font.bold: true
                color: "white"
            }
            Text {
                objectName: "modeDescription"
                width: parent.width
                text: button.row.description
                font.pixelSize: Math.round((button.isIPad ? 25 : 16) * Theme.fontScale)
                font.weight: Font.Medium
                color: "white"
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
        }
    }

    onCanceled: shadowOpacity = 0.2
}
