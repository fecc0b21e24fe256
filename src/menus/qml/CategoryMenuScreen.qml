pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Menus

// The category menu: title and a scrolling column of category cards.
FocusScope {
    id: screen
    required property CategoryMenuViewController controller
    readonly property bool isIPad: controller.isIPad

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.1, 0.1, 0.2, 1) }
            GradientStop { position: 1; color: Qt.rgba(0.2, 0.2, 0.3, 1) }
        }
    }

    Text {
        id: titleLabel
        objectName: "titleLabel"
        anchors { top: parent.top; topMargin: screen.isIPad ? 20 : 0
                  left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20 }
        height: Math.max(50, implicitHeight)
        wrapMode: Text.WordWrap
        text: "Quiz Categories"
        font.pixelSize: Math.round((screen.isIPad ? 36 : 28) * Theme.fontScale)
        font.bold: true
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors { top: titleLabel.bottom; topMargin: screen.isIPad ? 40 : 0
                  left: parent.left; right: parent.right; bottom: parent.bottom }
        contentWidth: width
        contentHeight: stack.height + 40
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: stack
            objectName: "categoryStackView"
            x: 20; y: 20
            width: scrollView.width - 40
            spacing: screen.isIPad ? 40 : 20

            Repeater {
                model: screen.controller.cards
                delegate: CategoryCard {
                    required property var modelData
                    width: stack.width
                    info: modelData
                    isIPad: screen.isIPad
                    onClicked: screen.controller.categoryTapped(modelData.tag)
                    onActiveFocusChanged: if (activeFocus) scrollView.contentY = Math.max(0,
                        Math.min(y + 20 - (scrollView.height - height) / 2, scrollView.contentHeight - scrollView.height))
                }
            }
        }

        // Vertical scroll indicator.
        Rectangle {
            parent: scrollView
            anchors.right: parent.right
            anchors.rightMargin: 3
            width: 3
            radius: 1.5
            color: Qt.rgba(1, 1, 1, 0.4)
            visible: scrollView.contentHeight > scrollView.height && scrollView.moving
            y: scrollView.visibleArea.yPosition * scrollView.height
            height: scrollView.visibleArea.heightRatio * scrollView.height
        }
    }

    Component.onCompleted: forceActiveFocus()
}
