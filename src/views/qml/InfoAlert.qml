import QtQuick
import Trivora.Platform
import Trivora.Views

// The game's alert card: title, message, one or two buttons (secondary left).
// While it is shown it keeps the keyboard: Tab moves between its buttons and
// no key reaches the screen behind it.
FocusScope {
    id: card
    required property InfoAlertView alert
    readonly property bool isIPad: alert.isIPad

    objectName: "infoAlert"
    // A screen reader meets a dialog named by its title, described by its
    // message, with the texts and buttons inside.
    Accessible.role: Accessible.Dialog
    Accessible.name: alert.title
    Accessible.description: alert.message
    anchors.centerIn: parent
    // Removed from the screen, it keeps its size until it is deleted.
    width: parent ? parent.width * 0.85 : width
    height: parent ? Math.min(content.implicitHeight + 48, parent.height * 0.7) : height
    z: 1001
    opacity: 0
    Component.onCompleted: { opacity = 1; primaryButton.forceActiveFocus() }
    Behavior on opacity { NumberAnimation { duration: 300 * Motion.timeScale } }

    Keys.onPressed: (event) => event.accepted = true

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.systemBackground
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.margins: 24
        contentHeight: content.implicitHeight
        interactive: contentHeight > height
        clip: true

        Column {
            id: content
            width: scroller.width
            spacing: 16

            Text {
                objectName: "alertTitle"
                width: parent.width
                text: card.alert.title
                Accessible.role: Accessible.Heading
                Accessible.name: text
                font.pixelSize: Math.round((card.isIPad ? 35 : 24) * Theme.fontScale)
                font.bold: true
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                objectName: "alertMessage"
                width: parent.width
                text: card.alert.message
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Math.round((card.isIPad ? 25 : 16) * Theme.fontScale)
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            // Two buttons side by side where both titles fit on one line,
            // else one above the other, each as wide as the card.
            Grid {
                id: buttonRow
                width: parent.width
                spacing: 16
                readonly property int count: card.alert.hasSecondaryButton ? 2 : 1
                readonly property bool sideBySide: count === 1
                    || Math.max(secondaryButton.titleWidth, primaryButton.titleWidth) <= (width - spacing) / 2
                columns: sideBySide ? count : 1
                readonly property real buttonWidth: (width - spacing * (columns - 1)) / columns
                readonly property real buttonHeight: Math.max(card.isIPad ? 70 : 50,
                    secondaryButton.contentHeight, primaryButton.contentHeight)

                AlertButton {
                    id: secondaryButton
                    objectName: "secondaryButton"
                    visible: card.alert.hasSecondaryButton
                    width: buttonRow.buttonWidth
                    height: buttonRow.buttonHeight
                    title: card.alert.secondaryButtonTitle
                    primary: false
                    isIPad: card.isIPad
                    onClicked: card.alert.secondaryButtonTapped()
                    KeyNavigation.right: primaryButton
                    KeyNavigation.tab: primaryButton
                    KeyNavigation.backtab: primaryButton
                }
                AlertButton {
                    id: primaryButton
                    objectName: "primaryButton"
                    width: buttonRow.buttonWidth
                    height: buttonRow.buttonHeight
                    title: card.alert.primaryButtonTitle
                    primary: true
                    isIPad: card.isIPad
                    onClicked: card.alert.primaryButtonTapped()
                    KeyNavigation.left: secondaryButton
                    KeyNavigation.tab: secondaryButton.visible ? secondaryButton : primaryButton
                    KeyNavigation.backtab: secondaryButton.visible ? secondaryButton : primaryButton
                }
            }
        }
    }
}
