import QtQuick
import QtQuick.Shapes

// A rounded rectangle filled with a two-colour gradient running from its top
// left corner to the bottom right of (gradientWidth, gradientHeight).
Shape {
    id: shape
    property color startColor
    property color endColor
    property real radius: 0
    property real gradientWidth: width
    property real gradientHeight: height

    antialiasing: true

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0; y1: 0
            x2: shape.gradientWidth; y2: shape.gradientHeight
            GradientStop { position: 0; color: shape.startColor }
            GradientStop { position: 1; color: shape.endColor }
        }
        startX: shape.radius; startY: 0
        PathLine { x: shape.width - shape.radius; y: 0 }
        PathArc { x: shape.width; y: shape.radius; radiusX: shape.radius; radiusY: shape.radius }
        PathLine { x: shape.width; y: shape.height - shape.radius }
        PathArc { x: shape.width - shape.radius; y: shape.height; radiusX: shape.radius; radiusY: shape.radius }
        PathLine { x: shape.radius; y: shape.height }
        PathArc { x: 0; y: shape.height - shape.radius; radiusX: shape.radius; radiusY: shape.radius }
        PathLine { x: 0; y: shape.radius }
        PathArc { x: shape.radius; y: 0; radiusX: shape.radius; radiusY: shape.radius }
    }
}
