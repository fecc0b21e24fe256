import QtQuick
import Trivora.Platform
import Trivora.Views

// The round white "close" symbol of a full-screen view; it dims while held.
GameButton {
    id: button
    text: qsTr("Close")
    radius: width / 2
    opacity: touching ? 0.5 : 1

    // Its own dark backdrop: the white symbol stays visible over any colour,
    // the white card included.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.9
        height: width
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    SymbolImage {
        anchors.fill: parent
        name: "xmark.circle.fill"
        pointSize: button.width / 1.2
        tint: "white"
    }
}
