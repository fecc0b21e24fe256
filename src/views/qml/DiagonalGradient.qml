import QtQuick
import QtQuick.Shapes
import Trivora.Views

// A rounded rectangle filled with a two-colour gradient running from its top
// left corner to the bottom right of (gradientWidth, gradientHeight).
Item {
    id: gradient
    property color startColor
    property color endColor
    property real radius: 0
    property real gradientWidth: width
    property real gradientHeight: height
    // A colour laid over the gradient (a scrim that darkens it).
    property color overlayColor: "transparent"

    // A square-cornered one of opaque colours that the gradient spans is one
    // quad with a colour at each corner, opaque: the renderer leaves out
    // what it hides, and the overlay is mixed into the corners' colours
    // (laid over a gradient, it leaves a gradient). The others, and every
    // one on the software renderer, are a filled path under the overlay.
    readonly property bool cornersOnly: quad.drawable && radius === 0 && startColor.a === 1 && endColor.a === 1
                                        && gradientWidth >= width && gradientHeight >= height

    CornerGradient {
        id: quad
        anchors.fill: parent
        visible: gradient.cornersOnly
        startColor: Qt.tint(gradient.startColor, gradient.overlayColor)
        endColor: Qt.tint(gradient.endColor, gradient.overlayColor)
        gradientWidth: gradient.gradientWidth
        gradientHeight: gradient.gradientHeight
    }

    Shape {
        id: shape
        anchors.fill: parent
        visible: !gradient.cornersOnly
        antialiasing: true

        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: gradient.gradientWidth; y2: gradient.gradientHeight
                GradientStop { position: 0; color: gradient.startColor }
                GradientStop { position: 1; color: gradient.endColor }
            }
            startX: gradient.radius; startY: 0
            PathLine { x: shape.width - gradient.radius; y: 0 }
            PathArc { x: shape.width; y: gradient.radius; radiusX: gradient.radius; radiusY: gradient.radius }
            PathLine { x: shape.width; y: shape.height - gradient.radius }
            PathArc { x: shape.width - gradient.radius; y: shape.height; radiusX: gradient.radius; radiusY: gradient.radius }
            PathLine { x: gradient.radius; y: shape.height }
            PathArc { x: 0; y: shape.height - gradient.radius; radiusX: gradient.radius; radiusY: gradient.radius }
            PathLine { x: 0; y: gradient.radius }
            PathArc { x: gradient.radius; y: 0; radiusX: gradient.radius; radiusY: gradient.radius }
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: !gradient.cornersOnly && color.a > 0
        radius: gradient.radius
        color: gradient.overlayColor
    }
}
