import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// One answer option: its text centred, shrinking to 80 % before it wraps
// further, with the marking the card gives it. Touch-down and lift-off
// (on it or off it) come as `pressed`, and `released` or `canceled`.
GameButton {
    id: button
    required text
    required property int tag
    required property int look
    required property int tint
    required property int mark
    required property bool optionEnabled
    // "correct", "wrong, your answer", "eliminated" or nothing, from the play state.
    required property string accessibleDescription
    // The marking in words, under the title: "Correct", "Wrong, your answer".
    required property string markLabel
    required property bool isIPad
    // The longest marking this option keeps room for while unmarked, so
    // that being marked changes none of its size; empty: no room kept.
    property string reservedMarkLabel: ""
    // How tall the text is when set at the screen's width less 88 points.
    readonly property real measuredTextHeight: measure.implicitHeight

    objectName: "option_" + tag
    readonly property real minimumHeight: measuredTextHeight + (isIPad ? 50 : 35)
    readonly property bool roomKept: reservedMarkLabel !== ""
    readonly property real cueSpace: Math.max(markLabel !== "" ? cue.implicitHeight + 2 : 0,
                                              roomKept ? cueRoom.implicitHeight + 2 : 0)
    readonly property real naturalHeight: Math.max(minimumHeight, label.implicitHeight + 20) + cueSpace
    opacity: optionEnabled || look !== OptionButtonModel.Eliminated ? 1 : 0.3
    scale: touching && optionEnabled ? 0.98 : 1
    enabled: optionEnabled
    radius: 12
    focusRingColor: Theme.systemBlue
    Accessible.description: accessibleDescription
    Behavior on opacity { NumberAnimation { duration: 300 * Motion.timeScale } }
    Behavior on scale { NumberAnimation { duration: 100 * Motion.timeScale } }

    readonly property color backgroundColor: {
        switch (look) {
        case OptionButtonModel.Pressed: return "#E5E5EA" // the light systemGray5
        case OptionButtonModel.Released: return "#F2F2F7" // the light systemGray6
        case OptionButtonModel.MarkedGreen: return Qt.rgba(Theme.systemGreen.r, Theme.systemGreen.g, Theme.systemGreen.b, 0.2)
        case OptionButtonModel.MarkedRed: return Qt.rgba(Theme.systemRed.r, Theme.systemRed.g, Theme.systemRed.b, 0.2)
        case OptionButtonModel.Eliminated: return "#D1D1D6" // the light systemGray4
        }
        return "white"
    }
    // The card is white in both appearances, so its options read as light
    // ones: a dark title, and right and wrong deep enough for their tints.
    readonly property color titleColor: tint === OptionButtonModel.Green ? Theme.rightText
                                       : tint === OptionButtonModel.Red ? Theme.wrongText
                                       : Theme.cardText

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: -2
        radius: 12
        color: "black"
        opacity: 0.05
    }
    Rectangle {
        objectName: "optionBackground"
        anchors.fill: parent
        radius: 12
        color: button.backgroundColor
        border.width: 1
        border.color: Theme.separator
        Behavior on color {
            ColorAnimation {
                duration: (button.look === OptionButtonModel.Pressed
                           || button.look === OptionButtonModel.Released ? 100 : 300) * Motion.timeScale
            }
        }
    }

    Text {
        id: measure
        visible: false
        width: (button.Window.window ? button.Window.window.width : 393) - 88
        text: button.text
        font.pixelSize: Math.round((button.isIPad ? 30 : 17) * Theme.fontScale)
        font.weight: Font.Medium
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    Text {
        id: label
        objectName: "optionTitle"
        // Clear of the ✓ or ✗ at the right (or of the room kept for it), and
        // centred still; above the marking's words once they are shown.
        readonly property real sideMargin: button.mark !== OptionButtonModel.NoIcon || button.roomKept ? 16 + icon.width + 8 : 24
        anchors { fill: parent; leftMargin: sideMargin; rightMargin: sideMargin; topMargin: 10
                  bottomMargin: 10 + (button.markLabel !== "" ? button.cueSpace : 0) }
        text: button.text
        font.pixelSize: Math.round((button.isIPad ? 30 : 17) * Theme.fontScale)
        font.weight: Font.Medium
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.round(font.pixelSize * 0.8)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.titleColor
        textFormat: Text.PlainText
        Behavior on color { ColorAnimation { duration: 300 * Motion.timeScale } }
    }

    Text {
        id: cue
        objectName: "optionMarkLabel"
        anchors { left: parent.left; leftMargin: 24; right: parent.right; rightMargin: 24
                  bottom: parent.bottom; bottomMargin: 8 }
        visible: button.markLabel !== ""
        // Its words are the button's description already.
        Accessible.ignored: true
        text: button.markLabel
        font.pixelSize: Math.round((button.isIPad ? 20 : 13) * Theme.fontScale)
        font.bold: true
        color: button.titleColor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    // How tall the longest marking's words are under the title.
    Text {
        id: cueRoom
        visible: false
        width: cue.width
        text: button.reservedMarkLabel
        font: cue.font
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    SymbolImage {
        id: icon
        objectName: "optionIcon"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: button.isIPad ? 35 : 24
        height: width
        visible: button.mark !== OptionButtonModel.NoIcon
        name: button.mark === OptionButtonModel.Check ? "checkmark.circle.fill" : "xmark.circle.fill"
        tint: button.mark === OptionButtonModel.Check ? Theme.rightText : Theme.wrongText
        pointSize: width / 1.2
    }
}
