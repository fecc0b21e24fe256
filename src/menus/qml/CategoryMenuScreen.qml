pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Menus

// The category menu: title between a Settings and a Statistics button, and
// a scrolling column: the Daily Challenge's row, Play Together, the category
// cards and Host a Party.
FocusScope {
    id: screen
    required property CategoryMenuViewController controller
    readonly property bool isIPad: controller.isIPad
    // As many cards as the screen the menu opens on can show, counting
    // each at its least height; fixed then, so that no card is made twice.
    property int cardsOnFirstScreen: 0
    // One column of cards, and from about 900 points wide two or three side
    // by side, as the statistics lay out theirs.
    readonly property int columns: width >= 1400 ? 3 : width >= 900 ? 2 : 1

    readonly property var goneCard: ({ identifier: "", tag: "", title: "", description: "", icon: "",
                                       accessibleName: "", accessibleDescription: "", scoreText: "",
                                       progressText: "", progress: 0,
                                       gradientStart: "#000000", gradientEnd: "#000000" })

    component Card: CategoryCard {
        required property int index
        // Where this repeater's cards start in the list.
        property int first: 0
        width: stack.cellWidth
        // Side by side, the cards share the height of the tallest.
        height: screen.columns > 1 ? Math.max(implicitHeight, stack.tallestCard) : implicitHeight
        // A card the list no longer has (the bank turned out to have fewer
        // categories than the first frame's cards) reads a blank entry until
        // its repeater lets it go.
        info: screen.controller.cards[first + index] ?? screen.goneCard
        isIPad: screen.isIPad
        onClicked: screen.controller.categoryTapped(info.tag)
        onActiveFocusChanged: if (activeFocus) scrollView.contentY = Math.max(0,
            Math.min(stack.y + y + 20 - (scrollView.height - height) / 2, scrollView.contentHeight - scrollView.height))
    }

    WindowDrawn {
        id: windowDrawn
    }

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

    // Centred between the window's left edge and the Statistics button's
    // mirror image; shrinks a little, then wraps, where it is too wide.
    FittingText {
        id: titleLabel
        objectName: "titleLabel"
        readonly property real sideMargin: 20 + statisticsButton.width + 8
        anchors { top: parent.top; topMargin: screen.isIPad ? 20 : 0
                  left: parent.left; leftMargin: sideMargin; right: parent.right; rightMargin: sideMargin }
        height: Math.max(50, implicitHeight)
        text: qsTr("Quiz Categories")
        designSize: Math.round((screen.isIPad ? 36 : 28) * Theme.fontScale)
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
        contentHeight: content.height + 40
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: content
            x: 20; y: 20
            width: scrollView.width - 40
            spacing: stack.spacing

            // Today's Daily Challenge, above the cards.
            DailyChallengeRow {
                id: dailyChallenge
                width: content.width
                row: screen.controller.dailyRow
                isIPad: screen.isIPad
                onOpened: screen.controller.dailyTapped()
                onCopied: screen.controller.copyDailyResult()
            }

            // Play Together over every category.
            GameButton {
                id: togetherRow
                objectName: "playTogetherRow"
                width: content.width
                height: Math.max(screen.isIPad ? 80 : 64, togetherTexts.implicitHeight + 24)
                radius: 15
                text: qsTr("Play Together")
                Accessible.description: qsTr("2 to 6 players take turns on this device, every category")
                opacity: touching ? 0.8 : 1
                onClicked: screen.controller.playTogether()
                DiagonalGradient {
                    anchors.fill: parent
                    radius: 15
                    startColor: Theme.readableFill(Theme.systemMint)
                    endColor: Theme.readableFill(Theme.systemGreen)
                    gradientHeight: parent.height
                }
                Column {
                    id: togetherTexts
                    anchors { left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20
                              verticalCenter: parent.verticalCenter }
                    Text {
                        objectName: "togetherTitle"
                        width: parent.width
                        text: qsTr("Play Together")
                        font.pixelSize: Math.round((screen.isIPad ? 30 : 20) * Theme.fontScale)
                        font.bold: true
                        color: "white"
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        objectName: "togetherDescription"
                        width: parent.width
                        text: qsTr("2 to 6 players, one device, every category")
                        font.pixelSize: Math.round((screen.isIPad ? 20 : 14) * Theme.fontScale)
                        color: "white"
                        wrapMode: Text.WordWrap
                    }
                }
            }

            Grid {
                id: stack
                objectName: "categoryStackView"
                width: content.width
                columns: screen.columns
                spacing: screen.isIPad ? 40 : 20
                readonly property real cellWidth: (width - spacing * (columns - 1)) / columns
                readonly property real tallestCard: {
                    let most = 0
                    for (let i = 0; i < children.length; ++i)
                        most = Math.max(most, children[i].implicitHeight)
                    return most
                }

                // Counted rather than handed the list: when the counts change
                // (the bank joins, a round ends) the cards stay and only their
                // texts change, instead of the whole menu being made again.
                // The cards of the first screenful come with the menu, the rest
                // once it is on screen: the first frame waits only for what it
                // shows.
                Repeater {
                    model: Math.min(screen.controller.cardCount, screen.cardsOnFirstScreen)
                    delegate: Card {}
                }
                Repeater {
                    model: windowDrawn.drawn ? Math.max(0, screen.controller.cardCount - screen.cardsOnFirstScreen) : 0
                    delegate: Card { first: screen.cardsOnFirstScreen }
                }
            }

            // A party of all categories, the players on their phones.
            GameButton {
                id: partyButton
                objectName: "hostPartyButton"
                width: content.width
                height: Math.max(screen.isIPad ? 80 : 56, partyRow.implicitHeight + 20)
                radius: 16
                text: qsTr("Host a Party")
                Accessible.description: qsTr("Players join from their phones' browsers")
                opacity: touching ? 0.8 : 1
                onClicked: screen.controller.hostParty()
                // Reached by Tab below the cards: brought into view.
                onActiveFocusChanged: if (activeFocus) scrollView.contentY = Math.max(0,
                    Math.min(content.y + y + height + 20 - scrollView.height, scrollView.contentHeight - scrollView.height))
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: Theme.actionFill
                }
                Row {
                    id: partyRow
                    anchors.centerIn: parent
                    spacing: 10
                    SymbolImage {
                        id: partyIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: "person.3.fill"
                        pointSize: screen.isIPad ? 32 : 24
                        tint: "white"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        // Wraps where a long title does not fit beside the symbol.
                        width: Math.min(implicitWidth, partyButton.width - 40 - partyIcon.width - partyRow.spacing)
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        text: partyButton.text
                        textFormat: Text.PlainText
                        font.pixelSize: Math.round((screen.isIPad ? 28 : 20) * Theme.fontScale)
                        font.weight: Font.DemiBold
                        color: "white"
                    }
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

    // The round buttons either side of the title, over no card.
    component TitleBarButton: GameButton {
        id: titleBarButton
        required property string symbol
        y: titleLabel.y + (50 - height) / 2
        width: screen.isIPad ? 50 : 44
        height: width
        radius: width / 2
        opacity: touching ? 0.6 : 1

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.16)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.35)
        }
        SymbolImage {
            anchors.centerIn: parent
            name: titleBarButton.symbol
            pointSize: screen.isIPad ? 26 : 22
            tint: "white"
        }
    }

    // At the title's right. Declared after the cards: Tab reaches every
    // card first, then Statistics, then Settings.
    TitleBarButton {
        id: statisticsButton
        objectName: "statisticsButton"
        anchors { right: parent.right; rightMargin: 20 }
        text: qsTr("Statistics")
        symbol: "chart.bar.fill"
        onClicked: screen.controller.openStatistics()
    }
    // At the title's left: the settings need no category chosen first.
    TitleBarButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors { left: parent.left; leftMargin: 20 }
        text: qsTr("Settings")
        symbol: "gearshape.fill"
        onClicked: screen.controller.openSettings()
    }

    Component.onCompleted: {
        const cardPitch = isIPad ? 200 + 40 : 160 + 20
        cardsOnFirstScreen = Math.max(1, Math.ceil((height - dailyChallenge.height - togetherRow.height) / cardPitch)) * columns
        forceActiveFocus()
    }
}
