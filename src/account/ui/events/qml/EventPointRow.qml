import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// One line of the points ledger: its kind, when and the balance after, the note, and the change.
RowLayout {
    id: row

    property string delta
    property int tone: 4
    property string label
    property string detail
    property string note

    Layout.fillWidth: true
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            text: row.label
            color: row.Theme.palette.text
            font.weight: Font.DemiBold
            font.pixelSize: 14
        }
        Note {
            Layout.fillWidth: true
            text: row.detail
        }
        Note {
            Layout.fillWidth: true
            visible: row.note !== ""
            text: row.note
        }
    }
    Text {
        objectName: "event-point-delta"
        text: row.delta
        color: EventTones.color(row.tone, row.Theme.palette)
        font.pixelSize: 18
        font.bold: true
    }
}
