pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// The expert's panel over the whole play screen. The dimmed layer takes every
// touch and key, so nothing behind it can be played while it is open; the
// play screen's own alerts still come above it.
Rectangle {
    id: root
    required property ExpertAnalysisView panel
    readonly property bool isIPad: panel.isIPad

    objectName: "expertPanel"
    anchors.fill: parent
    z: 900
    color: Qt.rgba(0, 0, 0, 0.5)
    focus: true
    // The focus goes to "Got it!" inside the dialog: a screen reader then
    // reads the dialog's title and the expert's figures, then the button.
    Component.onCompleted: dismissButton.forceActiveFocus()

    NumberAnimation on opacity { id: fadeIn; from: 0; to: 1; duration: 300 * Motion.timeScale }
    NumberAnimation {
        id: fadeOut
        target: root
        property: "opacity"
        to: 0
        duration: 300 * Motion.timeScale
        // Also when cut short: the panel must leave either way.
        onStopped: root.panel.fadeOutFinished()
    }
    Connections {
        target: root.panel
        function onDismissingChanged() {
            fadeIn.stop()
            fadeOut.start()
        }
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                || event.key === Qt.Key_Space || event.key === Qt.Key_Escape)
            root.panel.dismissTapped()
        event.accepted = true
    }
    Keys.onReleased: (event) => event.accepted = true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Shadow {
        anchors.fill: container
        radius: 20
        offsetY: 4
        blur: 12
        shadowOpacity: 0.1
    }
    Rectangle {
        id: container
        objectName: "expertContainer"
        anchors { left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        height: dismissButton.y + dismissButton.height + 20
        radius: 20
        color: Theme.systemBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: root.panel.title
        Accessible.description: root.panel.accessibleDescription

        Text {
            id: titleLabel
            objectName: "expertTitle"
            anchors { top: parent.top; topMargin: 20; left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20 }
            text: root.panel.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
            font.pixelSize: Math.round((root.isIPad ? 35 : 24) * Theme.fontScale)
            font.bold: true
            color: Theme.label
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        // The expert's choice in words, read first of the panel's texts (a
        // screen reader reads them top to bottom); the chart shows it.
        Item {
            objectName: "expertChoice"
            anchors { top: titleLabel.top; left: titleLabel.left; right: titleLabel.right }
            height: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: root.panel.recommendation
        }
        Text {
            id: analysisLabel
            objectName: "analysisLabel"
            anchors { top: titleLabel.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter }
            width: 250
            text: root.panel.analysisText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: Math.round((root.isIPad ? 25 : 16) * Theme.fontScale)
            color: Theme.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        Column {
            id: chart
            objectName: "chartStackView"
            anchors { top: analysisLabel.bottom; topMargin: 24; left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20 }
            spacing: 16

            Repeater {
                model: root.panel.rows
                delegate: ChartRow {
                    required property var modelData
                    required property int index
                    objectName: "chartRow_" + index
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData.accessibleName
                    width: chart.width
                    optionText: modelData.optionText
                    percentage: modelData.percentage
                    percentageText: modelData.percentageText
                    isIPad: root.isIPad
                }
            }
        }
        GameButton {
            id: dismissButton
            objectName: "dismissButton"
            anchors { top: chart.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
            // Wider and taller where a longer title or larger text needs it.
            width: Math.max(200, buttonTitle.implicitWidth + 40)
            height: Math.max(root.isIPad ? 70 : 50, buttonTitle.implicitHeight + 16)
            text: buttonTitle.text
            radius: 12
            focusRingColor: Theme.label
            readonly property color color: Theme.actionFill
            onClicked: root.panel.dismissTapped()
            // The only control of the panel: Tab stays on it.
            KeyNavigation.tab: dismissButton
            KeyNavigation.backtab: dismissButton

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: dismissButton.color
            }
            Text {
                id: buttonTitle
                objectName: "dismissButtonTitle"
                anchors.centerIn: parent
                text: qsTr("Got it!")
                font.pixelSize: Math.round((root.isIPad ? 30 : 18) * Theme.fontScale)
                font.weight: Font.DemiBold
                color: "white"
                opacity: dismissButton.touching ? 0.5 : 1 // a system button dims its title while held
                textFormat: Text.PlainText
            }
        }
    }
}
