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
        // No wider than the page: a long title wraps instead.
        implicitWidth: Math.min(page.width, Math.max(160, buttonTitle.implicitWidth + 40))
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
                text: screen.stage === "podium" ? qsTr("Final Results") : qsTr("Trivora Party · %1").arg(screen.controller.categoryTitle)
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
                            text: qsTr("Join on your phone's browser at")
                            color: Theme.secondaryText
                        }
                        Label {
                            objectName: "joinAddress"
                            text: screen.controller.listening ? screen.controller.joinAddress : qsTr("The party cannot be opened on this network.")
                            size: 28
                            font.bold: true
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Join address %1").arg(text)
                        }
                        Label {
                            text: qsTr("Room code")
                            color: Theme.secondaryText
                        }
                        Label {
                            objectName: "roomCode"
                            text: screen.controller.roomCode
                            size: 56
                            font.bold: true
                            font.letterSpacing: 8
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Room code %1").arg(screen.controller.roomCode.split("").join(" "))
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
                            Accessible.name: qsTr("QR code of the join link")
                            Accessible.description: screen.controller.joinLink
                        }
                    }
                }

                Label { text: qsTr("Questions"); font.bold: true }
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: [5, 10, 15, 20]
                        delegate: Choice {
                            required property int modelData
                            objectName: "questions" + modelData
                            text: qsTr("%n question(s)", "", modelData)
                            selected: screen.controller.questionCount === modelData
                            onClicked: screen.controller.setQuestionCount(modelData)
                        }
                    }
                }
                Label { text: qsTr("Time per question"); font.bold: true }
                Flow {
                    width: parent.width
                    spacing: 10
                    Repeater {
                        model: [10, 20, 30]
                        delegate: Choice {
                            required property int modelData
                            objectName: "seconds" + modelData
                            text: qsTr("%n second(s)", "", modelData)
                            selected: screen.controller.secondsPerQuestion === modelData
                            onClicked: screen.controller.setSecondsPerQuestion(modelData)
                        }
                    }
                }

                Label {
                    objectName: "playerCount"
                    text: screen.controller.playerCount === 0 ? qsTr("Waiting for players…")
                          : qsTr("%n player(s) joined", "", screen.controller.playerCount)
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
                                    text: qsTr("Remove %1").arg(chip.modelData.name)
                                    focusRingColor: Theme.link
                                    onClicked: screen.controller.removePlayer(chip.modelData.token)
                                    Text {
                                        id: removeTitle
                                        anchors.centerIn: parent
                                        text: qsTr("Remove")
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
                        text: qsTr("Start")
                        enabled: screen.controller.canStart
                        onClicked: screen.controller.startParty()
                    }
                    HostButton {
                        objectName: "closeButton"
                        text: qsTr("Close")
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
                        width: Math.min(implicitWidth, parent.width)
                        text: qsTr("Question %1 of %2").arg(screen.controller.questionNumber).arg(screen.controller.questionTotal)
                        color: Theme.secondaryText
                    }
                    Label {
                        objectName: "countdown"
                        width: Math.min(implicitWidth, parent.width)
                        visible: screen.stage === "question"
                        text: qsTr("%n second(s) left", "", screen.controller.secondsLeft)
                        font.bold: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Label {
                        objectName: "answeredCount"
                        width: Math.min(implicitWidth, parent.width)
                        text: qsTr("%1 of %2 answered").arg(screen.controller.answeredCount).arg(screen.controller.playerCount)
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
                                             + (revealed ? (isRight ? qsTr(", right answer") : "") + qsTr(", chosen by %1").arg(count) : "")
                            Column {
                                id: optionColumn
                                x: 14
                                y: 10
                                width: parent.width - 28
                                spacing: 6
                                Label {
                                    objectName: "optionText"
                                    text: screen.letters[optionRow.index] + ".  " + optionRow.modelData
                                          + (optionRow.isRight ? "   ✓ " + qsTr("Right answer") : "")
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
                        text: qsTr("Skip Countdown")
                        onClicked: screen.controller.skipCountdown()
                    }
                    HostButton {
                        objectName: "topFiveButton"
                        visible: screen.stage === "reveal"
                        text: qsTr("Top Five")
                        onClicked: screen.controller.showTopFive()
                    }
                    HostButton {
                        objectName: "endPartyButton"
                        text: qsTr("End Party")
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
                    text: screen.stage === "podium" ? qsTr("Podium") : qsTr("Top Five after question %1").arg(screen.controller.questionNumber)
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
                            text: qsTr("%1.  %2 — %n point(s)", "", standingRow.modelData.score).arg(standingRow.modelData.place).arg(standingRow.modelData.name)
                            color: Theme.label
                            font.pixelSize: Math.round((screen.stage === "podium" ? 26 : 22) * screen.textScale)
                            font.bold: standingRow.modelData.place === 1
                        }
                    }
                }
                Label {
                    visible: screen.stage === "podium"
                    text: qsTr("Full ranking")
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
                        text: screen.controller.lastQuestion ? qsTr("Final Results") : qsTr("Next Question")
                        onClicked: screen.controller.nextQuestion()
                    }
                    HostButton {
                        objectName: "playAgainButton"
                        visible: screen.stage === "podium"
                        text: qsTr("Play Again")
                        onClicked: screen.controller.playAgain()
                    }
                    HostButton {
                        objectName: "finishButton"
                        text: screen.stage === "podium" ? qsTr("Close") : qsTr("End Party")
                        primary: false
                        onClicked: screen.controller.endParty()
                    }
                }
            }
        }
    }

    Keys.onEscapePressed: if (screen.stage === "lobby" || screen.stage === "podium") screen.controller.endParty()
}
