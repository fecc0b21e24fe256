import QtQuick
import Trivora.Views

// A title that fits its width: drawn at `designSize`, it shrinks up to a
// fifth to stay on one line, then wraps between words; a single word wider
// than the line shrinks until it fits. It never ends in "…".
Text {
    id: label
    required property real designSize
    // The width of the text on one line at its designed size.
    readonly property real naturalWidth: Math.ceil(widths.whole) + 4

    readonly property real oneLineSize: designSize * width / Math.max(1, widths.whole + 4)
    readonly property real longestWordSize: designSize * width / Math.max(1, widths.longestWord + 4)
    // Before it has a width it keeps its designed size: a size worked out
    // from no width would be laid out once for nothing.
    font.pixelSize: width <= 0 ? designSize
                               : Math.max(1, Math.floor(Math.min(designSize, longestWordSize,
                                                                 Math.max(oneLineSize, designSize * 0.8))))
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    // The drawn width of its trailing spaces: a centred line counts them, so
    // its letters sit half this much left of the middle.
    readonly property real trailingSpaceWidth: widths.trailingSpace * font.pixelSize / Math.max(1, designSize)

    TitleWidths {
        id: widths
        text: label.text
        font.family: label.font.family
        font.weight: label.font.weight
        font.pixelSize: label.designSize
    }
}
