import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// One item of the alias search, drawn by its kind: a song the player has a record of as its
// record card, another song with its composer, or a note.
Loader {
    id: row

    required property AliasSearchController page
    required property string key
    required property string kind
    required property var payload

    objectName: key
    sourceComponent: kind === "record" ? recordCard : kind === "song" ? songRow : note

    // Not a bound file: a Loader on Qt 6.4 cannot create a bound component. These only hand the row on.
    // qmllint disable unqualified
    Component { id: recordCard; RecordCard { song: row.payload.song; record: row.payload.record; onClicked: row.page.openItem(row.key) } }
    Component { id: songRow; AliasSongCard { payload: row.payload; onClicked: row.page.openItem(row.key) } }
    Component { id: note; Note { text: row.payload.text } }
    // qmllint enable unqualified
}
