import QtQuick
import Trivora.Platform
import Trivora.Views

// The round white "close" symbol of a full-screen view; it dims while held.
GameButton {
    id: button
    text: "Close"
    radius: width / 2
    opacity: touching ? 0.5 : 1

    SymbolImage {
        anchors.fill: parent
        name: "xmark.circle.fill"
        pointSize: button.width / 1.2
        tint: "white"
    }
}
