import QtQuick
import Scorvane.Design

// A row of the file chooser's list: a note, or a folder or file to open or pick. Up and Down ask
// for the row above or below.
Loader {
    id: row

    required property int index
    required property string key
    required property string kind
    required property var payload
    property bool multiple: false

    signal activated(string key)
    signal picked(string key)
    signal stepped(int index)

    sourceComponent: kind === "note" ? noteRow : entryRow

    // qmllint disable unqualified
    // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
    Component {
        id: noteRow
        Note {
            topPadding: 12
            horizontalAlignment: Text.AlignHCenter
            text: row.payload
        }
    }
    Component {
        id: entryRow
        FileChooserRow {
            entry: row.payload
            folder: row.kind === "folder"
            multiple: row.multiple
            onClicked: row.activated(row.key)
            onChosen: row.picked(row.key)
            onActiveFocusChanged: if (activeFocus) row.ListView.view.positionViewAtIndex(row.index, ListView.Contain)
            Keys.onUpPressed: row.stepped(row.index - 1)
            Keys.onDownPressed: row.stepped(row.index + 1)
        }
    }
    // qmllint enable unqualified
}
