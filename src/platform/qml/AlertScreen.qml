pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Trivora.Platform

// A system-style alert over a dimmed screen. A screen reader meets a dialog
// named by its title and described by its message, with the focus on the
// first action (the safe one: Cancel where there is one).
FocusScope {
    id: screen
    required property AlertController controller

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.3)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: card
        objectName: "alertCard"
        anchors.centerIn: parent
        width: 270
        height: column.height
        radius: 14
        color: Theme.dark ? "#2c2c2e" : "#f2f2f7"
        clip: true
        Accessible.role: Accessible.Dialog
        Accessible.name: screen.controller.title
        Accessible.description: screen.controller.message

        Column {
            id: column
            width: parent.width

            Item { width: 1; height: 19 }
            Text {
                objectName: "alertTitle"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                width: parent.width - 32
                x: 16
                text: screen.controller.title
                font.pixelSize: Math.round((17) * Theme.fontScale)
                font.weight: Font.DemiBold
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Item { width: 1; height: 4 }
            Text {
                objectName: "alertMessage"
                width: parent.width - 32
                x: 16
                text: screen.controller.message
                font.pixelSize: Math.round((13) * Theme.fontScale)
                color: Theme.label
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item { width: 1; height: 20 }

            Repeater {
                model: screen.controller.actionTitles
                // A system alert's action: Qt's button, highlighted while
                // held and, reached by the keyboard, while it has the focus.
                delegate: T.AbstractButton {
                    id: action
                    required property int index
                    required property string modelData
                    width: column.width
                    height: 44
                    text: modelData
                    focusPolicy: Qt.TabFocus
                    focus: index === 0
                    Accessible.name: modelData
                    Accessible.onPressAction: action.clicked()
                    Keys.onReturnPressed: action.clicked()
                    Keys.onEnterPressed: action.clicked()
                    onClicked: screen.controller.actionTapped(index)

                    Rectangle { width: parent.width; height: 1; color: Theme.separator }
                    Rectangle {
                        anchors.fill: parent
                        anchors.topMargin: 1
                        color: Theme.label
                        opacity: action.pressed ? 0.1 : 0
                    }
                    // The focus, whichever way it came: a ring in the link colour
                    // (over 3:1 against the card in both appearances).
                    Rectangle {
                        objectName: "alertActionFocusRing"
                        anchors.fill: parent
                        anchors.margins: 3
                        radius: 8
                        color: "transparent"
                        border.width: 2
                        border.color: Theme.link
                        visible: action.activeFocus
                    }
                    Text {
                        objectName: "alertAction_" + action.index
                        anchors.centerIn: parent
                        text: action.modelData
                        font.pixelSize: Math.round((17) * Theme.fontScale)
                        font.weight: screen.controller.preferredActions[action.index] ? Font.DemiBold : Font.Normal
                        color: Theme.link
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    Keys.onEscapePressed: screen.controller.actionTapped(0)
}
