import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// One lifeline: symbol, title and a red badge with the uses left. Bright
// while it can be spent, grey and untouchable otherwise. Pressing shrinks
// it; releasing (inside or outside) springs it back, and the lifeline is
// spent once that animation has ended.
Item {
    id: lifelineButton
    required property LifelineButtonState button
    required property bool isIPad
    signal releaseFinished()

    readonly property bool bright: button.bright
    readonly property color foreground: bright ? "white" : "grey"
    // The press scale and fade, on top of the bright or grey look.
    property real pressScale: 1
    property real pressOpacity: 1
    property real lookScale: bright ? 1 : 0.95
    property real lookOpacity: bright ? 1 : 0.3
    Behavior on lookScale { NumberAnimation { duration: 300 * Motion.timeScale } }
    Behavior on lookOpacity { NumberAnimation { duration: 300 * Motion.timeScale } }

    width: isIPad ? 150 : 100
    height: width
    scale: pressScale * lookScale
    opacity: pressOpacity * lookOpacity
    // Grey, it takes neither touches nor keys, and gives up the keyboard
    // focus (Tab passes over a disabled item).
    enabled: button.enabled
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName
    Accessible.description: button.accessibleDescription
    Accessible.onPressAction: if (lifelineButton.button.enabled) { lifelineButton.press(); lifelineButton.lift() }

    Shadow {
        anchors.fill: parent
        radius: 16
        offsetY: 4
        blur: 8
        shadowOpacity: 0.3
    }
    Rectangle {
        objectName: "lifelineBackground"
        anchors.fill: parent
        radius: 16
        color: lifelineButton.bright ? Qt.rgba(1, 1, 1, 0.2) : Qt.rgba(0.5, 0.5, 0.5, 0.1)
        border.width: lifelineButton.activeFocus ? 2 : 0
        border.color: "white"
        Behavior on color { ColorAnimation { duration: 300 * Motion.timeScale } }
    }

    Column {
        anchors { fill: parent; topMargin: 12; bottomMargin: 12; leftMargin: 8; rightMargin: 8 }
        spacing: lifelineButton.isIPad ? 16 : 8
        SymbolImage {
            objectName: "lifelineSymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            width: lifelineButton.isIPad ? 70 : 40
            height: width
            name: lifelineButton.button.symbolName
            pointSize: 40
            weight: Font.Bold
            tint: lifelineButton.foreground
        }
        Text {
            objectName: "lifelineTitle"
            width: parent.width
            text: lifelineButton.button.title
            font.pixelSize: Math.round((lifelineButton.isIPad ? 20 : 12) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: lifelineButton.foreground
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.8)
            textFormat: Text.PlainText
        }
    }

    Rectangle {
        objectName: "badge"
        width: lifelineButton.isIPad ? 30 : 20
        height: width
        x: parent.width + 8 - width
        y: -8
        radius: 10
        color: Theme.systemRed
        visible: lifelineButton.bright && lifelineButton.button.badgeText !== ""
        clip: true
        Text {
            objectName: "badgeLabel"
            anchors.centerIn: parent
            text: lifelineButton.button.badgeText
            font.pixelSize: Math.round((lifelineButton.isIPad ? 20 : 12) * Theme.fontScale)
            font.bold: true
            color: "white"
            textFormat: Text.PlainText
        }
    }

    NumberAnimation {
        id: pressDown
        target: lifelineButton
        properties: "pressScale"
        to: 0.9
        duration: 200 * Motion.timeScale
    }
    SequentialAnimation {
        id: release
        ParallelAnimation {
            NumberAnimation { target: lifelineButton; property: "pressScale"; to: 1; duration: 200 * Motion.timeScale }
            NumberAnimation { target: lifelineButton; property: "pressOpacity"; to: 1; duration: 200 * Motion.timeScale }
        }
        NumberAnimation { target: lifelineButton; property: "pressScale"; to: 1.05; duration: 100 * Motion.timeScale }
        NumberAnimation { target: lifelineButton; property: "pressScale"; to: 1; duration: 100 * Motion.timeScale }
        ScriptAction { script: lifelineButton.releaseFinished() }
    }
    function press() {
        // A press while the last release still springs back cuts that
        // animation short, but not its end: every release sounds and runs
        // its action once.
        if (release.running) {
            release.stop()
            lifelineButton.releaseFinished()
        }
        pressDown.restart()
        pressFade.restart()
    }
    NumberAnimation { id: pressFade; target: lifelineButton; property: "pressOpacity"; to: 0.8; duration: 200 * Motion.timeScale }
    function lift() {
        pressDown.stop()
        pressFade.stop()
        release.restart()
    }

    Keys.onReturnPressed: { press(); lift() }
    Keys.onEnterPressed: { press(); lift() }
    Keys.onSpacePressed: { press(); lift() }

    MouseArea {
        anchors.fill: parent
        enabled: lifelineButton.button.enabled
        onPressed: lifelineButton.press()
        // Lifted inside or outside the button, the lifeline is spent.
        onReleased: lifelineButton.lift()
        onCanceled: lifelineButton.lift()
    }
}
