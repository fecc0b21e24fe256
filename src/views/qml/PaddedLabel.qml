import QtQuick

// A label whose text is inset by `padding` (top, left, bottom, right); its
// natural size grows by the insets.
Text {
    property var padding: ({ top: 0, left: 0, bottom: 0, right: 0 })
    topPadding: padding.top
    leftPadding: padding.left
    bottomPadding: padding.bottom
    rightPadding: padding.right
    textFormat: Text.PlainText
}
