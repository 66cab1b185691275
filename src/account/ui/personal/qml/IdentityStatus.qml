pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The queried player's status card: a check when the identity counts as set (a link mark when it
// does not), then its lines of titles and notes.
CardSurface {
    id: root

    property alias nickname: model.nickname
    property alias method: model.method
    /// Empty for none; given, the card shows it as the demo note.
    property alias demoNote: model.demoNote

    objectName: "identity-status"
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 24

    IdentityStatusModel {
        id: model
    }

    component StatusLine: Text {
        required property int line
        readonly property var entry: line < model.lines.length ? model.lines[line] : null

        objectName: entry && entry.note ? "identity-status-note" : "identity-status-title"
        visible: entry !== null
        Layout.fillWidth: true
        text: entry ? entry.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: entry && entry.note ? TypeScale.caption : TypeScale.body
        color: entry && entry.note ? root.Theme.palette.muted : root.Theme.palette.text
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        SvgIcon {
            objectName: model.set ? "identity-status-set" : "identity-status-unset"
            Layout.alignment: Qt.AlignVCenter
            width: 20
            height: 20
            name: model.set ? "filled/check_circle" : "outlined/link"
            color: model.set ? root.Theme.palette.ink : root.Theme.palette.muted
        }

        // A status has two lines at most. They change in place: replacing the items of a hidden
        // card's layout as it shows leaves the layout holding the removed ones.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            StatusLine {
                line: 0
            }
            StatusLine {
                line: 1
            }
        }
    }
}
