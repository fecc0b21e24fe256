import QtQuick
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
        height: 56
        color: Theme.secondarySystemBackground

        Text {
            anchors.centerIn: parent
            text: screen.controller.rootViewController.title
            font.pixelSize: Math.round((17) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: Theme.label
            textFormat: Text.PlainText
        }

        Text {
            id: leftButton
            objectName: "leftBarButton"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: screen.controller.rootViewController.leftBarButtonTitle
            font.pixelSize: Math.round((17) * Theme.fontScale)
            color: Theme.systemBlue
            opacity: leftArea.pressed ? 0.4 : 1
            textFormat: Text.PlainText
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: screen.controller.rootViewController.leftBarButtonTapped()
            Keys.onReturnPressed: screen.controller.rootViewController.leftBarButtonTapped()
            Keys.onSpacePressed: screen.controller.rootViewController.leftBarButtonTapped()

            MouseArea {
                id: leftArea
                anchors.fill: parent
                anchors.margins: -10
                onClicked: screen.controller.rootViewController.leftBarButtonTapped()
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
