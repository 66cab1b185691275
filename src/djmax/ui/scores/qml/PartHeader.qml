import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// A board part's entry line and subtotal, with its sort switch.
RowLayout {
    id: header

    required property ScoresSession session
    required property var payload

    objectName: "part-header"
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Note {
            objectName: "part-entry-line"
            text: header.payload.entryLine
        }
        Note {
            objectName: "part-subtotal"
            text: header.payload.subtotal
        }
    }
    ScoresButton {
        objectName: "part-sort"
        text: header.payload.sort
        onClicked: header.session.toggleSort(header.payload.isNew, header.payload.ascending)
    }
}
