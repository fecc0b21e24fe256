pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Trivora.Platform
import Trivora.Views
import Trivora.Menus

// Play Together's set-up: the players' names (2 to 6), questions each, the
// time limit and the level, and Start.
FocusScope {
    id: screen
    required property TogetherSetupViewController controller
    readonly property bool isIPad: controller.isIPad
    readonly property int textSize: Math.round((isIPad ? 22 : 16) * Theme.fontScale)

    // A white title on the action colour.
    component ActionButton: GameButton {
        id: action
        width: Math.max(screen.isIPad ? 220 : 160, actionTitle.implicitWidth + 32)
        height: Math.max(screen.isIPad ? 56 : 44, actionTitle.implicitHeight + 16)
        radius: 12
        opacity: !enabled ? 0.5 : touching ? 0.8 : 1
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.actionFill
        }
        Text {
            id: actionTitle
            anchors.centerIn: parent
            text: action.text
            font.pixelSize: screen.textSize
            font.weight: Font.DemiBold
            color: "white"
        }
    }

    // Deep enough for the white heading.
    Rectangle {
        anchors.fill: parent
        color: Theme.readableFill(Theme.systemBlue)
    }
    DiagonalGradient {
        anchors.fill: parent
        startColor: Theme.readableFill(Theme.systemBlue)
        endColor: Theme.readableFill(Theme.systemIndigo)
    }

    CloseButton {
        id: closeButton
        objectName: "closeButton"
        anchors { left: parent.left; leftMargin: 20 }
        y: screen.isIPad ? 50 : 20
        width: screen.isIPad ? 70 : 30
        height: width
        onClicked: screen.controller.closeButtonTapped()
    }

    Column {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.isIPad ? 56 : 16
        width: parent.width - 2 * (closeButton.anchors.leftMargin + closeButton.width + 8)
        FittingText {
            objectName: "titleLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Play Together")
            designSize: Math.round((screen.isIPad ? 40 : 28) * Theme.fontScale)
            font.bold: true
            color: "white"
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "subtitleLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: screen.controller.subtitle
            font.pixelSize: screen.textSize
            font.weight: Font.DemiBold
            color: "white"
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors { top: heading.bottom; topMargin: 16; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentWidth: width
        contentHeight: panel.height + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        function reveal(item: Item) {
            const top = item.mapToItem(scrollView.contentItem, 0, 0).y
            if (top < contentY)
                contentY = Math.max(0, top - 12)
            else if (top + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, top + item.height + 12 - height)
        }

        // The form on the screen's own background.
        Rectangle {
            id: panel
            x: 12
            width: scrollView.width - 24
            height: form.height + 32
            radius: 16
            color: Theme.systemBackground
        }
        Column {
            id: form
            x: 28
            y: 16
            width: scrollView.width - 56
            spacing: 12

            Text {
                objectName: "playersTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Players")
                font.pixelSize: screen.textSize
                font.weight: Font.DemiBold
                color: Theme.label
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // Counted: a name being typed keeps its field (and the focus).
            Repeater {
                model: screen.controller.names.length
                delegate: Row {
                    id: playerRow
                    required property int index
                    width: form.width
                    spacing: 8
                    T.TextField {
                        id: nameField
                        objectName: "playerName_" + playerRow.index
                        width: playerRow.width - removeButton.width - 8
                        height: Math.max(44, implicitHeight)
                        leftPadding: 12; rightPadding: 12; topPadding: 8; bottomPadding: 8
                        verticalAlignment: TextInput.AlignVCenter
                        text: screen.controller.names[playerRow.index] ?? ""
                        placeholderText: qsTr("Player %1").arg(playerRow.index + 1)
                        placeholderTextColor: Theme.secondaryText
                        font.pixelSize: screen.textSize
                        color: Theme.label
                        maximumLength: 40
                        activeFocusOnTab: true
                        Accessible.name: qsTr("Player %1 name").arg(playerRow.index + 1)
                        onTextEdited: screen.controller.setName(playerRow.index, text)
                        onActiveFocusChanged: if (activeFocus) scrollView.reveal(nameField)
                        background: Rectangle {
                            radius: 10
                            color: Theme.secondarySystemBackground
                            border.width: nameField.activeFocus ? 2 : 1
                            border.color: nameField.activeFocus ? Theme.link : Theme.systemGray
                        }
                    }
                    GameButton {
                        id: removeButton
                        objectName: "removePlayer_" + playerRow.index
                        width: 44
                        height: 44
                        radius: 22
                        text: qsTr("Remove player %1").arg(playerRow.index + 1)
                        enabled: screen.controller.canRemovePlayer
                        opacity: enabled ? 1 : 0.4
                        focusRingColor: Theme.link
                        onClicked: screen.controller.removePlayer(playerRow.index)
                        SymbolImage {
                            anchors.centerIn: parent
                            name: "xmark.circle.fill"
                            pointSize: 26
                            tint: Theme.secondaryText
                        }
                    }
                }
            }
            ActionButton {
                id: addButton
                objectName: "addPlayerButton"
                text: qsTr("Add Player")
                enabled: screen.controller.canAddPlayer
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(addButton)
                onClicked: screen.controller.addPlayer()
            }

            Text {
                objectName: "questionsTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Questions each")
                font.pixelSize: screen.textSize
                font.weight: Font.DemiBold
                color: Theme.label
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                id: counts
                width: parent.width
                spacing: 4
                Repeater {
                    model: [3, 5, 10]
                    delegate: SegmentButton {
                        required property int modelData
                        objectName: "questionsEach_" + modelData
                        width: (counts.width - 8) / 3
                        fontSize: screen.textSize
                        text: String(modelData)
                        Accessible.description: qsTr("Questions each")
                        selected: screen.controller.questionsEach === modelData
                        onClicked: screen.controller.chooseQuestionsEach(modelData)
                    }
                }
            }

            Text {
                objectName: "levelTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Level")
                font.pixelSize: screen.textSize
                font.weight: Font.DemiBold
                color: Theme.label
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Flow {
                id: levels
                width: parent.width
                spacing: 4
                readonly property real segmentWidth: width >= 4 * 90 + 12 ? (width - 12) / 4 : (width - 4) / 2
                Repeater {
                    model: screen.controller.levelChoices
                    delegate: SegmentButton {
                        required property var modelData
                        required property int index
                        objectName: "togetherLevel_" + index
                        width: levels.segmentWidth
                        fontSize: screen.textSize
                        text: modelData.title
                        enabled: modelData.enabled
                        Accessible.description: modelData.accessibleDescription
                        selected: screen.controller.level === index
                        onClicked: screen.controller.chooseLevel(index)
                    }
                }
            }

            Item {
                width: parent.width
                height: Math.max(timerSwitch.height, timerLabel.implicitHeight)
                Text {
                    id: timerLabel
                    objectName: "timerLabel"
                    anchors { left: parent.left; right: timerSwitch.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    text: qsTr("30 seconds a question")
                    font.pixelSize: screen.textSize
                    color: Theme.label
                    wrapMode: Text.WordWrap
                }
                SettingsSwitch {
                    id: timerSwitch
                    objectName: "timerSwitch"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: qsTr("30 seconds a question")
                    checked: screen.controller.timed
                    onToggled: screen.controller.setTimed(checked)
                }
            }

            Text {
                objectName: "startNote"
                width: parent.width
                visible: text.length > 0
                text: screen.controller.startNote
                font.pixelSize: screen.textSize
                color: Theme.label
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ActionButton {
                id: startButton
                objectName: "startButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Start")
                enabled: screen.controller.canStart
                Accessible.description: screen.controller.canStart ? "" : qsTr("%1, not available now").arg(screen.controller.startNote)
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(startButton)
                onClicked: screen.controller.start()
            }
        }
    }

    Keys.onEscapePressed: screen.controller.closeButtonTapped()
    Component.onCompleted: forceActiveFocus()
}
