pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Menus

// One category's figures: a header in its colours, its four figures, and a
// chart of the last rounds of each mode. Tab stops on it; a screen reader
// reads its figures in its name.
Item {
    id: block
    required property var info
    required property bool isIPad
    required property StatisticsViewController controller

    readonly property real padding: isIPad ? 20 : 16
    objectName: info.identifier
    implicitHeight: body.y + body.height + padding
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: info.accessibleName
    Accessible.focusable: true

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: Theme.secondarySystemBackground
        border.width: 1
        border.color: Theme.separator
    }

    // The category's hues, deep enough for the white title.
    DiagonalGradient {
        id: header
        objectName: "blockHeader"
        width: parent.width
        height: Math.max(block.isIPad ? 72 : 56, headerTitle.height + 24)
        radius: 16
        startColor: Theme.readableFill(block.info.gradientStart)
        endColor: Theme.readableFill(block.info.gradientEnd)

        SymbolImage {
            id: headerIcon
            anchors { left: parent.left; leftMargin: block.padding; verticalCenter: parent.verticalCenter }
            width: block.isIPad ? 40 : 30
            height: width
            name: block.info.icon
            pointSize: block.isIPad ? 34 : 26
            weight: Font.Bold
            tint: "white"
            fontSizeMode: Text.Fit
        }
        FittingText {
            id: headerTitle
            objectName: "blockTitle"
            anchors { left: headerIcon.right; leftMargin: 12; right: parent.right; rightMargin: block.padding
                      verticalCenter: parent.verticalCenter }
            text: block.info.title
            designSize: Math.round((block.isIPad ? 28 : 20) * Theme.fontScale)
            font.bold: true
            color: "white"
        }
    }

    Column {
        id: body
        anchors { top: header.bottom; topMargin: block.padding
                  left: parent.left; leftMargin: block.padding; right: parent.right; rightMargin: block.padding }
        spacing: block.isIPad ? 20 : 16

        StatisticTiles {
            width: body.width
            figures: block.info.tiles
            isIPad: block.isIPad
        }

        // The charts' colour: the category's hue, reading on this block in
        // either appearance.
        Repeater {
            model: block.info.charts
            delegate: ScoreChart {
                required property var modelData
                width: body.width
                info: modelData
                isIPad: block.isIPad
                ink: block.controller.chartInk(block.info.gradientStart, Theme.secondarySystemBackground)
            }
        }
    }

    // The keyboard's focus ring.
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
