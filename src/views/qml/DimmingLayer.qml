import QtQuick
import Trivora.Platform

// Dims the screen behind an alert and takes every touch that misses it.
Rectangle {
    objectName: "dimmingLayer"
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.5)
    opacity: 0
    z: 1000
    Component.onCompleted: opacity = 1
    Behavior on opacity { NumberAnimation { duration: 300 * Motion.timeScale } }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }
}
