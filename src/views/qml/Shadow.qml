pragma ComponentBehavior: Bound

import QtQuick

// A soft drop shadow under a rounded rectangle: a few widening, fading
// layers offset downwards (cheap enough for the software renderer).
Item {
    id: shadow
    property real radius: 0
    property real offsetY: 4
    property real blur: 8
    property real shadowOpacity: 0.2

    Repeater {
        model: 4
        Rectangle {
            required property int index
            readonly property real spread: shadow.blur * (index + 1) / 4
            x: -spread / 2
            y: shadow.offsetY - spread / 2
            width: shadow.width + spread
            height: shadow.height + spread
            radius: shadow.radius + spread / 2
            color: "black"
            opacity: shadow.shadowOpacity / 3
        }
    }
}
