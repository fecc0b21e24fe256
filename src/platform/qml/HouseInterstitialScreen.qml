import QtQuick
import QtQuick.Templates as T
import Trivora.Platform

// The demo's house interstitial: a full-screen advertisement for the game's
// own Rapid Fire mode, with a close control in the top right corner.
FocusScope {
    id: screen
    required property HouseInterstitialViewController controller

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1C1C3A" }
            GradientStop { position: 1; color: "#4A1C5C" }
        }
        // Nothing underneath takes a touch while the advertisement shows.
        MouseArea { anchors.fill: parent }
    }

    Text {
        anchors { left: parent.left; leftMargin: 20 }
        y: 26
        text: qsTr("Ad")
        font.pixelSize: Math.round((14) * Theme.fontScale)
        font.weight: Font.DemiBold
        color: Qt.rgba(1, 1, 1, 0.7)
    }

    // The close symbol, with a touch area 8 points wider all round.
    T.AbstractButton {
        id: closeButton
        objectName: "adCloseButton"
        anchors { right: parent.right; rightMargin: 12 }
        y: 12
        width: 52
        height: 52
        text: qsTr("Close advertisement")
        focusPolicy: Qt.TabFocus
        Accessible.onPressAction: closeButton.clicked()
        Keys.onReturnPressed: closeButton.clicked()
        Keys.onEnterPressed: closeButton.clicked()
        onClicked: screen.controller.closeButtonTapped()

        SymbolImage {
            anchors.centerIn: parent
            width: 36
            height: 36
            name: "xmark.circle.fill"
            pointSize: 30
            tint: "white"
            opacity: closeButton.pressed ? 0.5 : 1
        }
        Rectangle {
            anchors.centerIn: parent
            width: 42
            height: 42
            radius: 21
            color: "transparent"
            border.width: 3
            border.color: "white"
            visible: closeButton.visualFocus
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: 16

        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "bolt.fill"
            pointSize: 80
            weight: Font.Bold
            tint: "#FF9500"
        }
        Text {
            objectName: "adHeadline"
            width: parent.width
            text: qsTr("Rapid Fire")
            font.pixelSize: Math.round((34) * Theme.fontScale)
            font.bold: true
            color: "white"
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: qsTr("Sixty seconds, one category. How many questions can you get right?")
            font.pixelSize: Math.round((18) * Theme.fontScale)
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Text {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        text: qsTr("A house advertisement of the demo ad service")
        font.pixelSize: Math.round((12) * Theme.fontScale)
        color: Qt.rgba(1, 1, 1, 0.6)
    }

    Keys.onEscapePressed: screen.controller.closeButtonTapped()
}
