pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Menus

// The mode picker: close button, "Select Mode" over the category's name, four mode rows (the last,
// Review Mistakes, disabled with nothing to review), Statistics and Settings.
FocusScope {
    id: screen
    required property QuizModeViewController controller
    readonly property bool isIPad: controller.isIPad
    // A screen reader says where the player is, then the first mode.
    Accessible.role: Accessible.Pane
    Accessible.name: titleLabel.text
    Component.onCompleted: {
        for (let i = 0; i < stackView.children.length; ++i) {
            const row = stackView.children[i]
            if (row.enabled && row.activeFocusOnTab) {
                row.forceActiveFocus()
                return
            }
        }
    }

    // A white symbol and title on the action colour, under the rows.
    component FooterButton: GameButton {
        id: footerButton
        required property string symbol
        required property bool isIPad
        // No wider than the screen: a long title wraps instead.
        readonly property real widest: scrollView.width - 40
        width: Math.min(widest, Math.max(isIPad ? 300 : 200, footerContent.implicitWidth + 40))
        height: Math.max(isIPad ? 80 : 50, footerContent.implicitHeight + 16)
        radius: 12

        property real shadowOpacity: 0.2
        // Dragging off the button releases it, as lifting the finger would.
        readonly property bool held: pressed
        scale: held ? 0.95 : 1
        opacity: held ? 0.9 : 1
        onHeldChanged: shadowOpacity = held ? 0.1 : 0.2
        onCanceled: shadowOpacity = 0.2
        Behavior on scale { NumberAnimation { duration: 100 * Motion.timeScale } }
        Behavior on opacity { NumberAnimation { duration: 100 * Motion.timeScale } }

        // The shadow keeps the phone's 200 x 50 shape on tablets too.
        Shadow {
            width: 200; height: 50
            radius: 12
            blur: 6
            shadowOpacity: footerButton.shadowOpacity
        }
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.actionFill
        }
        Row {
            id: footerContent
            anchors.centerIn: parent
            SymbolImage {
                id: footerSymbol
                anchors.verticalCenter: parent.verticalCenter
                name: footerButton.symbol
                pointSize: footerButton.isIPad ? 35 : 24
                weight: Font.Bold
                tint: "white"
            }
            Text {
                objectName: "footerButtonTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, footerButton.widest - 40 - footerSymbol.width)
                wrapMode: Text.WordWrap
                text: "  " + footerButton.text
                font.pixelSize: Math.round((footerButton.isIPad ? 30 : 18) * Theme.fontScale)
                font.weight: Font.DemiBold
                color: "white"
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBlue
    }
    DiagonalGradient {
        anchors.fill: parent
        startColor: Theme.systemBlue
        endColor: Theme.systemIndigo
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

    Text {
        id: titleLabel
        objectName: "titleLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.isIPad ? 62 : 20
        // Clear of the close button on both sides, wrapping if it must.
        width: Math.min(implicitWidth, parent.width - 2 * (closeButton.x + closeButton.width + 8))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Select Mode")
        font.pixelSize: Math.round((screen.isIPad ? 40 : 28) * Theme.fontScale)
        font.bold: true
        color: "white"
    }

    // The category the modes are for, named as its card on the menu names it.
    Text {
        id: categoryLabel
        objectName: "categoryLabel"
        anchors { top: titleLabel.bottom; topMargin: 4; horizontalCenter: parent.horizontalCenter }
        width: Math.min(implicitWidth, parent.width - 2 * (closeButton.x + closeButton.width + 8))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: screen.controller.categoryTitle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        // Large enough to read white on the lighter blues of the gradient.
        font.pixelSize: Math.round((screen.isIPad ? 28 : 20) * Theme.fontScale)
        font.bold: true
        color: "white"
        textFormat: Text.PlainText
    }

    // The rows and the buttons under them scroll under the title where the
    // window is too short for them: the buttons never lie over a row.
    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors { top: categoryLabel.bottom; topMargin: screen.isIPad ? 40 : 24
                  left: parent.left; right: parent.right; bottom: parent.bottom }
        contentWidth: width
        // Statistics and Settings stand 60 points above the window's bottom
        // edge, or 40 under the last row where the rows reach further down.
        contentHeight: Math.max(height, stackView.height + 40 + footer.height + 60)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // At most a readable width, centred in a wide window (phone and
        // tablet windows are narrower than this).
        Column {
            id: stackView
            objectName: "stackView"
            width: Math.min(scrollView.width - 40, screen.isIPad ? 1140 : 860)
            x: (scrollView.width - width) / 2
            spacing: 20

            // The level and the order of Survival and Rapid Fire.
            Rectangle {
                id: choicesBox
                objectName: "roundChoices"
                width: stackView.width
                height: choicesColumn.implicitHeight + 24
                radius: 16
                color: Theme.systemBackground
                Column {
                    id: choicesColumn
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 8
                    Text {
                        objectName: "choicesTitle"
                        width: parent.width
                        text: qsTr("Survival and Rapid Fire questions")
                        font.pixelSize: Math.round((screen.isIPad ? 22 : 15) * Theme.fontScale)
                        font.weight: Font.DemiBold
                        color: Theme.label
                        wrapMode: Text.WordWrap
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
                                id: levelSegment
                                required property var modelData
                                required property int index
                                objectName: "level_" + index
                                width: levels.segmentWidth
                                fontSize: Math.round((screen.isIPad ? 20 : 15) * Theme.fontScale)
                                text: modelData.title
                                enabled: modelData.enabled
                                Accessible.description: modelData.accessibleDescription
                                selected: screen.controller.level === index
                                onClicked: screen.controller.chooseLevel(index)
                                onActiveFocusChanged: if (activeFocus) scrollView.reveal(levelSegment)
                            }
                        }
                    }
                    Row {
                        id: order
                        width: parent.width
                        spacing: 4
                        SegmentButton {
                            id: inOrder
                            objectName: "order_bank"
                            width: (order.width - 4) / 2
                            fontSize: Math.round((screen.isIPad ? 20 : 15) * Theme.fontScale)
                            text: qsTr("In Order")
                            Accessible.description: qsTr("Order, from question 1")
                            selected: !screen.controller.shuffled
                            onClicked: screen.controller.chooseShuffled(false)
                            onActiveFocusChanged: if (activeFocus) scrollView.reveal(inOrder)
                        }
                        SegmentButton {
                            id: shuffledOrder
                            objectName: "order_shuffled"
                            width: (order.width - 4) / 2
                            fontSize: Math.round((screen.isIPad ? 20 : 15) * Theme.fontScale)
                            text: qsTr("Shuffled")
                            Accessible.description: qsTr("Order, new each round")
                            selected: screen.controller.shuffled
                            onClicked: screen.controller.chooseShuffled(true)
                            onActiveFocusChanged: if (activeFocus) scrollView.reveal(shuffledOrder)
                        }
                    }
                }
            }

            Repeater {
                model: screen.controller.rows
                delegate: ModeButton {
                    id: modeRow
                    required property var modelData
                    width: stackView.width
                    // The review row follows the mistakes waiting, without
                    // the rows being made anew (the focus stays where it is).
                    row: modelData.tag === screen.controller.reviewTag ? screen.controller.reviewRow : modelData
                    isIPad: screen.isIPad
                    onClicked: screen.controller.modeSelected(modelData.tag)
                    onActiveFocusChanged: if (activeFocus) scrollView.reveal(modeRow)
                }
            }
            ModeButton {
                id: togetherRow
                width: stackView.width
                row: screen.controller.togetherRow
                isIPad: screen.isIPad
                onClicked: screen.controller.playTogether()
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(togetherRow)
            }
        }

        // Statistics and Settings side by side, one above the other where
        // the window is too narrow for both.
        Grid {
            id: footer
            objectName: "footerButtons"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            // As many to a row as the widest of them allows.
            readonly property real widest: Math.max(statisticsButton.width, partyButton.width, settingsButton.width)
            columns: 3 * widest + 2 * spacing <= scrollView.width - 40 ? 3 : 2 * widest + spacing <= scrollView.width - 40 ? 2 : 1
            spacing: 20
            horizontalItemAlignment: Grid.AlignHCenter

            FooterButton {
                id: statisticsButton
                objectName: "statisticsButton"
                text: qsTr("Statistics")
                symbol: "chart.bar.fill"
                isIPad: screen.isIPad
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(statisticsButton)
                onClicked: screen.controller.openStatistics()
            }
            FooterButton {
                id: partyButton
                objectName: "hostPartyButton"
                text: qsTr("Host a Party")
                symbol: "person.3.fill"
                isIPad: screen.isIPad
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(partyButton)
                onClicked: screen.controller.hostParty()
            }
            FooterButton {
                id: settingsButton
                objectName: "settingsButton"
                text: qsTr("Settings")
                symbol: "gearshape.fill"
                isIPad: screen.isIPad
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(settingsButton)
                onClicked: screen.controller.openSettings()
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

    Keys.onEscapePressed: screen.controller.closeButtonTapped()
}
