pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views

// Figures side by side, each a large value over its name: two to a row on a
// narrow block, all in one row where they have the room.
Flow {
    id: tiles
    required property var figures
    required property bool isIPad

    readonly property int perRow: width >= (isIPad ? 150 : 110) * Theme.fontScale * figures.length
                                  ? figures.length : 2
    readonly property real tileWidth: (width - spacing * (perRow - 1)) / perRow
    spacing: isIPad ? 16 : 12

    Repeater {
        model: tiles.figures
        delegate: Column {
            id: tile
            required property var modelData
            objectName: "tile_" + modelData.identifier
            width: tiles.tileWidth
            spacing: 2
            FittingText {
                objectName: "tileValue"
                width: tile.width
                text: tile.modelData.value
                designSize: Math.round((tiles.isIPad ? 34 : 26) * Theme.fontScale)
                font.bold: true
                color: Theme.label
            }
            FittingText {
                objectName: "tileLabel"
                width: tile.width
                text: tile.modelData.label
                designSize: Math.round((tiles.isIPad ? 18 : 13) * Theme.fontScale)
                font.weight: Font.Medium
                color: Theme.secondaryText
            }
        }
    }
}
