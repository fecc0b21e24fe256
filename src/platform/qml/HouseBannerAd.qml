import QtQuick
import Trivora.Platform

// The demo's house banner: a card that advertises the game's own Rapid Fire
// mode, drawn in whatever banner area holds it (320 x 50).
Rectangle {
    objectName: "houseBanner"
    radius: 6
    gradient: Gradient {
        orientation: Gradient.Horizontal
        // Orange to pink, deep enough for the white texts.
        GradientStop { position: 0; color: Theme.readableFill("#FF9500") }
        GradientStop { position: 1; color: Theme.readableFill("#FF2D55") }
    }

    Row {
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 10
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "bolt.fill"
            pointSize: 24
            weight: Font.Bold
            tint: "white"
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                text: qsTr("Try Rapid Fire")
                font.pixelSize: 15
                font.bold: true
                color: "white"
            }
            Text {
                text: qsTr("How many can you answer in 60 seconds?")
                font.pixelSize: 11
                color: "white"
            }
        }
    }

    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: adLabel.width + 8
        height: 14
        radius: 3
        color: Qt.rgba(0, 0, 0, 0.25)
        Text {
            id: adLabel
            anchors.centerIn: parent
            text: qsTr("Ad")
            font.pixelSize: 10
            font.bold: true
            color: "white"
        }
    }
}
