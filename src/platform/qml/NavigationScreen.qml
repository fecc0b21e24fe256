import QtQuick
import QtQuick.Templates as T
import Trivora.Platform

// A navigation bar with the root screen's title and left button, over that screen.
FocusScope {
    id: screen
    required property NavigationController controller
    required property Item rootView

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        // Taller where larger desktop text makes its title or button taller.
        // A title too wide to sit centred beside the button goes under it.
        readonly property real besideButton: width - 2 * (6 + leftButton.width + 8)
        readonly property bool titleBeside: barTitle.implicitWidth <= besideButton
        height: titleBeside ? Math.max(56, barTitle.height + 16, leftButton.implicitHeight + 4)
                            : leftButton.implicitHeight + barTitle.height + 12
        color: Theme.secondarySystemBackground

        Text {
            id: barTitle
            anchors.horizontalCenter: parent.horizontalCenter
            y: bar.titleBeside ? (bar.height - height) / 2 : leftButton.y + leftButton.height + 2
            width: Math.min(implicitWidth, bar.width - 24)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: screen.controller.rootViewController.title
            font.pixelSize: Math.round((17) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: Theme.label
            textFormat: Text.PlainText
        }

        T.AbstractButton {
            id: leftButton
            objectName: "leftBarButton"
            anchors { left: parent.left; leftMargin: 6 }
            y: bar.titleBeside ? (bar.height - height) / 2 : 2
            // The touch area reaches 10 points around the title.
            padding: 10
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            contentItem: Text {
                text: leftButton.text
                font.pixelSize: Math.round(17 * Theme.fontScale)
                color: Theme.link
                opacity: leftButton.pressed ? 0.4 : 1
                textFormat: Text.PlainText
            }
            text: screen.controller.rootViewController.leftBarButtonTitle
            // Named by its title for a screen reader, in the player's language.
            Accessible.name: text
            focusPolicy: Qt.TabFocus
            Accessible.onPressAction: leftButton.clicked()
            Keys.onReturnPressed: leftButton.clicked()
            Keys.onEnterPressed: leftButton.clicked()
            onClicked: screen.controller.rootViewController.leftBarButtonTapped()

            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 2
                border.color: Theme.systemBlue
                visible: leftButton.visualFocus
            }
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.separator
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        Component.onCompleted: {
            screen.rootView.parent = content
            screen.rootView.anchors.fill = content
        }
    }

    Keys.onEscapePressed: screen.controller.rootViewController.leftBarButtonTapped()
}
