import QtQuick
import Trivora.Platform

// A built-in symbol image by name, drawn in the tint colour; an unknown
// name draws nothing.
Text {
    required property string name
    property real pointSize: 17
    property int weight: Font.Normal
    property color tint: Theme.systemBlue

    text: Symbols.glyph(name)
    color: tint
    font.family: "Trivora Material Icons" // the bundled icon font (Fonts::symbolFamily)
    font.pixelSize: pointSize * 1.2
    font.weight: weight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
}
