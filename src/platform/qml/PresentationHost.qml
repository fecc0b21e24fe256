import QtQuick
import Trivora.Platform

// One presented screen: full screen, a centred sheet over a dimmed backdrop
// (form sheet on a tablet) or an alert that fades in over everything.
Item {
    id: host
    anchors.fill: parent

    required property Item content
    required property int style // 0 full screen, 1 form sheet, 2 alert
    required property bool tablet
    property real progress: 0
    property bool dismissing: false
    readonly property bool sheet: style === 1 && tablet
    readonly property bool alert: style === 2

    signal presented()
    signal dismissed()

    // Takes every touch that misses the sheet or the alert.
    MouseArea {
        anchors.fill: parent
        enabled: host.sheet || host.alert
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        visible: host.sheet
        color: "black"
        opacity: 0.4 * host.progress
    }

    Item {
        id: frame
        width: host.sheet ? Math.min(540, host.width - 80) : host.width
        height: host.sheet ? Math.min(620, host.height - 120) : host.height
        x: (host.width - width) / 2
        y: host.alert ? 0 : (host.height - height) / 2 * (host.sheet ? 1 : 0) + (1 - host.progress) * host.height
        opacity: host.alert ? host.progress : 1
        clip: host.sheet
    }

    NumberAnimation {
        id: showAnimation
        target: host; property: "progress"; to: 1
        duration: (host.alert ? 200 : 350) * Motion.timeScale; easing.type: Easing.OutCubic
        onFinished: host.presented()
    }
    NumberAnimation {
        id: hideAnimation
        target: host; property: "progress"; to: 0
        duration: (host.alert ? 200 : 300) * Motion.timeScale; easing.type: Easing.InCubic
        onFinished: host.dismissed()
    }

    function show(animated) {
        content.parent = frame
        content.anchors.fill = frame
        if (animated) {
            showAnimation.start()
        } else {
            progress = 1
            presented()
        }
    }

    function hide(animated) {
        if (showAnimation.running) {
            // Closed while still sliding in: the presentation ends here.
            showAnimation.stop()
            presented()
        }
        if (animated) {
            hideAnimation.start()
        } else {
            progress = 0
            dismissed()
        }
    }
}
