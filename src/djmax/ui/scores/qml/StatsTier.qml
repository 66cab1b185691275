import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The statistics' tier card: the tier of the top 50, its point and the way to the next.
Panel {
    id: card

    required property var payload

    objectName: "stats-tier-card"
    readonly property bool hasNext: card.payload.progress !== undefined
    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Note {
                text: ScoresTexts.tierTop50
            }
            Text {
                Layout.fillWidth: true
                text: card.payload.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.palette.ink
                font.pixelSize: TypeScale.title
                font.bold: true
            }
        }
        Text {
            text: card.payload.point
            textFormat: Text.PlainText
            color: Theme.palette.text
            font.pixelSize: 20
            font.bold: true
        }
    }
    Rectangle {
        visible: card.hasNext
        Layout.fillWidth: true
        Layout.preferredHeight: 8
        radius: 4
        color: Theme.palette.line
        Rectangle {
            id: fill
            objectName: "stats-tier-bar"
            property real shown: Theme.reduced ? (card.payload.progress || 0) : 0
            width: parent.width * shown
            height: parent.height
            radius: 4
            color: Theme.palette.ink
            Behavior on shown {
                enabled: !fill.Theme.reduced
                NumberAnimation {
                    duration: 800
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
            }
            Component.onCompleted: shown = Qt.binding(() => card.payload.progress || 0)
        }
    }
    RowLayout {
        visible: card.hasNext
        Layout.fillWidth: true
        Note {
            Layout.fillWidth: true
            text: card.payload.progressNote || ""
        }
        Note {
            Layout.fillWidth: false
            text: card.payload.distanceNote || ""
        }
    }
    Note {
        text: ScoresTexts.modeSummary
    }
}
