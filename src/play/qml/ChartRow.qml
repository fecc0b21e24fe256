import QtQuick
import Trivora.Platform

// One bar of the expert's chart: "Option N", a grey track with the blue share
// drawn over it, and the percentage. The track takes whatever width the two
// labels leave; the labels are never squeezed.
Item {
    id: row
    property string optionText
    property int percentage
    property string percentageText
    property bool isIPad

    height: Math.max(isIPad ? 50 : 30, optionLabel.implicitHeight + 4)

    Text {
        id: optionLabel
        objectName: "optionLabel"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        text: row.optionText
        font.pixelSize: Math.round((row.isIPad ? 25 : 16) * Theme.fontScale)
        color: Theme.label
        textFormat: Text.PlainText
    }
    Rectangle {
        id: track
        objectName: "track"
        anchors {
            left: optionLabel.right; leftMargin: 8
            right: percentageLabel.left; rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        height: row.isIPad ? 16 : 8
        radius: 4
        color: Theme.systemGray5
    }
    Rectangle {
        objectName: "bar"
        anchors { left: track.left; verticalCenter: track.verticalCenter }
        height: track.height
        width: Math.max(0, track.width * (row.percentage / 100))
        radius: 4
        color: Theme.systemBlue
    }
    Text {
        id: percentageLabel
        objectName: "percentageLabel"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: row.percentageText
        font.pixelSize: Math.round((row.isIPad ? 25 : 16) * Theme.fontScale)
        font.weight: Font.Medium
        color: Theme.label
        textFormat: Text.PlainText
    }
}
