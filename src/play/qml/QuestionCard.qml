pragma ComponentBehavior: Bound

import QtQuick
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// The question card: a white rounded card with the question, the options
// and, once answered, the explanation fading in below them.
Item {
    id: view
    required property QuestionView card
    // The question as a screen reader meets it: with its number, and the
    // category before the round's first.
    property string questionAccessibleName: card.questionText
    readonly property bool isIPad: card.isIPad

    objectName: "questionCard"
    // The height the card grows to (it grows over 0.3 s once answered).
    readonly property real fullHeight: 24 + questionLabel.implicitHeight + 30 + options.height + 20
                                       + (card.explanationVisible ? explanationLabel.implicitHeight + 20 : 0)
    // Where, in the card at its full height, the player's answer, the right
    // option and the start of the explanation lie, top and bottom: what the
    // play screen brings into view once the question is answered. The
    // answer is the option marked red, else the one marked green.
    readonly property var answerPlaces: {
        let chosen = null
        let right = null
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i) as OptionButton
            if (!item)
                continue
            const place = { top: options.y + item.y, bottom: options.y + item.y + item.height }
            if (item.tint === OptionButtonModel.Red) // both tries of a Double Dip, where both were wrong
                chosen = chosen ? { top: Math.min(chosen.top, place.top), bottom: place.bottom } : place
            else if (item.tint === OptionButtonModel.Green)
                right = place
        }
        const explanationTop = fullHeight - 20 - explanationLabel.implicitHeight
        const start = card.explanationVisible
            ? { top: explanationTop,
                bottom: explanationTop + Math.min(explanationLabel.implicitHeight, 2 * explanationLabel.font.pixelSize) }
            : null
        return { chosen: chosen ? chosen : right, right: right, explanation: start }
    }
    implicitHeight: fullHeight
    Behavior on implicitHeight { enabled: view.card.explanationVisible; NumberAnimation { duration: 300 * Motion.timeScale } }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: 20
        color: "black"
        opacity: 0.1
    }
    Rectangle {
        id: cardView
        objectName: "cardView"
        anchors.fill: parent
        radius: 20
        color: "white"
    }

    Text {
        id: questionLabel
        objectName: "questionLabel"
        anchors { top: parent.top; topMargin: 24; left: parent.left; leftMargin: 24; right: parent.right; rightMargin: 24 }
        text: view.card.questionText
        Accessible.role: Accessible.StaticText
        Accessible.name: view.questionAccessibleName
        activeFocusOnTab: true
        font.pixelSize: Math.round((view.isIPad ? 35 : 22) * Theme.fontScale)
        font.bold: true
        color: "black"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        // Given by the game as the question opens, the focus shows no ring
        // (as on a button); reached by Tab, it does.
        property bool givenFocus: false
        onActiveFocusChanged: if (!activeFocus) givenFocus = false
        FocusFrame { anchors.fill: parent; border.color: Theme.systemBlue; halo: "transparent"; visible: questionLabel.activeFocus && !questionLabel.givenFocus }
    }

    function focusQuestion() {
        questionLabel.forceActiveFocus()
        questionLabel.givenFocus = true
    }

    Column {
        id: options
        objectName: "optionsStackView"
        anchors { top: questionLabel.bottom; topMargin: 30; horizontalCenter: parent.horizontalCenter }
        width: view.width - 30
        spacing: 12
        // Every button as tall as the tallest. The height is taken once all
        // the buttons of a question exist, at the end of that turn: a change
        // of any one button's natural height (its text laid out, the window
        // resized) asks for one refit, never one per button.
        property real buttonHeight: 0
        function refit() {
            let tallest = 0
            for (let i = 0; i < repeater.count; ++i) {
                const item = repeater.itemAt(i)
                if (item)
                    tallest = Math.max(tallest, item.naturalHeight)
            }
            buttonHeight = tallest
        }

        // One refit for all the changes of one turn of the event loop.
        Timer {
            id: refitLater
            interval: 0
            onTriggered: options.refit()
        }

        Repeater {
            id: repeater
            model: view.card.options
            delegate: OptionButton {
                width: options.width
                height: options.buttonHeight
                isIPad: view.isIPad
                reservedMarkLabel: view.card.reservedMarkLabel
                onNaturalHeightChanged: refitLater.restart()
                onPressed: view.card.buttonTouchDown(tag)
                onReleased: view.card.buttonTouchUp(tag)
                onCanceled: view.card.buttonTouchUp(tag)
                onClicked: view.card.optionTapped(tag)
            }
            onItemAdded: refitLater.restart()
            onItemRemoved: refitLater.restart()
        }
    }

    Text {
        id: explanationLabel
        objectName: "explanationLabel"
        anchors { left: parent.left; leftMargin: 24; right: parent.right; rightMargin: 24
                  bottom: parent.bottom; bottomMargin: 20 }
        text: view.card.explanation
        visible: view.card.explanationVisible
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        activeFocusOnTab: true
        opacity: view.card.explanationVisible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 * Motion.timeScale } }
        font.pixelSize: Math.round((view.isIPad ? 25 : 16) * Theme.fontScale)
        color: Theme.cardSecondaryText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        FocusFrame { anchors.fill: parent; border.color: Theme.systemBlue; halo: "transparent"; visible: explanationLabel.activeFocus }
    }
}
