import QtQuick
import Scorvane.Design
import Scorvane.Account.Personal

// One item of the personal tab's list, drawn by its kind: the header card, a group's heading or
// a group's card of menu rows.
Item {
    id: row

    required property MyPageController controller
    required property string key
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "header" ? headerCard : row.kind === "group-heading" ? heading : groupCard
    }

    // Not bound components: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    Component {
        id: headerCard
        MyHeaderCard {
            card: row.payload
            avatar: row.controller.avatar
            onRefresh: row.controller.refresh()
        }
    }
    Component {
        id: heading
        Note {
            objectName: row.key
            leftPadding: 4
            topPadding: 4
            text: row.payload
        }
    }
    Component {
        id: groupCard
        MyMenuCard {
            objectName: row.key
            rows: row.payload
            controller: row.controller
        }
    }
    // qmllint enable unqualified
}
