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
    // The designed 160 (200 on tablets), taller where larger text or a
    // two-line description needs it: the score and the progress row never
    // run into the texts above them.
    implicitHeight: Math.max(isIPad ? 200 : 160,
                             scoreLabel.y + scoreLabel.implicitHeight + bottomRow.height + bottomRow.anchors.bottomMargin)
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
        anchors { left: parent.left; leftMargin: 20 }
        y: 20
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
        FittingText {
            objectName: "cardTitle"
            width: parent.width
            text: card.info.title
            designSize: Math.round((card.isIPad ? 35 : 24) * Theme.fontScale)
            font.bold: true
            color: "white"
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
        id: scoreLabel
        objectName: "cardScore"
        anchors { left: textColumn.left; right: textColumn.right; top: textColumn.bottom; topMargin: card.isIPad ? 32 : 16 }
        wrapMode: Text.WordWrap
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
            // 70 % of the row, less where the count needs the room.
            width: Math.max(0, Math.min(bottomRow.width * 0.7, bottomRow.width - bottomRow.spacing - progressLabel.width))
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
            // A count wider than the row shrinks to fit inside the card.
            width: Math.min(implicitWidth, bottomRow.width)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            font.pixelSize: Math.round((card.isIPad ? 25 : 16) * Theme.fontScale)
            font.weight: Font.Medium
            color: "white"
            textFormat: Text.PlainText
        }
    }
}
