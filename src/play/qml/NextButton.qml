import QtQuick
import Trivora.Platform
import Trivora.Views

// "Next Question" with an arrow on a blue pill; it sinks a little while pressed.
GameButton {
    id: nextButton
    required property bool isIPad

    text: qsTr("Next Question")
    // The designed 200 x 50 (300 x 80 on tablets), larger where larger
    // text needs it; never wider than its place, where a long title wraps.
    readonly property real maximumWidth: parent ? parent.width - 40 : 10000
    readonly property real titleWidth: Math.ceil(titleMetrics.advanceWidth)
    width: Math.min(maximumWidth, Math.max(isIPad ? 300 : 200, titleWidth + arrow.width + content.spacing + 40))
    height: Math.max(isIPad ? 80 : 50, title.height + 16)
    radius: 25
    // Down from touch-down until lifted, on the button or off it.
    scale: touching ? 0.95 : 1
    opacity: touching ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: 100 * Motion.timeScale } }
    Behavior on opacity { NumberAnimation { duration: 100 * Motion.timeScale } }

    Shadow {
        anchors.fill: parent
        radius: 25
        offsetY: 4
        blur: 8
        shadowOpacity: nextButton.touching ? 0.2 : 0.3
    }
    Rectangle {
        objectName: "nextBackground"
        anchors.fill: parent
        radius: 25
        // The layout's (0.2, 0.6, 0.8), deepened for the white title.
        color: Theme.readableFill(Qt.rgba(0.2, 0.6, 0.8, 1.0))
    }
    TextMetrics {
        id: titleMetrics
        font: title.font
        text: nextButton.text
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 10
        Text {
            id: title
            objectName: "nextTitle"
            anchors.verticalCenter: parent.verticalCenter
            // A pixel to spare, so that a title that fits never wraps on rounding.
            width: Math.min(nextButton.titleWidth + 1, nextButton.width - 39 - arrow.width - content.spacing)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: nextButton.text
            font.pixelSize: Math.round((nextButton.isIPad ? 30 : 18) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: "white"
        }
        SymbolImage {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.right"
            pointSize: nextButton.isIPad ? 30 : 20
            weight: Font.Medium
            tint: "white"
        }
    }
}
