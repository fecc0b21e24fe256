import QtQuick
import QtQuick.Templates as T
import Trivora.Platform

// The volume, 0 to 100 in steps of 5: Qt's slider, so it has the slider role
// with its value, Tab focus and the arrow keys; the accessibility increase
// and decrease actions move it a step too. `moved` reports every change the
// player makes.
T.Slider {
    id: control

    property real sizeFactor: 1

    from: 0
    to: 100
    stepSize: 5
    snapMode: T.Slider.SnapAlways
    focusPolicy: Qt.TabFocus
    implicitWidth: 200
    implicitHeight: 44 * sizeFactor
    leftPadding: 4
    rightPadding: 4
    opacity: enabled ? 1 : 0.45

    Accessible.onIncreaseAction: if (control.enabled) { control.increase(); control.moved() }
    Accessible.onDecreaseAction: if (control.enabled) { control.decrease(); control.moved() }

    background: Rectangle {
        objectName: "sliderTrack"
        x: control.leftPadding
        y: (control.height - height) / 2
        width: control.availableWidth
        height: 4 * control.sizeFactor
        radius: height / 2
        color: Theme.systemGray
        // Filled up to the handle's centre.
        Rectangle {
            objectName: "sliderFill"
            width: control.visualPosition * (parent.width - control.handle.width) + control.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.actionFill
        }
    }

    // The handle travels within the track, as Qt places a press on it.
    handle: Rectangle {
        objectName: "sliderHandle"
        width: 28 * control.sizeFactor
        height: width
        radius: width / 2
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: (control.height - height) / 2
        color: "white"
        border.width: 1
        border.color: Theme.systemGray
        Rectangle {
            objectName: "focusRing"
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Theme.link
            visible: control.visualFocus
        }
    }
}
