import QtQuick

// Says a line through a screen reader without moving the keyboard focus: a
// notification, named by the line, that shows itself anew for every line.
// Orca speaks a notification when it is shown ("notification 5 seconds
// left"); it says nothing when only the name of an object it is not on
// changes. Nothing is drawn.
Item {
    id: announcer
    objectName: "announcer"
    width: 1
    height: 1
    visible: false
    // The last line said.
    property string text
    Accessible.role: Accessible.Notification
    Accessible.name: text

    function say(line: string) {
        pending = line
        later.restart()
    }

    // Said a moment later: a focus move of the same moment is read first, so
    // that the line is not cut short by it.
    property string pending
    Timer {
        id: later
        interval: 150
        onTriggered: {
            announcer.visible = false
            announcer.text = announcer.pending
            announcer.visible = true
        }
    }
}
