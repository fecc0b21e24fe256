import QtQuick
import Trivora.Platform
import Trivora.Views

// A coloured button with a white symbol and a white title; 50 points tall on
// phones and 80 on tablets whatever its font.
GameButton {
    id: button
    required property string title
    required property string symbol
    required property color backgroundColor
    required property font titleFont
    required property bool isIPad

    text: title
    implicitWidth: content.implicitWidth + 60
    height: isIPad ? 80 : 50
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

    // The icon sits 10 points left of its place and 20 points before the title.
    Row {
        id: content
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -5
        spacing: 10
        SymbolImage {
            objectName: "customButtonIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            pointSize: 24
            weight: Font.Bold
            tint: "white"
        }
        Text {
            objectName: "customButtonTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            font: button.titleFont
            color: "white"
            textFormat: Text.PlainText
        }
    }
}
