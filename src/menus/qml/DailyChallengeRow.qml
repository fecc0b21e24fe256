import QtQuick
import Trivora.Platform
import Trivora.Views

// The Daily Challenge above the category cards: its title, today's date,
// whether today's waits, is begun or is done (with the result), and the
// streak. A done challenge offers "Copy Result" beside it.
Item {
    id: dailyRow
    required property var row
    required property bool isIPad
    signal opened()
    signal copied()

    implicitHeight: Math.max(isIPad ? 150 : 120, texts.implicitHeight + 32)
        + (copyButton.visible ? copyButton.height + 12 : 0)

    GameButton {
        id: rowButton
        objectName: "dailyChallengeRow"
        width: parent.width
        height: Math.max(dailyRow.isIPad ? 150 : 120, texts.implicitHeight + 32)
        radius: 15
        text: dailyRow.row.title
        enabled: dailyRow.row.enabled
        Accessible.description: dailyRow.row.accessibleDescription
        onClicked: dailyRow.opened()
        opacity: touching ? 0.8 : 1

        DiagonalGradient {
            anchors.fill: parent
            radius: 15
            startColor: Theme.readableFill(Theme.systemIndigo)
            endColor: Theme.readableFill(Theme.systemPurple)
            gradientHeight: parent.height
        }
        SymbolImage {
            id: icon
            objectName: "dailyIcon"
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: dailyRow.isIPad ? 60 : 40
            height: width
            name: "star.fill"
            pointSize: dailyRow.isIPad ? 50 : 30
            weight: Font.Bold
            tint: "white"
            fontSizeMode: Text.Fit
        }
        Column {
            id: texts
            anchors { left: icon.right; leftMargin: 16; right: parent.right; rightMargin: 20
                      verticalCenter: parent.verticalCenter }
            spacing: 2
            FittingText {
                objectName: "dailyTitle"
                width: parent.width
                text: dailyRow.row.title
                designSize: Math.round((dailyRow.isIPad ? 32 : 22) * Theme.fontScale)
                font.bold: true
                color: "white"
            }
            Text {
                objectName: "dailyDate"
                width: parent.width
                text: dailyRow.row.dateText
                font.pixelSize: Math.round((dailyRow.isIPad ? 22 : 15) * Theme.fontScale)
                color: "white"
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "dailyStatus"
                width: parent.width
                text: dailyRow.row.statusText
                font.pixelSize: Math.round((dailyRow.isIPad ? 22 : 15) * Theme.fontScale)
                font.weight: Font.DemiBold
                color: "white"
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "dailyStreak"
                width: parent.width
                text: dailyRow.row.streakText
                font.pixelSize: Math.round((dailyRow.isIPad ? 20 : 14) * Theme.fontScale)
                color: "white"
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
            }
        }
    }

    GameButton {
        id: copyButton
        objectName: "copyResultButton"
        visible: dailyRow.row.done
        anchors { top: rowButton.bottom; topMargin: 12; right: parent.right }
        width: Math.max(dailyRow.isIPad ? 220 : 160, copyTitle.implicitWidth + 32)
        height: Math.max(dailyRow.isIPad ? 56 : 44, copyTitle.implicitHeight + 16)
        radius: 12
        text: qsTr("Copy Result")
        Accessible.description: qsTr("Puts the result, without questions or answers, on the clipboard")
        opacity: touching ? 0.8 : 1
        onClicked: dailyRow.copied()
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.actionFill
        }
        Text {
            id: copyTitle
            anchors.centerIn: parent
            text: copyButton.text
            font.pixelSize: Math.round((dailyRow.isIPad ? 22 : 16) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: "white"
        }
    }
}
