import QtQuick
import Trivora.Platform
import Trivora.Views

// A coloured button with a white symbol and a white title; 50 points tall on
// phones and 80 on tablets whatever its font, taller only where a long title
// wraps onto a second line.
GameButton {
    id: button
    required property string title
    required property string symbol
    required property color backgroundColor
    required property font titleFont
    required property bool isIPad

    text: title
    // Room for the symbol and the title on one line, 30 points either side.
    readonly property real titleWidth: Math.ceil(titleMetrics.advanceWidth) + 2
    implicitWidth: icon.width + content.spacing + titleWidth + 60
    height: Math.max(isIPad ? 80 : 50, titleText.lineCount > 1 ? content.height + 16 : 0)
    radius: 12

    Shadow {
        anchors.fill: parent
        radius: 12
        blur: 4
        shadowOpacity: 0.3
    }
    Rectangle {
        objectName: "customButtonBackground"
        anchors.fill: parent
        radius: 12
        color: button.backgroundColor
        opacity: button.touching ? 0.7 : 1
    }

    // The title's width on one line.
    TextMetrics {
        id: titleMetrics
        font: button.titleFont
        text: button.title
    }

    // The icon sits 10 points left of its place and 20 points before the title.
    Row {
        id: content
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -5
        spacing: 10
        SymbolImage {
            id: icon
            objectName: "customButtonIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            pointSize: 24
            weight: Font.Bold
            tint: "white"
        }
        Text {
            id: titleText
            objectName: "customButtonTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(button.titleWidth, button.width - 60 - icon.width - content.spacing)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: button.title
            font: button.titleFont
            color: "white"
            textFormat: Text.PlainText
        }
    }
}
