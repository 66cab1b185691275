pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// The pattern features of one chart as a radar, for the song detail page: a label per axis opens a
// sheet that explains the feature. The shape morphs between difficulties of one key mode and grows
// from the floor when the key mode changes.
Panel {
    id: root

    // A djmax::RadarData (or a shared one), a djmax::Song, the key mode and the difficulty.
    property var radarData
    property var song
    property int button: 4
    property string pattern: "NM"
    property int openAxis: -1
    property int lastOpenedAxis: -1

    objectName: "chart-radar"
    onOpenAxisChanged: {
        if (openAxis >= 0)
            lastOpenedAxis = openAxis
    }

    ChartRadarModel {
        id: model
        radar: root.radarData
        song: root.song
        button: root.button
        pattern: root.pattern
        onChartKeyChanged: {
            root.openAxis = -1;
            root.lastOpenedAxis = -1;
        }
    }

    Heading {
        text: DjmaxWidgetsTexts.chartFeatures
    }
    Note {
        objectName: "chart-radar-empty"
        visible: !model.hasValues
        text: DjmaxWidgetsTexts.noFeatureData
    }
    Item {
        id: box
        visible: model.hasValues
        Layout.fillWidth: true
        Layout.preferredHeight: 280

        // One set of springs per key mode: a new mode starts them again from 0.
        Repeater {
            id: springs
            model: root.button > 0 ? model.targets.length : 0
            Item {
                required property int index
                readonly property real value: motion.value
                MotionValue {
                    id: motion
                    target: 0
                    animation: Motion.spring(0.78, 180)
                    reduced: root.Theme.reduced
                }
                Component.onCompleted: motion.target = Qt.binding(() => index < model.targets.length ? model.targets[index] : 0)
            }
        }

        ChartRadarCanvas {
            id: canvas
            objectName: "chart-radar-canvas"
            anchors.fill: parent
            palette: root.Theme.palette
            targets: model.targets
            values: {
                const values = [];
                for (let i = 0; i < springs.count; ++i) {
                    const spring = springs.itemAt(i);
                    values.push(spring ? spring.value : 0);
                }
                return values;
            }
            Accessible.role: Accessible.Graphic
            Accessible.name: model.description
        }

        Repeater {
            model: model.hasValues ? model.axes : []
            PushButton {
                id: label
                required property var modelData
                required property int index
                readonly property point corner: canvas.width > 0 ? canvas.labelPosition(index, model.axes.length)
                                                                 : Qt.point(0, 0)
                objectName: "chart-radar-label:" + index
                x: corner.x
                y: corner.y
                width: 72
                height: 48
                padding: 0
                textSize: 11
                text: modelData.name + "\n" + modelData.value
                // The axis's name over its value, whole: a label may reach past its corner.
                contentItem: Text {
                    text: label.text
                    textFormat: Text.PlainText
                    font: label.font
                    color: label.Theme.palette.ink
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: {
                    root.lastOpenedAxis = index;
                    root.openAxis = index;
                }
            }
        }
    }
    Note {
        objectName: "chart-radar-footer"
        text: model.footer
    }

    Sheet {
        id: sheet
        objectName: "chart-radar-sheet"
        readonly property bool wanted: root.openAxis >= 0 && root.openAxis < model.axes.length
        // The axis last opened stays written while the sheet slides away.
        readonly property var axis: root.lastOpenedAxis >= 0 && root.lastOpenedAxis < model.axes.length
            ? model.axes[root.lastOpenedAxis] : null
        bottomPadding: 32
        onWantedChanged: wanted ? open() : close()
        onDismissed: root.openAxis = -1

        Heading {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: sheet.axis ? sheet.axis.name : ""
        }
        Note {
            text: sheet.axis ? sheet.axis.key : ""
        }
        Text {
            objectName: "chart-radar-sheet-explanation"
            Layout.fillWidth: true
            text: sheet.axis ? sheet.axis.explanation : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.Theme.palette.text
            font.pixelSize: TypeScale.body
        }
        Note {
            objectName: "chart-radar-sheet-current"
            text: sheet.axis ? sheet.axis.current : ""
        }
        Note {
            text: sheet.axis ? sheet.axis.source : ""
        }
        PushButton {
            objectName: "chart-radar-sheet-close"
            text: DjmaxWidgetsTexts.closeIntroduction
            onClicked: root.openAxis = -1
        }
    }
}
