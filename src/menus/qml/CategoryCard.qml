import QtQuick
import Trivora.Platform
import Trivora.Views

// One category on the menu: icon, title, description, score and progress on
// a diagonal gradient. One button named by the category's title, described
// by its score and progress.
GameButton {
    id: card
    required property var info
    required property bool isIPad

    objectName: info.identifier
    text: info.accessibleName
    Accessible.description: info.accessibleDescription
    implicitHeight: isIPad ? 200 : 160
    radius: 15

    DiagonalGradient {
        anchors.fill: parent
        radius: 15
        // The category's hues, deep enough for the white texts.
        startColor: Theme.readableFill(card.info.gradientStart)
        endColor: Theme.readableFill(card.info.gradientEnd)
        gradientHeight: card.isIPad ? 250 : 160
    }

    SymbolImage {
        id: icon
        objectName: "cardIcon"
        x: 20; y: 20
        width: card.isIPad ? 70 : 40
        height: width
        name: card.info.icon
        pointSize: card.isIPad ? 60 : 30
        weight: Font.Bold
        tint: "white"
        fontSizeMode: Text.Fit
    }

    Column {
        id: textColumn
        anchors { left: icon.right; leftMargin: 16; top: icon.top; right: parent.right; rightMargin: 20 }
        spacing: 4
        Text {
            objectName: "cardTitle"
            width: parent.width
            text: card.info.title
            font.pixelSize: Math.round((card.isIPad ? 35 : 24) * Theme.fontScale)
            font.bold: true
            color: "white"
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            objectName: "cardDescription"
            width: parent.width
            text: card.info.description
            font.pixelSize: Math.round((card.isIPad ? 22 : 14) * Theme.fontScale)
            font.weight: Font.Medium
            color: "white"
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    Text {
        objectName: "cardScore"
        anchors { left: textColumn.left; top: textColumn.bottom; topMargin: card.isIPad ? 32 : 16 }
        text: card.info.scoreText
        font.pixelSize: Math.round((card.isIPad ? 25 : 16) * Theme.fontScale)
        font.weight: Font.DemiBold
        color: "white"
        textFormat: Text.PlainText
    }

    Row {
        id: bottomRow
        anchors { left: textColumn.left; right: parent.right; rightMargin: 20
                  bottom: parent.bottom; bottomMargin: card.isIPad ? 15 : 20 }
        height: progressLabel.height
        spacing: 12

        Rectangle {
            id: track
            objectName: "progressTrack"
            anchors.verticalCenter: parent.verticalCenter
            width: bottomRow.width * 0.7
            height: card.isIPad ? 8 : 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.3)
            clip: true
            Rectangle {
                objectName: "progressFill"
                width: track.width * card.info.progress
                height: parent.height
                radius: 2
                color: "white"
            }
        }
        Text {
            id: progressLabel
            objectName: "cardProgress"
            anchors.verticalCenter: parent.verticalCenter
            text: card.info.progressText
            font.pixelSize: Math.round((card.isIPad ? 25 : 16) * Theme.fontScale)
            font.weight: Font.Medium
            color: "white"
            textFormat: Text.PlainText
        }
    }
}
