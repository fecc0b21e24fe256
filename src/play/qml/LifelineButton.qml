import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// One lifeline: symbol, title and a red badge with the uses left. Bright
// while it can be spent, grey and untouchable otherwise. Pressing shrinks
// it; releasing (inside or outside) springs it back, and the lifeline is
// spent once that animation has ended. A key or an assistive technology
// that clicks it plays the whole press and release.
GameButton {
    id: lifelineButton
    required property LifelineButtonState button
    required property bool isIPad
    signal releaseFinished()

    readonly property bool bright: button.bright
    // Spent on this question: dimmed, with a check mark for its symbol.
    readonly property bool used: button.used
    readonly property color foreground: bright ? "white" : "grey"
    // The press scale and fade, on top of the bright or grey look.
    property real pressScale: 1
    property real pressOpacity: 1
    property real lookScale: bright ? 1 : 0.95
    property real lookOpacity: used ? 0.6 : bright ? 1 : 0.3
    Behavior on lookScale { NumberAnimation { duration: 300 * Motion.timeScale } }
    Behavior on lookOpacity { NumberAnimation { duration: 300 * Motion.timeScale } }

    // The designed square (100, 150 on tablets), wider and taller where
    // larger text needs it; the bar sets every button to its tallest's height.
    width: Math.max(isIPad ? 150 : 100, title.implicitWidth + 16)
    readonly property real naturalHeight: Math.max(width, column.implicitHeight + column.anchors.topMargin + column.anchors.bottomMargin)
    height: naturalHeight
    scale: pressScale * lookScale
    opacity: pressOpacity * lookOpacity
    // Grey, it takes neither touches nor keys, and gives up the keyboard
    // focus (Tab passes over a disabled item).
    enabled: button.enabled
    text: button.accessibleName
    Accessible.description: button.accessibleDescription
    radius: 16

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
        // A dark fill under the white title, whatever the category's colour.
        color: lifelineButton.bright ? Theme.lifelineFill : Qt.rgba(0.5, 0.5, 0.5, 0.1)
        Behavior on color { ColorAnimation { duration: 300 * Motion.timeScale } }
    }

    Column {
        id: column
        anchors { fill: parent; topMargin: 8; bottomMargin: 8; leftMargin: 8; rightMargin: 8 }
        spacing: lifelineButton.isIPad ? 8 : 4
        SymbolImage {
            objectName: "lifelineSymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            width: lifelineButton.isIPad ? 70 : 40
            height: width
            name: lifelineButton.used ? "checkmark.circle.fill" : lifelineButton.button.symbolName
            pointSize: lifelineButton.isIPad ? 70 : 40
            weight: Font.Bold
            tint: lifelineButton.foreground
        }
        Text {
            id: title
            objectName: "lifelineTitle"
            width: parent.width
            text: lifelineButton.button.title
            font.pixelSize: Math.round((lifelineButton.isIPad ? 20 : 12) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: lifelineButton.foreground
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
        }
    }

    Rectangle {
        objectName: "badge"
        // The designed circle, a pill where larger text needs more room.
        height: Math.max(lifelineButton.isIPad ? 30 : 20, badgeLabel.implicitHeight)
        width: Math.max(height, badgeLabel.implicitWidth + 8)
        // At the top corner after the title's end: the right one, the left
        // one where the screen is mirrored.
        anchors { right: parent.right; rightMargin: -8 }
        y: -8
        radius: Math.min(10, height / 2)
        color: Theme.badgeFill
        visible: lifelineButton.bright && lifelineButton.button.badgeText !== ""
        clip: true
        Text {
            id: badgeLabel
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
        if (!lifelineButton.enabled) {
            lift() // that release spent it: it springs back rather than down
            return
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

    // A touch (or Space) presses on touch-down and lifts on lift-off, on
    // the button or off it; a click with no touch-down before it (Return,
    // Enter, the accessibility press action) plays both at once.
    property bool touchedDown: false
    onPressed: { touchedDown = true; press() }
    onReleased: lift()
    onCanceled: { touchedDown = false; lift() }
    // Made untouchable while held down (a quick second tap spent it): it
    // takes no lift-off any more, so it springs back now.
    onEnabledChanged: if (!enabled && touchedDown) { touchedDown = false; lift() }
    onClicked: {
        if (touchedDown) {
            touchedDown = false
        } else {
            press()
            lift()
        }
    }
}
