import QtQuick
import Scorvane.Design

// A chart's achievement rate in large type: it counts up from 0 the first time the chart is
// shown in this run of the app, and at exactly 100 % its digits fill with a flowing rainbow that
// moves only while it is on screen, the app is in front and motion is allowed. Screen readers
// always get the final rate.
Item {
    id: root

    required property real rate
    required property string countKey
    required property string finalText

    readonly property bool perfect: rate === 100
    readonly property string shownText: figure.value === rate ? finalText : figure.text + "%"

    implicitWidth: plain.implicitWidth
    implicitHeight: plain.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: finalText

    CountUp {
        id: figure
        key: root.countKey
        keys: "detail-score"
        target: root.rate
        decimals: 2
        reduced: root.Theme.reduced
    }

    FlowPhase {
        id: phase
        running: root.perfect && root.visible && !root.Theme.reduced && AppLifecycle.shown
        cycleMs: 6000
    }

    Text {
        id: plain
        objectName: "score-rate"
        visible: !root.perfect
        text: root.shownText
        textFormat: Text.PlainText
        color: root.Theme.palette.text
        font.pixelSize: 30
        font.bold: true
        Accessible.ignored: true
    }

    FlowText {
        objectName: "score-rate-flow"
        visible: root.perfect
        anchors.fill: plain
        text: root.shownText
        font: plain.font
        phase: phase.phase
        flowWidth: plain.implicitWidth * 1.25
        colors: ["#FF8794", "#EFB965", "#B4E778", "#66DFBF", "#7CC7FF", "#B29AFF", "#F19EE0"]
        Accessible.ignored: true
    }
}
