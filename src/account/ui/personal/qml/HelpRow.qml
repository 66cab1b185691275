import QtQuick
import Scorvane.Design
import Scorvane.Account.Personal

// One item of the help centre's list, drawn by its kind: the note on top or the card of topics.
Item {
    id: row

    required property PersonalScreen screen
    required property string key
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "intro" ? intro : topics
    }

    // Not bound components: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    Component {
        id: intro
        Note {
            objectName: row.key
            leftPadding: 4
            topPadding: 4
            text: row.payload
        }
    }
    Component {
        id: topics
        HelpTopicsCard {
            objectName: row.key
            topics: row.payload
            screen: row.screen
        }
    }
    // qmllint enable unqualified
}
