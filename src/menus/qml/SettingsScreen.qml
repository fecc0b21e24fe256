pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Menus

// Settings: Sound (on/off and volume), Appearance, Extra Time, Language, Reset Progress,
// then Contact Us, Rate the App, Top Apps, from the top, scrolling where the
// window is too short for them.
FocusScope {
    id: screen
    required property SettingsViewController controller
    readonly property bool isIPad: controller.isIPad
    readonly property real sizeFactor: isIPad ? 1.3 : 1
    readonly property int textSize: Math.round((isIPad ? 22 : 17) * Theme.fontScale)
    readonly property int noteSize: Math.round((isIPad ? 17 : 13) * Theme.fontScale)
    readonly property real panelPadding: isIPad ? 20 : 14
    // A screen reader says where the player is, then the first control.
    Accessible.role: Accessible.Pane
    Accessible.name: controller.title
    Component.onCompleted: soundSwitch.forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }

    Flickable {
        id: scrollView
        objectName: "settingsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.height + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "settingsContent"
            x: 20
            y: 20
            width: scrollView.width - 40
            spacing: screen.isIPad ? 30 : 24

            // Sound: the switch, then the volume it plays at.
            Rectangle {
                id: soundPanel
                objectName: "soundPanel"
                width: content.width
                height: soundColumn.height + 2 * screen.panelPadding
                radius: 12
                color: Theme.secondarySystemBackground

                Column {
                    id: soundColumn
                    x: screen.panelPadding
                    y: screen.panelPadding
                    width: parent.width - 2 * screen.panelPadding
                    spacing: 10

                    Item {
                        width: parent.width
                        height: Math.max(soundTitle.height, soundSwitch.height)
                        Text {
                            id: soundTitle
                            objectName: "soundTitle"
                            anchors { left: parent.left; right: soundSwitch.left; rightMargin: 12
                                      verticalCenter: parent.verticalCenter }
                            text: qsTr("Sound")
                            font.pixelSize: screen.textSize
                            font.weight: Font.DemiBold
                            color: Theme.label
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                        SettingsSwitch {
                            id: soundSwitch
                            objectName: "soundSwitch"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            sizeFactor: screen.sizeFactor
                            text: qsTr("Sound")
                            checked: screen.controller.soundOn
                            onToggled: screen.controller.soundOn = checked
                            onActiveFocusChanged: if (activeFocus) scrollView.reveal(soundSwitch)
                        }
                    }

                    Item {
                        width: parent.width
                        height: Math.max(volumeTitle.height, volumeValue.height)
                        Text {
                            id: volumeTitle
                            objectName: "volumeTitle"
                            anchors { left: parent.left; right: volumeValue.left; rightMargin: 12 }
                            text: qsTr("Volume")
                            font.pixelSize: screen.noteSize
                            color: Theme.secondaryText
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                        Text {
                            id: volumeValue
                            objectName: "volumeValue"
                            anchors.right: parent.right
                            text: screen.controller.soundOn ? screen.controller.volumeText : qsTr("Off")
                            font.pixelSize: screen.noteSize
                            color: Theme.secondaryText
                            textFormat: Text.PlainText
                        }
                    }

                    Row {
                        width: parent.width
                        SymbolImage {
                            id: quietIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: screen.controller.soundOn ? "speaker.wave.1.fill" : "speaker.slash.fill"
                            pointSize: 18 * screen.sizeFactor
                            tint: Theme.secondaryText
                            Accessible.ignored: true
                        }
                        VolumeSlider {
                            id: volumeSlider
                            objectName: "volumeSlider"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - quietIcon.width - loudIcon.width
                            sizeFactor: screen.sizeFactor
                            enabled: screen.controller.soundOn
                            value: screen.controller.volume
                            Accessible.name: qsTr("Volume")
                            onMoved: screen.controller.volume = Math.round(value)
                            onActiveFocusChanged: if (activeFocus) scrollView.reveal(volumeSlider)
                        }
                        SymbolImage {
                            id: loudIcon
                            anchors.verticalCenter: parent.verticalCenter
                            name: "speaker.wave.3.fill"
                            pointSize: 18 * screen.sizeFactor
                            tint: Theme.secondaryText
                            Accessible.ignored: true
                        }
                    }

                    // Said here, once, rather than playing silently with no hint.
                    Text {
                        objectName: "soundDeviceNote"
                        width: parent.width
                        visible: text.length > 0
                        text: screen.controller.soundDeviceNote
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: screen.noteSize
                        color: Theme.secondaryText
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }

            // Appearance: the desktop's, light or dark; fixed for the run by --appearance.
            Rectangle {
                id: appearancePanel
                objectName: "appearancePanel"
                width: content.width
                height: appearanceColumn.height + 2 * screen.panelPadding
                radius: 12
                color: Theme.secondarySystemBackground

                Column {
                    id: appearanceColumn
                    x: screen.panelPadding
                    y: screen.panelPadding
                    width: parent.width - 2 * screen.panelPadding
                    spacing: 10

                    Text {
                        objectName: "appearanceTitle"
                        width: parent.width
                        text: qsTr("Appearance")
                        font.pixelSize: screen.textSize
                        font.weight: Font.DemiBold
                        color: Theme.label
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }

                    Rectangle {
                        objectName: "appearanceChoices"
                        width: parent.width
                        height: segments.height + 4
                        radius: 10
                        color: Theme.systemBackground
                        border.width: 1
                        border.color: Theme.systemGray

                        // Three equal segments side by side.
                        Item {
                            id: segments
                            x: 2
                            y: 2
                            width: parent.width - 4
                            height: tallest
                            Repeater {
                                model: screen.controller.appearanceChoices
                                delegate: SegmentButton {
                                    id: segment
                                    required property string modelData
                                    required property int index
                                    objectName: "appearanceChoice_" + index
                                    // In reading order: from the right where mirrored.
                                    x: (segment.mirrored ? screen.controller.appearanceChoices.length - 1 - index : index) * width
                                    width: segments.width / 3
                                    height: Math.max(implicitHeight, segments.tallest)
                                    fontSize: screen.noteSize + 2
                                    text: modelData
                                    Accessible.description: qsTr("Appearance")
                                    selected: screen.controller.appearance === index
                                    enabled: !screen.controller.appearanceLocked
                                    onClicked: screen.controller.appearance = index
                                    onActiveFocusChanged: if (activeFocus) scrollView.reveal(segment)
                                }
                            }
                            // The segments share the height of the tallest title.
                            readonly property real tallest: {
                                let most = 0
                                for (let i = 0; i < children.length; ++i)
                                    most = Math.max(most, children[i].implicitHeight)
                                return most
                            }
                        }
                    }

                    Text {
                        objectName: "appearanceNote"
                        width: parent.width
                        visible: screen.controller.appearanceLocked
                        text: screen.controller.appearanceNote
                        font.pixelSize: screen.noteSize
                        color: Theme.secondaryText
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }

            // Extra time: every countdown of a round runs twice as long.
            Rectangle {
                id: timePanel
                objectName: "extraTimePanel"
                width: content.width
                height: timeColumn.height + 2 * screen.panelPadding
                radius: 12
                color: Theme.secondarySystemBackground

                Column {
                    id: timeColumn
                    x: screen.panelPadding
                    y: screen.panelPadding
                    width: parent.width - 2 * screen.panelPadding
                    spacing: 10

                    Item {
                        width: parent.width
                        height: Math.max(timeTitle.height, extraTimeSwitch.height)
                        Text {
                            id: timeTitle
                            objectName: "extraTimeTitle"
                            anchors { left: parent.left; right: extraTimeSwitch.left; rightMargin: 12
                                      verticalCenter: parent.verticalCenter }
                            text: qsTr("Extra Time")
                            font.pixelSize: screen.textSize
                            font.weight: Font.DemiBold
                            color: Theme.label
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                        SettingsSwitch {
                            id: extraTimeSwitch
                            objectName: "extraTimeSwitch"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            sizeFactor: screen.sizeFactor
                            text: qsTr("Extra Time")
                            Accessible.description: timeNote.text
                            checked: screen.controller.extraTime
                            onToggled: screen.controller.extraTime = checked
                            onActiveFocusChanged: if (activeFocus) scrollView.reveal(extraTimeSwitch)
                        }
                    }
                    Text {
                        id: timeNote
                        objectName: "extraTimeNote"
                        width: parent.width
                        text: qsTr("Doubles every time limit, such as Rapid Fire's 60 seconds.")
                        font.pixelSize: screen.noteSize
                        color: Theme.secondaryText
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }

            // Language: the system's, or one the game speaks, one row each
            // (their names are long and differ in every language).
            Rectangle {
                id: languagePanel
                objectName: "languagePanel"
                width: content.width
                height: languageColumn.height + 2 * screen.panelPadding
                radius: 12
                color: Theme.secondarySystemBackground

                Column {
                    id: languageColumn
                    x: screen.panelPadding
                    y: screen.panelPadding
                    width: parent.width - 2 * screen.panelPadding
                    spacing: 10

                    Text {
                        objectName: "languageTitle"
                        width: parent.width
                        text: qsTr("Language")
                        font.pixelSize: screen.textSize
                        font.weight: Font.DemiBold
                        color: Theme.label
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }

                    Rectangle {
                        objectName: "languageChoices"
                        width: parent.width
                        height: languageRows.height + 4
                        radius: 10
                        color: Theme.systemBackground
                        border.width: 1
                        border.color: Theme.systemGray

                        Column {
                            id: languageRows
                            x: 2
                            y: 2
                            width: parent.width - 4
                            Repeater {
                                model: screen.controller.languageChoices
                                delegate: SegmentButton {
                                    id: languageRow
                                    required property string modelData
                                    required property int index
                                    objectName: "languageChoice_" + index
                                    width: languageRows.width
                                    fontSize: screen.noteSize + 2
                                    text: modelData
                                    Accessible.description: qsTr("Language")
                                    selected: screen.controller.language === index
                                    onClicked: screen.controller.language = index
                                    onActiveFocusChanged: if (activeFocus) scrollView.reveal(languageRow)
                                }
                            }
                        }
                    }
                }
            }

            CustomButton {
                id: resetButton
                objectName: "resetProgressButton"
                width: content.width
                title: qsTr("Reset Progress")
                symbol: "arrow.counterclockwise"
                backgroundColor: Theme.readableFill(Theme.systemRed)
                titleFont.pixelSize: screen.isIPad ? 30 : 20
                titleFont.weight: Font.DemiBold
                isIPad: screen.isIPad
                focusRingColor: Theme.link
                onClicked: screen.controller.resetProgress()
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(resetButton)
            }

            // That the reset is done: shown, and announced to a screen reader.
            Text {
                objectName: "resetNote"
                width: content.width
                visible: text !== ""
                text: screen.controller.resetNote
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
                font.pixelSize: screen.noteSize
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }

            Column {
                id: stack
                objectName: "buttonStack"
                width: content.width
                spacing: 30

                Repeater {
                    model: screen.controller.buttons
                    delegate: CustomButton {
                        id: settingsButton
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
                        focusRingColor: Theme.link
                        onClicked: screen.controller[modelData.action]()
                        onActiveFocusChanged: if (activeFocus) scrollView.reveal(settingsButton)
                    }
                }
            }
        }

        // Scrolls a control the keyboard reached into view.
        function reveal(item: Item) {
            const top = item.mapToItem(scrollView.contentItem, 0, 0).y
            if (top < contentY)
                contentY = Math.max(0, top - 20)
            else if (top + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, top + item.height + 20 - height)
        }
    }
}
