pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views

// The Daily Challenge on the statistics screen: streak and best, and the
// last five weeks, one square a day (the date's number and its right
// answers, a dash where it was missed, today's framed).
Item {
    id: block
    required property var days
    required property string streakText
    required property string spokenSummary
    required property bool isIPad

    objectName: "dailyStatistics"
    implicitHeight: column.height + 2 * column.y
    activeFocusOnTab: visible
    Accessible.role: Accessible.Grouping
    Accessible.name: spokenSummary
    Accessible.focusable: true

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.secondarySystemBackground
        border.width: 1
        border.color: Theme.separator
    }
    Column {
        id: column
        x: block.isIPad ? 20 : 16
        y: x
        width: parent.width - 2 * x
        spacing: 12
        FittingText {
            objectName: "dailyStatisticsTitle"
            width: parent.width
            text: qsTr("Daily Challenge")
            designSize: Math.round((block.isIPad ? 28 : 20) * Theme.fontScale)
            font.bold: true
            color: Theme.label
        }
        Text {
            objectName: "dailyStreakText"
            width: parent.width
            text: block.streakText
            font.pixelSize: Math.round((block.isIPad ? 20 : 15) * Theme.fontScale)
            color: Theme.label
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
        Grid {
            id: calendar
            objectName: "dailyCalendar"
            columns: 7
            spacing: 4
            readonly property real cell: Math.floor((column.width - 6 * spacing) / 7)
            Repeater {
                model: block.days
                delegate: Rectangle {
                    id: day
                    required property var modelData
                    objectName: modelData.identifier
                    width: calendar.cell
                    height: Math.max(calendar.cell * 0.8, dayColumn.implicitHeight + 6)
                    radius: 6
                    readonly property bool played: modelData.state === "played"
                    color: played ? Theme.readableFill(Theme.systemGreen) : Theme.systemBackground
                    border.width: modelData.state === "today" ? 2 : 1
                    border.color: modelData.state === "today" ? Theme.link : Theme.separator
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibleName
                    Column {
                        id: dayColumn
                        anchors.centerIn: parent
                        Text {
                            objectName: "dayNumber"
                            width: calendar.cell - 4
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            text: day.modelData.dayText
                            font.pixelSize: Math.round((block.isIPad ? 15 : 11) * Theme.fontScale)
                            color: day.played ? "white" : Theme.secondaryText
                        }
                        Text {
                            objectName: "dayScore"
                            width: calendar.cell - 4
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            text: day.modelData.scoreText
                            font.pixelSize: Math.round((block.isIPad ? 16 : 12) * Theme.fontScale)
                            font.bold: true
                            color: day.played ? "white" : Theme.secondaryText
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "focusRing"
        anchors { fill: parent; margins: -3 }
        radius: 19
        color: "transparent"
        border.width: 3
        border.color: Theme.link
        visible: block.activeFocus
    }
}
