pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// The host's screens of a party, for a TV or a projector: the lobby (join
// address, QR code, room code, length and pace, who has joined), a question
// with its countdown, the reveal with a bar per option, the top five and
// the podium. Every name comes from a player's phone: plain text only.
FocusScope {
    id: screen
    required property PartyHostViewController controller
    readonly property string stage: controller.stage
    readonly property bool wide: width >= 900
    readonly property real textScale: Theme.fontScale * (width >= 1400 ? 1.5 : width >= 900 ? 1.25 : 1)
    readonly property string letters: "ABCDEFGHIJ"
    // The right answer's green, readable on the option rows in both appearances.
    readonly property color rightInk: Theme.dark ? Theme.systemGreen : Theme.rightText

    // A filled button of the game's action colour with a white title.
    component HostButton: GameButton {
        id: hostButton
        property bool primary: true
        implicitWidth: Math.max(160, buttonTitle.implicitWidth + 40)
        implicitHeight: Math.max(48, buttonTitle.implicitHeight + 20)
        radius: 12
        focusRingColor: Theme.link
        opacity: enabled ? (touching ? 0.8 : 1) : 0.45
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: hostButton.primary ? Theme.actionFill : "transparent"
            border.width: hostButton.primary ? 0 : 2
            border.color: Theme.actionFill
        }
        Text {
            id: buttonTitle
            anchors.centerIn: parent
            width: Math.min(implicitWidth, hostButton.width - 16)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: hostButton.text
            textFormat: Text.PlainText
            font.pixelSize: Math.round(18 * screen.textScale)
            font.weight: Font.DemiBold
            color: hostButton.primary ? "white" : Theme.link
        }
    }

    // One of the host's choices (questions, seconds): a radio button.
    component Choice: T.RadioButton {
        id: choice
        required property bool selected
        checked: selected
        focusPolicy: Qt.TabFocus
        implicitWidth: Math.max(64, choiceTitle.implicitWidth + 24)
        implicitHeight: Math.max(44, choiceTitle.implicitHeight + 16)
        Accessible.name: text
        Accessible.onPressAction: if (choice.enabled) choice.clicked()
        Keys.onReturnPressed: choice.clicked()
        Keys.onEnterPressed: choice.clicked()
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: choice.selected ? Theme.actionFill : "transparent"
            border.width: 2
            border.color: Theme.actionFill
        }
        Text {
            id: choiceTitle
            anchors.centerIn: parent
            text: choice.text
            textFormat: Text.PlainText
            font.pixelSize: Math.round(17 * screen.textScale)
            font.weight: choice.selected ? Font.DemiBold : Font.Normal
            color: choice.selected ? "white" : Theme.label
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 12
            color: "transparent"
            border.width: 3
            border.color: Theme.link
            visible: choice.visualFocus
        }
    }

    component Label: Text {
        property real size: 18
        width: parent ? parent.width : implicitWidth
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.label
        font.pixelSize: Math.round(size * screen.textScale)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }

    Flickable {
        id: scroller
        objectName: "partyScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page
            x: Math.max(16, (scroller.width - width) / 2)
            y: 24
            width: Math.min(scroller.width - 32, 1200)
            spacing: 20

            Label {
                objectName: "partyTitle"
                text: screen.stage === "podium" ? "Final Results" : "Trivora Party · " + screen.controller.categoryTitle
                size: 30
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            // --- The lobby ------------------------------------------------
            Column {
                objectName: "lobbyStage"
                width: parent.width
                spacing: 20
                visible: screen.stage === "lobby"

                Flow {
                    width: parent.width
                    spacing: 32
                    Column {
                        width: screen.wide ? parent.width - qr.width - 32 : parent.width
                        spacing: 12
                        Label {
                            text: "Join on your phone's browser at"
                            color: Theme.secondaryText
                        }
                        Label {
                            objectName: "joinAddress"
                            text: screen.controller.listening ? screen.controller.joinAddress : "The party cannot be opened on this network."
                            size: 28
                            font.bold: true
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Join address " + text
                        }
                        Label {
                            text: "Room code"
                            color: Theme.secondaryText
                        }
                        Label {
                            objectName: "roomCode"
                            text: screen.controller.roomCode
                            size: 56
                            font.bold: true
                            font.letterSpacing: 8
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Room code " + screen.controller.roomCode.split("").join(" ")
                        }
                    }
                    // White all round: a phone's camera reads it in either appearance.
                    Rectangle {
                        id: qr
                        width: Math.min(screen.wide ? 360 : 260, page.width)
                        height: width
                        color: "white"
                        radius: 8
                        QrCodeItem {
                            objectName: "joinQrCode"
                            anchors.fill: parent
                            anchors.margins: 4
                            text: screen.controller.joinLink
                            Accessible.role: Accessible.Graphic
                            Accessible.name: "QR code of the join link"
                            Accessible.description: screen.controller.joinLink
                        }
                    }
                }

                Label { text: "Questions"; font.bold: true }
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: [5, 10, 15, 20]
                        delegate: Choice {
                            required property int modelData
                            objectName: "questions" + modelData
                            text: modelData + " questions"
                            selected: screen.controller.questionCount === modelData
                            onClicked: screen.controller.setQuestionCount(modelData)
                        }
                    }
                }
                Label { text: "Time per question"; font.bold: true }
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: [10, 20, 30]
                        delegate: Choice {
                            required property int modelData
                            objectName: "seconds" + modelData
                            text: modelData + " seconds"
                            selected: screen.controller.secondsPerQuestion === modelData
                            onClicked: screen.controller.setSecondsPerQuestion(modelData)
                        }
                    }
                }

                Label {
                    objectName: "playerCount"
                    text: screen.controller.playerCount === 0 ? "Waiting for players…"
                          : screen.controller.playerCount === 1 ? "1 player has joined"
                          : screen.controller.playerCount + " players have joined"
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Flow {
                    objectName: "lobbyPlayers"
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: screen.controller.players
                        delegate: Rectangle {
                            id: chip
                            required property var modelData
                            width: Math.min(page.width, chipRow.implicitWidth + 24)
                            height: chipRow.implicitHeight + 12
                            radius: height / 2
                            color: Theme.secondarySystemBackground
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 8
                                Text {
                                    objectName: "playerName"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, page.width - 140)
                                    elide: Text.ElideRight
                                    text: chip.modelData.name
                                    textFormat: Text.PlainText
                                    color: chip.modelData.connected ? Theme.label : Theme.secondaryText
                                    font.pixelSize: Math.round(18 * screen.textScale)
                                }
                                GameButton {
                                    objectName: "removePlayer"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: removeTitle.implicitWidth + 16
                                    height: Math.max(36, removeTitle.implicitHeight + 8)
                                    radius: 8
                                    text: "Remove " + chip.modelData.name
                                    focusRingColor: Theme.link
                                    onClicked: screen.controller.removePlayer(chip.modelData.token)
                                    Text {
                                        id: removeTitle
                                        anchors.centerIn: parent
                                        text: "Remove"
                                        textFormat: Text.PlainText
                                        color: Theme.link
                                        font.pixelSize: Math.round(15 * screen.textScale)
                                        font.underline: true
                                    }
                                }
                            }
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 16
                    HostButton {
                        objectName: "startButton"
                        text: "Start"
                        enabled: screen.controller.canStart
                        onClicked: screen.controller.startParty()
                    }
                    HostButton {
                        objectName: "closeButton"
                        text: "Close"
                        primary: false
                        onClicked: screen.controller.endParty()
                    }
                }
            }

            // --- A question and its reveal -------------------------------------
            Column {
                objectName: "questionStage"
                width: parent.width
                spacing: 16
                visible: screen.stage === "question" || screen.stage === "reveal"

                Flow {
                    width: parent.width
                    spacing: 24
                    Label {
                        objectName: "questionNumber"
                        width: implicitWidth
                        text: "Question " + screen.controller.questionNumber + " of " + screen.controller.questionTotal
                        color: Theme.secondaryText
                    }
                    Label {
                        objectName: "countdown"
                        width: implicitWidth
                        visible: screen.stage === "question"
                        text: screen.controller.secondsLeft === 1 ? "1 second left" : screen.controller.secondsLeft + " seconds left"
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Label {
                        objectName: "answeredCount"
                        width: implicitWidth
                        text: screen.controller.answeredCount + " of " + screen.controller.playerCount + " answered"
                        color: Theme.secondaryText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Label {
                    objectName: "questionText"
                    text: screen.controller.questionText
                    size: 32
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Column {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: screen.controller.options
                        delegate: Rectangle {
                            id: optionRow
                            required property string modelData
                            required property int index
                            readonly property bool revealed: screen.stage === "reveal"
                            readonly property bool isRight: revealed && index === screen.controller.correctIndex
                            readonly property int count: revealed ? (screen.controller.optionCounts[index] ?? 0) : 0
                            readonly property int most: Math.max(1, Math.max(...screen.controller.optionCounts))
                            objectName: "option" + index
                            width: parent.width
                            height: optionColumn.implicitHeight + 20
                            radius: 12
                            color: Theme.secondarySystemBackground
                            border.width: isRight ? 4 : 0
                            border.color: screen.rightInk
                            Accessible.role: Accessible.StaticText
                            Accessible.name: screen.letters[index] + ". " + modelData
                                             + (revealed ? (isRight ? ", right answer" : "") + ", chosen by " + count : "")
                            Column {
                                id: optionColumn
                                x: 14
                                y: 10
                                width: parent.width - 28
                                spacing: 6
                                Label {
                                    objectName: "optionText"
                                    text: screen.letters[optionRow.index] + ".  " + optionRow.modelData
                                          + (optionRow.isRight ? "   ✓ Right answer" : "")
                                    size: 22
                                    font.bold: optionRow.isRight
                                    color: optionRow.isRight ? screen.rightInk : Theme.label
                                }
                                Row {
                                    visible: optionRow.revealed
                                    width: parent.width
                                    spacing: 10
                                    Rectangle {
                                        objectName: "optionBar"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.max(4, (parent.width - 80) * optionRow.count / optionRow.most)
                                        height: 18
                                        radius: 4
                                        color: optionRow.isRight ? screen.rightInk : Theme.actionFill
                                    }
                                    Text {
                                        objectName: "optionCount"
                                        text: optionRow.count
                                        textFormat: Text.PlainText
                                        color: Theme.label
                                        font.pixelSize: Math.round(18 * screen.textScale)
                                        font.bold: true
                                    }
                                }
                            }
                        }
                    }
                }
                Label {
                    objectName: "explanation"
                    visible: screen.stage === "reveal" && text.length > 0
                    text: screen.controller.explanation
                    color: Theme.secondaryText
                }
                Flow {
                    width: parent.width
                    spacing: 16
                    HostButton {
                        objectName: "skipButton"
                        visible: screen.stage === "question"
                        text: "Skip Countdown"
                        onClicked: screen.controller.skipCountdown()
                    }
                    HostButton {
                        objectName: "topFiveButton"
                        visible: screen.stage === "reveal"
                        text: "Top Five"
                        onClicked: screen.controller.showTopFive()
                    }
                    HostButton {
                        objectName: "endPartyButton"
                        text: "End Party"
                        primary: false
                        onClicked: screen.controller.endParty()
                    }
                }
            }

            // --- The top five and the podium -----------------------------------
            Column {
                objectName: "standingsStage"
                width: parent.width
                spacing: 12
                visible: screen.stage === "leaderboard" || screen.stage === "podium"

                Label {
                    text: screen.stage === "podium" ? "Podium" : "Top Five after question " + screen.controller.questionNumber
                    size: 26
                    font.bold: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: screen.stage === "podium" ? screen.controller.podium : screen.controller.topFive
                    delegate: Rectangle {
                        id: standingRow
                        required property var modelData
                        objectName: "standing"
                        width: page.width
                        height: standingText.implicitHeight + 20
                        radius: 12
                        color: Theme.secondarySystemBackground
                        Accessible.role: Accessible.StaticText
                        Accessible.name: standingText.text
                        Text {
                            id: standingText
                            objectName: "standingText"
                            x: 14
                            width: parent.width - 28
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: standingRow.modelData.place + ".  " + standingRow.modelData.name + " — " + standingRow.modelData.score + " points"
                            color: Theme.label
                            font.pixelSize: Math.round((screen.stage === "podium" ? 26 : 22) * screen.textScale)
                            font.bold: standingRow.modelData.place === 1
                        }
                    }
                }
                Label {
                    visible: screen.stage === "podium"
                    text: "Full ranking"
                    font.bold: true
                }
                Repeater {
                    model: screen.stage === "podium" ? screen.controller.ranking : []
                    delegate: Label {
                        required property var modelData
                        objectName: "rankingLine"
                        width: page.width
                        text: modelData.place + ". " + modelData.name + " — " + modelData.score
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 16
                    HostButton {
                        objectName: "nextButton"
                        visible: screen.stage === "leaderboard"
                        text: screen.controller.lastQuestion ? "Final Results" : "Next Question"
                        onClicked: screen.controller.nextQuestion()
                    }
                    HostButton {
                        objectName: "playAgainButton"
                        visible: screen.stage === "podium"
                        text: "Play Again"
                        onClicked: screen.controller.playAgain()
                    }
                    HostButton {
                        objectName: "finishButton"
                        text: screen.stage === "podium" ? "Close" : "End Party"
                        primary: false
                        onClicked: screen.controller.endParty()
                    }
                }
            }
        }
    }

    Keys.onEscapePressed: if (screen.stage === "lobby" || screen.stage === "podium") screen.controller.endParty()
}
