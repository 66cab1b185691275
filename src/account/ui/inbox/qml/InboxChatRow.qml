pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Account.Inbox

// One item of a chat, drawn by its kind: a message, a day's label, the older-history button, or
// the note of an empty conversation.
Column {
    id: row

    required property string key
    required property string kind
    required property var payload
    required property int index
    property InboxChatController controller

    Repeater {
        model: row.kind === "message" ? 1 : 0

        MessageBubble {
            width: row.width
            payload: row.payload
            controller: row.controller
        }
    }

    Repeater {
        model: row.kind === "day" ? 1 : 0

        Item {
            width: row.width
            implicitHeight: day.implicitHeight + 16

            Text {
                id: day
                anchors.centerIn: parent
                text: row.payload.text
                color: row.Theme.palette.muted
                font.pixelSize: TypeScale.caption
            }
        }
    }

    Repeater {
        model: row.kind === "older" ? 1 : 0

        PushButton {
            objectName: "inbox-older"
            width: row.width
            text: row.payload.label
            enabled: row.payload.enabled
            onClicked: row.controller.showOlder()
        }
    }

    Repeater {
        model: row.kind === "empty" ? 1 : 0

        Item {
            width: row.width
            implicitHeight: note.implicitHeight + 64

            Note {
                id: note
                anchors.centerIn: parent
                width: implicitWidth
                text: row.payload.text
            }
        }
    }
}
