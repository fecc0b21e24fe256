import QtQuick
import QtQuick.Templates as T
import Trivora.Platform
import Trivora.Views
import Trivora.Play

// The play screen: score, category and question count, the Rapid Fire
// countdown, the question card, the lifeline bar (or Next in its place),
// the banner, and the close button over everything.
FocusScope {
    id: screen
    required property QuestionsViewController controller
    readonly property bool isIPad: controller.isIPad
    // Under the category and count labels.
    readonly property color colourA: Theme.dark ? Qt.rgba(Theme.systemGray.r, Theme.systemGray.g, Theme.systemGray.b, 0.3)
                                                : Qt.rgba(Theme.systemBackground.r, Theme.systemBackground.g, Theme.systemBackground.b, 0.8)

    objectName: "questionsScreen"
    focus: true

    // Whether the keyboard moved the focus last (Tab, or a number key that
    // answered): Next, which takes the focus after an answer, then shows
    // its ring as any control reached by the keyboard does.
    property bool keyboardFocus: false
    // Next is there once the question is answered, and takes the keyboard
    // from whatever had it (the lifeline bar fades out under it): Enter
    // presses what the player sees. Gone again, it gives the keyboard back.
    readonly property bool nextShown: !controller.nextButtonHidden
    onNextShownChanged: {
        if (nextShown) {
            if (screen.enabled && screen.visible)
                nextButton.forceActiveFocus(screen.keyboardFocus ? Qt.TabFocusReason : Qt.OtherFocusReason)
            scrollView.revealAnswer()
        } else if (nextButton.activeFocus) {
            nextButton.focus = false // else the screen would hand it straight back
            screen.forceActiveFocus()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.systemBackground
    }
    DiagonalGradient {
        objectName: "categoryGradient"
        anchors.fill: parent
        readonly property var names: screen.controller.gradientColorNames
        startColor: names.length === 2 ? Theme[names[0]] : "transparent"
        endColor: names.length === 2 ? Theme[names[1]] : "transparent"
        // Darkens the category's colours where they are too bright for white text.
        overlayColor: Theme.playScrim
    }

    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors.fill: parent
        contentWidth: width
        contentHeight: contentView.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // After an answer the content scrolls as far as it must (and the
        // window allows) to show, below the close button's bar, the
        // player's answer, then the right option, the explanation's start
        // and Next: each as long as everything before it still fits. It
        // follows the card while that grows, until the player scrolls.
        property bool revealing: false
        property real revealFrom: 0
        readonly property real answerY: {
            if (!revealing)
                return contentY
            const places = questionView.answerPlaces
            if (!places.chosen)
                return revealFrom
            // The card grows to its full height; what lies under it moves
            // down where the card pushes it.
            const growth = lifelinesStackView.topUnder(questionView.fullHeight) - lifelinesStackView.y
            const margin = 12
            const spans = [places.chosen, places.right, places.explanation].filter(p => p !== null)
                .map(p => ({ top: questionView.y + p.top - margin, bottom: questionView.y + p.bottom + margin }))
            spans.push({ top: nextButton.y + growth - margin, bottom: nextButton.y + growth + nextButton.height + margin })
            const shown = height - closeBar.height
            let top = spans[0].top
            let bottom = spans[0].bottom
            for (let i = 1; i < spans.length; ++i) {
                const t = Math.min(top, spans[i].top)
                const b = Math.max(bottom, spans[i].bottom)
                if (b - t > shown)
                    break
                top = t
                bottom = b
            }
            let y = revealFrom
            if (top < y + closeBar.height)
                y = top - closeBar.height
            else if (bottom > y + height)
                y = Math.min(bottom - height, top - closeBar.height)
            return Math.max(0, Math.min(y, contentView.height + growth - height))
        }
        function revealAnswer() {
            revealFrom = contentY
            revealing = true
            toAnswer.follow()
        }
        onAnswerYChanged: if (revealing) toAnswer.follow()
        onMovementStarted: {
            revealing = false
            toAnswer.stop()
        }
        NumberAnimation {
            id: toAnswer
            target: scrollView
            property: "contentY"
            duration: 300 * Motion.timeScale
            easing.type: Easing.OutCubic
            // Set here, not bound: the animation starts from a handler of
            // the very change that moves its end.
            function follow() {
                to = scrollView.answerY
                restart()
            }
        }

        NumberAnimation {
            id: scrollToTop
            target: scrollView
            property: "contentY"
            to: 0
            duration: 300 * Motion.timeScale
            easing.type: Easing.OutCubic
        }
        Connections {
            target: screen.controller
            function onScrolledToTop() {
                scrollView.revealing = false
                toAnswer.stop()
                scrollToTop.restart()
            }
        }

        // At most a readable width, centred in a wide window: on a phone
        // layout 900 points, on a tablet layout its own landscape width.
        Item {
            id: contentView
            objectName: "contentView"
            readonly property real readableWidth: screen.isIPad ? 1180 : 900
            width: Math.min(scrollView.width, readableWidth)
            x: (scrollView.width - width) / 2
            height: banner.y + banner.height + 20

            Rectangle {
                id: timerContainerView
                objectName: "timerContainerView"
                anchors { top: parent.top; topMargin: 20; horizontalCenter: parent.horizontalCenter }
                // Larger desktop text widens and heightens the box.
                width: Math.max(screen.isIPad ? 100 : 80, timerLabel.implicitWidth + 24)
                height: Math.max(screen.isIPad ? 60 : 40, timerLabel.implicitHeight + 8)
                radius: 20
                clip: true
                visible: screen.controller.timerVisible
                // After its first pulse the box keeps a plain black background.
                property bool pulsed: false
                property color pulseColour: Theme.countdownFill
                // The red height of a pulse under the white digits.
                readonly property color pulsePeak: Theme.countdownPulse
                color: pulsed ? pulseColour : Theme.countdownFill
                border.width: 2
                // The last ten seconds ring in red.
                border.color: screen.controller.timerTextRed ? Theme.systemRed : Theme.separator
                Accessible.role: Accessible.StaticText
                Accessible.name: screen.controller.timerAccessibleName

                Text {
                    id: timerLabel
                    objectName: "timerLabel"
                    Accessible.ignored: true
                    anchors.centerIn: parent
                    text: screen.controller.timerText
                    font.pixelSize: Math.round((screen.controller.timerStarted ? (screen.isIPad ? 35 : 24)
                                                                               : (screen.isIPad ? 30 : 20)) * Theme.fontScale)
                    font.bold: true
                    color: "white"
                    textFormat: Text.PlainText
                }

                SequentialAnimation {
                    id: pulse
                    objectName: "timerPulse"
                    ParallelAnimation {
                        ColorAnimation { target: timerContainerView; property: "pulseColour"; to: timerContainerView.pulsePeak; duration: 500 * Motion.timeScale }
                        NumberAnimation { target: timerContainerView; property: "scale"; to: 1.1; duration: 500 * Motion.timeScale }
                        NumberAnimation { target: timerLabel; property: "scale"; to: 1.1; duration: 500 * Motion.timeScale }
                    }
                    ParallelAnimation {
                        ColorAnimation { target: timerContainerView; property: "pulseColour"; to: Theme.countdownFill; duration: 500 * Motion.timeScale }
                        NumberAnimation { target: timerContainerView; property: "scale"; to: 1; duration: 500 * Motion.timeScale }
                        NumberAnimation { target: timerLabel; property: "scale"; to: 1; duration: 500 * Motion.timeScale }
                    }
                }
                Connections {
                    target: screen.controller
                    function onTimerPulsed() {
                        // The first pulse starts from the box's own colour.
                        if (!timerContainerView.pulsed) {
                            timerContainerView.pulseColour = timerContainerView.color
                            timerContainerView.pulsed = true
                        }
                        pulse.restart()
                    }
                }
            }

            Text {
                id: scoreLabel
                objectName: "scoreLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: screen.controller.scoreBelowTimer ? timerContainerView.y + timerContainerView.height + 16 : 20
                text: screen.controller.scoreText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                activeFocusOnTab: true
                font.pixelSize: Math.round((screen.isIPad ? 35 : 24) * Theme.fontScale)
                font.bold: true
                color: Theme.label
                textFormat: Text.PlainText
                FocusFrame { anchors.fill: parent; border.color: Theme.label; halo: Theme.systemBackground; visible: scoreLabel.activeFocus }
            }

            Rectangle {
                id: categoryLabel
                objectName: "categoryLabel"
                anchors { top: scoreLabel.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter }
                // Room on both sides of the text, and never under the
                // question count: a long title wraps instead.
                readonly property real sidePadding: screen.isIPad ? 20 : 14
                readonly property real widest: Math.max(60, contentView.width - 2 * (questionCountLabel.width + 20 + 8))
                width: Math.min(widest, Math.max(screen.isIPad ? 150 : 120, categoryText.naturalWidth + 2 * sidePadding))
                height: Math.max(screen.isIPad ? 50 : 36, categoryText.height + 8)
                radius: 15
                color: screen.colourA
                border.width: 1
                border.color: Theme.separator
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: screen.controller.categoryAccessibleName
                activeFocusOnTab: true

                FocusFrame { anchors.fill: parent; border.color: Theme.label; halo: Theme.systemBackground; visible: categoryLabel.activeFocus }
                FittingText {
                    id: categoryText
                    objectName: "categoryText"
                    Accessible.ignored: true
                    anchors.centerIn: parent
                    // The title ends in spaces; its letters are centred, not the spaces.
                    anchors.horizontalCenterOffset: trailingSpaceWidth / 2
                    width: Math.min(naturalWidth, categoryLabel.width - 2 * categoryLabel.sidePadding)
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.controller.categoryText
                    designSize: Math.round((screen.isIPad ? 28 : 18) * Theme.fontScale)
                    font.weight: Font.DemiBold
                    color: Theme.label
                }
            }

            Rectangle {
                id: questionCountLabel
                objectName: "questionCountLabel"
                anchors { verticalCenter: categoryLabel.verticalCenter; right: parent.right; rightMargin: 20 }
                width: countText.implicitWidth
                height: Math.max(screen.isIPad ? 50 : 30, countText.contentHeight + 8)
                visible: countText.text !== ""
                radius: 15
                color: screen.colourA
                border.width: 1
                border.color: Theme.separator
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: screen.controller.questionCountAccessibleName
                activeFocusOnTab: true

                FocusFrame { anchors.fill: parent; border.color: Theme.label; halo: Theme.systemBackground; visible: questionCountLabel.activeFocus }
                PaddedLabel {
                    id: countText
                    objectName: "questionCountText"
                    Accessible.ignored: true
                    anchors.centerIn: parent
                    padding: ({ top: 10, left: 5, bottom: 10, right: 5 })
                    text: screen.controller.questionCountText
                    font.pixelSize: Math.round((screen.isIPad ? 25 : 16) * Theme.fontScale)
                    font.weight: Font.DemiBold
                    color: Theme.label
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            QuestionCard {
                id: questionView
                objectName: "questionView"
                card: screen.controller.questionView
                questionAccessibleName: screen.controller.questionAccessibleName
                visible: screen.controller.questionShown
                anchors { top: categoryLabel.bottom; topMargin: screen.isIPad ? 80 : 20
                          left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20 }
                height: implicitHeight
            }

            // Play Together: the next turn's question waits behind this
            // until its player is ready.
            Column {
                id: handOver
                objectName: "handOverView"
                visible: screen.controller.handOverShown
                anchors { top: categoryLabel.bottom; topMargin: screen.isIPad ? 80 : 40
                          left: parent.left; leftMargin: 20; right: parent.right; rightMargin: 20 }
                spacing: 16
                FittingText {
                    objectName: "handOverTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.controller.handOverTitle
                    designSize: Math.round((screen.isIPad ? 44 : 30) * Theme.fontScale)
                    font.bold: true
                    color: Theme.label
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "handOverMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Hand the device over. The question shows once its player is ready.")
                    font.pixelSize: Math.round((screen.isIPad ? 24 : 17) * Theme.fontScale)
                    color: Theme.label
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item { width: 1; height: 8 }
                NextButton {
                    id: readyButton
                    objectName: "readyButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("I'm Ready")
                    isIPad: screen.isIPad
                    onClicked: screen.controller.readyTapped()
                }
            }

            Row {
                id: lifelinesStackView
                objectName: "lifelinesStackView"
                // Under the card, but never higher than where it stands over
                // the banner at the foot of the window: short and long
                // questions leave it (and Next in its place) in one place
                // wherever the content fits the window.
                readonly property real lowest: scrollView.height - height - 10 - banner.height - 20
                function topUnder(cardHeight: real): real {
                    return Math.max(questionView.y + cardHeight + (screen.isIPad ? 40 : 20), lowest)
                }
                y: topUnder(questionView.height)
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: screen.isIPad ? 32 : 16
                // Drawn smaller where the window is too narrow for it (the
                // badges stand 8 points past the last button). Kept positive:
                // before the first layout the width is 0, and a negative scale
                // crashes the software renderer.
                readonly property real fitScale: Math.max(0.1, Math.min(1, (contentView.width - 24) / Math.max(1, implicitWidth + 16)))
                readonly property real buttonHeight: Math.max(fiftyFiftyButton.naturalHeight, doubleDipButton.naturalHeight,
                                                              expertOpinionButton.naturalHeight)
                // Fades out (and shrinks a little) once the question is answered;
                // fading, it takes no touch, no key and no keyboard focus.
                enabled: !screen.controller.lifelinesFaded
                opacity: screen.controller.lifelinesFaded ? 0 : 1
                scale: fitScale * (screen.controller.lifelinesFaded ? 0.9 : 1)
                visible: !screen.controller.lifelinesHidden && opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 * Motion.timeScale } }
                Behavior on scale { NumberAnimation { duration: 300 * Motion.timeScale } }

                LifelineButton {
                    id: fiftyFiftyButton
                    objectName: "fiftyFiftyButton"
                    height: lifelinesStackView.buttonHeight
                    button: screen.controller.fiftyFiftyButton
                    isIPad: screen.isIPad
                    onReleaseFinished: screen.controller.lifelineButtonTouchUp(button.lifeline)
                }
                LifelineButton {
                    id: doubleDipButton
                    objectName: "doubleDipButton"
                    height: lifelinesStackView.buttonHeight
                    button: screen.controller.doubleDipButton
                    isIPad: screen.isIPad
                    onReleaseFinished: screen.controller.lifelineButtonTouchUp(button.lifeline)
                }
                LifelineButton {
                    id: expertOpinionButton
                    objectName: "expertOpinionButton"
                    height: lifelinesStackView.buttonHeight
                    button: screen.controller.expertOpinionButton
                    isIPad: screen.isIPad
                    onReleaseFinished: screen.controller.lifelineButtonTouchUp(button.lifeline)
                }
            }

            Item {
                id: banner
                objectName: "bannerView"
                anchors { top: lifelinesStackView.bottom; topMargin: 10; horizontalCenter: parent.horizontalCenter }
                width: screen.controller.bannerView ? screen.controller.bannerView.adSize.width : 0
                height: screen.controller.bannerView ? screen.controller.bannerView.adSize.height : 0
                Loader {
                    objectName: "bannerContent"
                    anchors.fill: parent
                    source: screen.controller.bannerView ? screen.controller.bannerView.contentSource : ""
                }
            }

            NextButton {
                id: nextButton
                objectName: "nextButton"
                text: screen.controller.nextButtonTitle
                anchors { verticalCenter: lifelinesStackView.verticalCenter; verticalCenterOffset: -20
                          horizontalCenter: parent.horizontalCenter }
                isIPad: screen.isIPad
                visible: !screen.controller.nextButtonHidden
                // What came of the answer, read after the button's name.
                Accessible.description: screen.controller.answerAccessibleText
                onClicked: screen.controller.nextButtonTapped()
            }
        }
    }

    // The close button's own bar, once the content has scrolled: what
    // scrolls up passes behind it (drawn as the screen's background, with
    // a line at its foot), never under the ✕ alone.
    Item {
        id: closeBar
        objectName: "closeBar"
        // It hides what scrolls behind it (the screen tests read this too).
        readonly property bool coversContent: true
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: closeButton.y + closeButton.height + (screen.isIPad ? 16 : 10)
        visible: scrollView.contentY > 0.5
        clip: true
        Rectangle {
            width: screen.width
            height: screen.height
            color: Theme.systemBackground
        }
        DiagonalGradient {
            width: screen.width
            height: screen.height
            readonly property var names: screen.controller.gradientColorNames
            startColor: names.length === 2 ? Theme[names[0]] : "transparent"
            endColor: names.length === 2 ? Theme[names[1]] : "transparent"
            overlayColor: Theme.playScrim
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.separator
        }
    }

    // Says what happens without moving the focus: the countdown's last
    // seconds, the options a 50:50 removed, a double dip's miss.
    Announcer {
        id: announcer
    }

    // A question that opens takes the focus, so that a screen reader reads it
    // (the screen's first one after the category); an answer moves it to
    // Next, which is read with what came of the answer.
    Connections {
        target: screen.controller
        function onQuestionOpened() { focusQuestion.restart() }
        function onAnswerShown() {
            if (nextButton.visible)
                nextButton.forceActiveFocus(screen.keyboardFocus ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
        function onAnnounced(text) { announcer.say(text) }
    }
    // At the end of the turn: the card is laid out and Next has gone by then.
    Timer {
        id: focusQuestion
        interval: 0
        onTriggered: if (screen.controller.questionShown) questionView.focusQuestion()
    }

    CloseButton {
        id: closeButton
        objectName: "closeButton"
        anchors { left: parent.left; leftMargin: 20 }
        y: 20
        width: screen.isIPad ? 70 : 30
        height: width
        onClicked: screen.controller.closeButtonTapped()
    }

    // Keys no control took: 1-9 answer with that option and 0 with the
    // tenth, Enter or Space press Next when it is shown, Escape closes the
    // round.
    Keys.onPressed: (event) => {
        if (event.key >= Qt.Key_1 && event.key <= Qt.Key_9) {
            screen.keyboardFocus = true
            screen.controller.questionView.optionTapped(event.key - Qt.Key_1)
            event.accepted = true
        } else if (event.key === Qt.Key_0) {
            screen.keyboardFocus = true
            screen.controller.questionView.optionTapped(9)
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            if (handOver.visible)
                screen.controller.readyTapped()
            else if (nextButton.visible)
                screen.controller.nextButtonTapped()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape) {
            screen.controller.closeButtonTapped()
            event.accepted = true
        }
    }

    // A message or panel that closes takes the keyboard focus with it; the
    // screen takes it back so that the keys keep working.
    Connections {
        target: screen.Window.window
        function onActiveFocusItemChanged() {
            const window = screen.Window.window
            const focused = window ? window.activeFocusItem : null
            // Controls tell by their visualFocus whether the keyboard brought it.
            const control = focused as T.Control
            if (control)
                screen.keyboardFocus = control.visualFocus
            // The focus left nowhere, or on the screen itself (what a panel
            // over it leaves behind).
            if (window && (!focused || focused === screen) && screen.visible && screen.enabled)
                refocus.restart()
        }
    }
    // It goes where the player can carry on: Next once the question is
    // answered, else the question (read again after a panel or message).
    Timer {
        id: refocus
        interval: 0
        onTriggered: {
            if (!screen.visible || !screen.enabled)
                return
            // Something took the focus meanwhile (a panel that opened as a
            // spent lifeline gave it up): it keeps it.
            const window = screen.Window.window
            const focused = window ? window.activeFocusItem : null
            if (focused && focused !== screen)
                return
            if (nextButton.visible)
                nextButton.forceActiveFocus(screen.keyboardFocus ? Qt.TabFocusReason : Qt.OtherFocusReason)
            else if (questionView.visible && screen.controller.questionShown)
                questionView.focusQuestion()
            else if (!screen.activeFocus)
                screen.forceActiveFocus()
        }
    }
}
