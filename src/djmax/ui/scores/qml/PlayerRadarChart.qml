pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Scores

// The player radar's chart area: the no-data box, or the canvas with one label per axis. The labels
// show the radar's values; only the drawing follows the animated ones.
Item {
    id: root

    required property var card
    readonly property var axes: card.axes || []
    readonly property var animated: {
        const values = [];
        for (let i = 0; i < motions.count; ++i) {
            const motion = motions.itemAt(i);
            values.push(motion ? motion.value : 0);
        }
        return values;
    }

    implicitHeight: canvas.chartHeight

    Repeater {
        id: motions
        model: root.card.axisCount
        Item {
            required property int index
            readonly property real value: motion.value
            MotionValue {
                id: motion
                target: 0
                animation: Motion.spring(0.82, 160)
                reduced: root.Theme.reduced
            }
            Component.onCompleted: motion.target = Qt.binding(() => index < root.axes.length ? root.axes[index].value : 0)
        }
    }

    PlayerRadarCanvas {
        id: canvas
        objectName: "player-radar-canvas"
        width: root.width
        height: chartHeight
        visible: root.card.hasData
        palette: root.Theme.palette
        values: root.animated
        colors: root.axes.map(axis => root.Theme.palette.dark ? axis.dark : axis.light)
        Accessible.role: Accessible.Graphic
        Accessible.name: root.card.description || ""
    }

    Repeater {
        model: root.card.hasData ? root.axes : []
        Column {
            id: axisLabel
            required property var modelData
            required property int index
            // chartHeight follows the width, so the corner moves with it.
            readonly property point corner: canvas.chartHeight > 0 ? canvas.labelPosition(index, root.axes.length)
                                                                    : Qt.point(0, 0)
            objectName: "player-radar-label:" + index
            x: corner.x
            y: corner.y + (32 - implicitHeight) / 2
            width: 60
            Text {
                objectName: "player-radar-axis"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: axisLabel.modelData.label
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                lineHeightMode: Text.FixedHeight
                lineHeight: 13
                color: root.Theme.palette.dark ? axisLabel.modelData.dark : axisLabel.modelData.light
                font.pixelSize: 10
                font.bold: true
            }
            Text {
                objectName: "player-radar-value"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: axisLabel.modelData.valueText
                textFormat: Text.PlainText
                wrapMode: Text.NoWrap
                lineHeightMode: Text.FixedHeight
                lineHeight: 13
                color: root.Theme.palette.ink
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        objectName: "player-radar-empty"
        anchors.fill: parent
        visible: !root.card.hasData
        Accessible.role: Accessible.StaticText
        Accessible.name: ScoresTexts.radarWithoutData
        Note {
            anchors.centerIn: parent
            width: implicitWidth
            text: ScoresTexts.notEnoughData(root.card.failure)
        }
    }
}
