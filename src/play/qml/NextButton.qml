import QtQuick
import Trivora.Platform
import Trivora.Views

// "Next Question" with an arrow on a blue pill; it sinks a little while pressed.
Item {
    id: nextButton
    required property bool isIPad
    signal tapped()

    width: isIPad ? 300 : 200
    height: isIPad ? 80 : 50
    scale: area.pressed ? 0.95 : 1
    opacity: area.pressed ? 0.9 : 1
    activeFocusOnTab: visible
    Accessible.role: Accessible.Button
    Accessible.name: "Next Question"
    Accessible.onPressAction: nextButton.tapped()
    Behavior on scale { NumberAnimation { duration: 100 * Motion.timeScale } }
    Behavior on opacity { NumberAnimation { duration: 100 * Motion.timeScale } }

    Shadow {
        anchors.fill: parent
        radius: 25
        offsetY: 4
        blur: 8
        shadowOpacity: area.pressed ? 0.2 : 0.3
    }
    Rectangle {
        objectName: "nextBackground"
        anchors.fill: parent
        radius: 25
        color: Qt.rgba(0.2, 0.6, 0.8, 1.0)
        border.width: nextButton.activeFocus ? 2 : 0
        border.color: "white"
    }
    Row {
        anchors.centerIn: parent
        spacing: 10
        Text {
            objectName: "nextTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: "Next Question"
            font.pixelSize: Math.round((nextButton.isIPad ? 30 : 18) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: "white"
        }
        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow.right"
            pointSize: nextButton.isIPad ? 30 : 20
            weight: Font.Medium
            tint: "white"
        }
    }

    Keys.onReturnPressed: nextButton.tapped()
    Keys.onEnterPressed: nextButton.tapped()
    Keys.onSpacePressed: nextButton.tapped()

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: nextButton.tapped()
    }
}
