pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Menus

// Settings: Contact Us, Rate the App, Top Apps.
FocusScope {
    id: screen
    required property SettingsViewController controller

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }

    Column {
        id: stack
        objectName: "buttonStack"
        anchors { verticalCenter: parent.verticalCenter
                  left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20 }
        spacing: 30

        Repeater {
            model: screen.controller.buttons
            delegate: CustomButton {
                required property var modelData
                required property int index
                objectName: "settingsButton_" + index
                width: stack.width
                title: modelData.title
                symbol: modelData.icon
                backgroundColor: Theme.readableFill(Theme[modelData.colour])
                titleFont.pixelSize: screen.controller.isIPad ? 30 : 20
                titleFont.weight: Font.DemiBold
                isIPad: screen.controller.isIPad
                onClicked: screen.controller[modelData.action]()
            }
        }
    }
}
