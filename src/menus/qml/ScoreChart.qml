import QtQuick
import QtQuick.Shapes
import Trivora.Platform

// The last rounds of one mode as bars, oldest on the left: one bar per
// round, each as tall as its share of the highest score, in `ink`. A mode
// with no rounds shows its caption only. Screen readers read the scores.
Item {
    id: chart
    required property var info
    required property color ink
    required property bool isIPad

    objectName: "chart_" + info.mode
    // Room over and under the plot for the halves of the scale's labels.
    implicitHeight: caption.height + (plot.visible ? plot.anchors.topMargin + plot.height + plot.axisSize / 2 + 2 : 0)
    Accessible.role: Accessible.Chart
    Accessible.name: info.accessibleName
    Accessible.description: info.accessibleDescription

    Flow {
        id: caption
        width: parent.width
        spacing: 8
        Text {
            objectName: "chartTitle"
            width: Math.min(implicitWidth, caption.width)
            text: chart.info.title
            font.pixelSize: Math.round((chart.isIPad ? 20 : 15) * Theme.fontScale)
            font.weight: Font.DemiBold
            color: Theme.label
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
        Text {
            objectName: "chartDetail"
            width: Math.min(implicitWidth, caption.width)
            text: chart.info.detail
            font.pixelSize: Math.round((chart.isIPad ? 18 : 14) * Theme.fontScale)
            color: Theme.secondaryText
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
    }

    Item {
        id: plot
        objectName: "chartPlot"
        anchors { top: caption.bottom; topMargin: 6 + axisSize / 2 + 2 }
        width: parent.width
        height: chart.isIPad ? 72 : 48
        visible: chart.info.scores.length > 0

        // The scale: the highest of these scores at the top line, 0 at the
        // baseline (the chart's description reads every score).
        readonly property int axisSize: Math.round((chart.isIPad ? 15 : 11) * Theme.fontScale)
        readonly property real gutter: Math.max(axisTop.implicitWidth, axisZero.implicitWidth) + 6
        Text {
            id: axisTop
            objectName: "chartAxisTop"
            Accessible.ignored: true
            anchors { right: bars.left; rightMargin: 6; verticalCenter: parent.top }
            text: chart.info.axisTop
            font.pixelSize: plot.axisSize
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
        Text {
            id: axisZero
            objectName: "chartAxisZero"
            Accessible.ignored: true
            anchors { right: bars.left; rightMargin: 6; verticalCenter: parent.bottom }
            text: "0"
            font.pixelSize: plot.axisSize
            color: Theme.secondaryText
            textFormat: Text.PlainText
        }
        // The top line, faint, and the baseline every bar stands on.
        Rectangle {
            anchors { left: bars.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.separator
            opacity: 0.5
        }
        Rectangle {
            anchors { left: bars.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: Theme.separator
        }

        Shape {
            id: bars
            objectName: "chartBars"
            anchors { fill: parent; leftMargin: plot.gutter }
            // Room for the last 20 rounds, whatever their number yet.
            readonly property real slot: width / Math.max(1, chart.info.slots)
            readonly property int count: chart.info.heights.length

            ShapePath {
                strokeColor: chart.ink
                strokeWidth: Math.max(2, Math.floor(bars.slot * 0.6))
                capStyle: ShapePath.FlatCap
                fillColor: "transparent"
                // A round of 0 keeps a stub, so that every round shows.
                PathMultiline {
                    paths: chart.info.heights.map((share, i) => [
                        Qt.point((i + 0.5) * bars.slot, bars.height),
                        Qt.point((i + 0.5) * bars.slot, bars.height - Math.max(3, share * bars.height))])
                }
            }
        }
    }
}
