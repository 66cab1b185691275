import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A room of the list: game and mode, title, host and places, server, client and expiry, and the
// password hint; a tap opens it.
Rectangle {
    id: card

    property var payload

    signal opened()

    objectName: "lobby-room:" + (payload ? payload.id : "")
    implicitHeight: column.implicitHeight + 36
    radius: Corner.large
    color: card.Theme.palette.panel

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 18
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: card.payload.gameLine
            textFormat: Text.PlainText
            color: card.Theme.palette.ink
            font.pixelSize: TypeScale.label
            font.weight: Font.Medium
        }
        Text {
            Layout.fillWidth: true
            text: card.payload.title
            textFormat: Text.PlainText
            color: card.Theme.palette.text
            font.pixelSize: TypeScale.heading
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: card.payload.hostLine
            textFormat: Text.PlainText
            color: card.Theme.palette.muted
            font.pixelSize: TypeScale.body
            wrapMode: Text.Wrap
        }
        Note {
            text: card.payload.placeLine
        }
        Note {
            visible: card.payload.passwordNote !== ""
            text: card.payload.passwordNote
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.opened()
    }
}
