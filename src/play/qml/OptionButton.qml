import QtQuick
import Trivora.Platform
import Trivora.Play

// One answer option: its text centred, shrinking to 80 % before it wraps
// further, with the marking the card gives it.
Item {
    id: button
    required property string text
    required property int tag
    required property int background
    required property int tint
    required property int icon
    required property bool optionEnabled
    // "correct", "wrong, your answer", "eliminated" or nothing, from the play state.
    required property string accessibleDescription
    required property bool isIPad
    // How tall the text is when set at the screen's width less 88 points.
    readonly property real measuredTextHeight: measure.implicitHeight
    signal pressedDown()
    signal released()
    signal tapped()

    objectName: "option_" + tag
    readonly property real minimumHeight: measuredTextHeight + (isIPad ? 50 : 35)
    readonly property real naturalHeight: Math.max(minimumHeight, label.implicitHeight + 20)
    opacity: optionEnabled || background !== OptionButtonModel.Eliminated ? 1 : 0.3
    scale: area.pressed && optionEnabled ? 0.98 : 1
    activeFocusOnTab: optionEnabled
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: accessibleDescription
    Accessible.onPressAction: if (optionEnabled) button.tapped()
    Behavior on opacity { NumberAnimation { duration: 300 * Motion.timeScale } }
    Behavior on scale { NumberAnimation { duration: 100 * Motion.timeScale } }

    readonly property color backgroundColor: {
        switch (background) {
        case OptionButtonModel.Pressed: return Theme.systemGray5
        case OptionButtonModel.Released: return Theme.systemGray6
        case OptionButtonModel.MarkedGreen: return Qt.rgba(Theme.systemGreen.r, Theme.systemGreen.g, Theme.systemGreen.b, 0.2)
        case OptionButtonModel.MarkedRed: return Qt.rgba(Theme.systemRed.r, Theme.systemRed.g, Theme.systemRed.b, 0.2)
        case OptionButtonModel.Eliminated: return Theme.systemGray4
        }
        return Theme.dark ? Qt.rgba(Theme.systemGray6.r, Theme.systemGray6.g, Theme.systemGray6.b, 0.3) : Theme.systemBackground
    }
    readonly property color titleColor: tint === OptionButtonModel.Green ? Theme.systemGreen
                                       : tint === OptionButtonModel.Red ? Theme.systemRed
                                       : Theme.dark ? "white" : "black"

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
        border.width: button.activeFocus ? 2 : 1
        border.color: button.activeFocus ? Theme.systemBlue : Theme.separator
        Behavior on color {
            ColorAnimation {
                duration: (button.background === OptionButtonModel.Pressed
                           || button.background === OptionButtonModel.Released ? 100 : 300) * Motion.timeScale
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
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 10; bottomMargin: 10 }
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

    SymbolImage {
        objectName: "optionIcon"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: button.isIPad ? 35 : 24
        height: width
        visible: button.icon !== OptionButtonModel.NoIcon
        name: button.icon === OptionButtonModel.Check ? "checkmark.circle.fill" : "xmark.circle.fill"
        tint: button.icon === OptionButtonModel.Check ? Theme.systemGreen : Theme.systemRed
        pointSize: width / 1.2
    }

    Keys.onReturnPressed: button.tapped()
    Keys.onEnterPressed: button.tapped()
    Keys.onSpacePressed: button.tapped()

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.optionEnabled
        onPressed: button.pressedDown()
        onReleased: button.released()   // inside or outside the button
        onClicked: button.tapped()
    }
}
