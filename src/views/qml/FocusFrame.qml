import QtQuick

// The focus ring of a text the keyboard can reach (the play screen's score,
// category, count, question and explanation): a ring in `color` with a
// thinner ring in `halo` just outside it, so that one of the two reaches
// 3:1 against whatever lies around. Lay it over the text (anchors.fill).
Rectangle {
    id: frame
    property color halo: "black"
    property real gap: 4

    objectName: "focusRing"
    anchors.margins: -gap
    radius: 6
    color: "transparent"
    border.width: 3
    border.color: "white"
    z: 100

    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: frame.radius + 2
        color: "transparent"
        border.width: 2
        border.color: frame.halo
        visible: frame.halo.a > 0
    }
}
