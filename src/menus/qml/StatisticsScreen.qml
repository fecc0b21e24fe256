pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Menus

// Statistics: the totals across categories, then one block per category
// (one column on a phone, a grid on a wide window); before the first round,
// a note on what will show here.
FocusScope {
    id: screen
    required property StatisticsViewController controller
    readonly property bool isIPad: controller.isIPad
    // A screen reader says where the player is, then what has the focus:
    // the totals, or the note that there are none yet.
    Accessible.role: Accessible.Pane
    Accessible.name: controller.title
    Component.onCompleted: (totals.visible ? totals : emptyMessage).forceActiveFocus()
    readonly property real margin: isIPad ? 32 : 16
    readonly property int columns: scrollView.width >= 1300 ? 3 : scrollView.width >= 700 ? 2 : 1

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }

    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + 2 * screen.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            objectName: "statisticsContent"
            x: screen.margin
            y: screen.margin
            width: scrollView.width - 2 * screen.margin
            spacing: screen.isIPad ? 28 : 20

            // Before the first round.
            Column {
                id: emptyState
                objectName: "emptyState"
                visible: !screen.controller.hasRecords
                width: content.width
                topPadding: screen.isIPad ? 80 : 40
                spacing: 16
                SymbolImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "chart.bar.fill"
                    pointSize: screen.isIPad ? 90 : 64
                    tint: Theme.link
                }
                Text {
                    objectName: "emptyTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No games yet")
                    font.pixelSize: Math.round((screen.isIPad ? 32 : 24) * Theme.fontScale)
                    font.bold: true
                    color: Theme.label
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    id: emptyMessage
                    objectName: "emptyMessage"
                    width: Math.min(parent.width, (screen.isIPad ? 560 : 400) * Theme.fontScale)
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Play a round in any category: your accuracy, best runs and scores will show up here.")
                    activeFocusOnTab: visible
                    font.pixelSize: Math.round((screen.isIPad ? 22 : 16) * Theme.fontScale)
                    color: Theme.secondaryText
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            // Across every category.
            Item {
                id: totals
                objectName: "statisticsTotals"
                visible: screen.controller.hasRecords
                width: content.width
                implicitHeight: totalsColumn.height + 2 * totalsColumn.y
                activeFocusOnTab: visible
                Accessible.role: Accessible.Grouping
                Accessible.name: screen.controller.totalsAccessibleName
                Accessible.focusable: true
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(totals)

                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: Theme.secondarySystemBackground
                    border.width: 1
                    border.color: Theme.separator
                }
                Column {
                    id: totalsColumn
                    x: screen.isIPad ? 20 : 16
                    y: x
                    width: parent.width - 2 * x
                    spacing: 12
                    FittingText {
                        objectName: "totalsTitle"
                        width: parent.width
                        text: qsTr("All Categories")
                        designSize: Math.round((screen.isIPad ? 28 : 20) * Theme.fontScale)
                        font.bold: true
                        color: Theme.label
                    }
                    StatisticTiles {
                        width: parent.width
                        figures: screen.controller.totalTiles
                        isIPad: screen.isIPad
                    }
                }
                Rectangle {
                    objectName: "focusRing"
                    anchors { fill: parent; margins: -3 }
                    radius: 19
                    color: "transparent"
                    border.width: 3
                    border.color: Theme.link
                    visible: totals.activeFocus
                }
            }

            // The parties hosted on this computer, newest first.
            Column {
                id: partyHistory
                objectName: "partyHistory"
                visible: screen.controller.parties.length > 0
                width: content.width
                spacing: 8
                Text {
                    width: parent.width
                    text: "Parties"
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round((screen.isIPad ? 28 : 20) * Theme.fontScale)
                    font.bold: true
                    color: Theme.label
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Repeater {
                    model: screen.controller.parties
                    delegate: Text {
                        required property string modelData
                        objectName: "partyLine"
                        width: partyHistory.width
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Math.round((screen.isIPad ? 20 : 15) * Theme.fontScale)
                        color: Theme.label
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            DailyCalendar {
                id: dailyBlock
                visible: screen.controller.hasRecords
                width: content.width
                days: screen.controller.dailyCalendar
                streakText: screen.controller.dailyStreakText
                spokenSummary: screen.controller.dailyAccessibleName
                isIPad: screen.isIPad
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(dailyBlock)
            }

            // Play Together's last games.
            Item {
                id: togetherBlock
                objectName: "togetherStatistics"
                visible: screen.controller.hasRecords && screen.controller.togetherGames.length > 0
                width: content.width
                implicitHeight: togetherColumn.height + 2 * togetherColumn.y
                activeFocusOnTab: visible
                Accessible.role: Accessible.Grouping
                Accessible.name: screen.controller.togetherAccessibleName
                Accessible.focusable: true
                onActiveFocusChanged: if (activeFocus) scrollView.reveal(togetherBlock)
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: Theme.secondarySystemBackground
                    border.width: 1
                    border.color: Theme.separator
                }
                Column {
                    id: togetherColumn
                    x: screen.isIPad ? 20 : 16
                    y: x
                    width: parent.width - 2 * x
                    spacing: 6
                    FittingText {
                        objectName: "togetherStatisticsTitle"
                        width: parent.width
                        text: qsTr("Play Together")
                        designSize: Math.round((screen.isIPad ? 28 : 20) * Theme.fontScale)
                        font.bold: true
                        color: Theme.label
                    }
                    Repeater {
                        model: screen.controller.togetherGames
                        delegate: Text {
                            required property string modelData
                            objectName: "togetherGame"
                            width: togetherColumn.width
                            text: modelData
                            font.pixelSize: Math.round((screen.isIPad ? 18 : 14) * Theme.fontScale)
                            color: Theme.label
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                        }
                    }
                }
                Rectangle {
                    anchors { fill: parent; margins: -3 }
                    radius: 19
                    color: "transparent"
                    border.width: 3
                    border.color: Theme.link
                    visible: togetherBlock.activeFocus
                }
            }

            Grid {
                id: grid
                objectName: "categoryGrid"
                visible: screen.controller.hasRecords
                width: content.width
                columns: screen.columns
                spacing: screen.isIPad ? 24 : 16
                readonly property real cellWidth: (width - spacing * (columns - 1)) / columns

                Repeater {
                    model: screen.controller.categories
                    delegate: CategoryStatistics {
                        id: block
                        required property var modelData
                        width: grid.cellWidth
                        info: modelData
                        isIPad: screen.isIPad
                        controller: screen.controller
                        onActiveFocusChanged: if (activeFocus) scrollView.reveal(block)
                    }
                }
            }
        }

        // Scrolls a block the keyboard reached into view (its top first
        // where it is taller than the window).
        function reveal(item: Item) {
            const top = item.mapToItem(scrollView.contentItem, 0, 0).y
            if (top < contentY || item.height > height)
                contentY = Math.max(0, top - 12)
            else if (top + item.height > contentY + height)
                contentY = Math.min(contentHeight - height, top + item.height + 12 - height)
        }
    }
}
