import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Card

// The difficulty curve over the chart's length: a filled line over three grid lines, revealed
// from the left the first time a card key shows, a marker on its peak once the reveal has passed
// it, and the time axis with the peak value between its ends.
Panel {
    id: panel

    property var payload
    readonly property var look: CardStyle.theme(Theme.palette)

    objectName: "osu-graph"
    opacity: motion.progress
    transform: Translate { y: (1 - motion.progress) * 16 }

    GraphMotion {
        id: motion
        key: panel.payload.motionKey
        reduced: panel.Theme.reduced
    }

    SectionTitle {
        text: panel.payload.title
    }

    Item {
        id: plot
        objectName: "osu-plot"
        Layout.fillWidth: true
        Layout.preferredHeight: 132
        Accessible.role: Accessible.Graphic
        Accessible.name: panel.payload.description

        DifficultyPlot {
            anchors.fill: parent
            // Qt 6.4's qmllint reads the enum as QtQuick's Grid and its attached type.
            part: DifficultyPlot.Grid // qmllint disable type
            plot: panel.payload.plot
            gridColor: panel.look.grid
        }
        Item {
            objectName: "osu-plot-reveal"
            width: CardStyle.revealWidth(motion.reveal, plot.width)
            height: plot.height
            clip: true

            DifficultyPlot {
                width: plot.width
                height: plot.height
                // Qt 6.4's qmllint reads the enum as a type's attached object.
                part: DifficultyPlot.Curve // qmllint disable type
                plot: panel.payload.plot
                lineColor: panel.look.osuBlue
            }
        }
        DifficultyPlot {
            objectName: "osu-plot-marker"
            x: -inset
            y: -inset
            width: plot.width + 2 * inset
            height: plot.height + 2 * inset
            inset: 6
            part: DifficultyPlot.Marker
            plot: panel.payload.plot
            reveal: motion.reveal
            lineColor: panel.look.osuBlue
            markerColor: panel.look.marker
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        Note {
            Layout.fillWidth: false
            text: "0:00"
            wrapMode: Text.NoWrap
        }
        Item {
            Layout.fillWidth: true
        }
        Note {
            Layout.fillWidth: false
            text: panel.payload.peakText
            wrapMode: Text.NoWrap
        }
        Item {
            Layout.fillWidth: true
        }
        Note {
            Layout.fillWidth: false
            text: panel.payload.durationText
            wrapMode: Text.NoWrap
        }
    }
}
