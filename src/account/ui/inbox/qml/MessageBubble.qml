import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Scorvane.Design
import Scorvane.Account.Inbox

// One message of a chat: the conversation's avatar and the bubble with the title, the body (or
// where it stands: still being read from the device, or not cached with a way to fetch it again),
// the song link and the time; a retracted message shows only that it was retracted and its time.
// A long press, a right click, the Menu key or Shift+F10 open its actions; a tap does nothing.
RowLayout {
    id: message

    required property var payload
    property InboxChatController controller

    spacing: 10

    InboxAvatar {
        Layout.alignment: Qt.AlignTop
        kind: message.payload.kind
    }

    Item {
        id: bubble
        objectName: "inbox-bubble:" + message.payload.id
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 32
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: message.payload.retracted ? InboxPageTexts.retracted
            : message.payload.title + "，" + message.payload.body + "，" + message.payload.time
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                message.controller.openActions(message.payload.id)
                event.accepted = true
            }
        }

        // 4 dp at the corner by the avatar, 20 dp at the other three.
        Shape {
            anchors.fill: parent
            antialiasing: true

            ShapePath {
                fillColor: message.Theme.palette.panel
                strokeColor: message.Theme.palette.line
                strokeWidth: 1
                startX: 4.5
                startY: 0.5
                PathLine { x: bubble.width - 20.5; y: 0.5 }
                PathArc { x: bubble.width - 0.5; y: 20.5; radiusX: 20; radiusY: 20 }
                PathLine { x: bubble.width - 0.5; y: bubble.height - 20.5 }
                PathArc { x: bubble.width - 20.5; y: bubble.height - 0.5; radiusX: 20; radiusY: 20 }
                PathLine { x: 20.5; y: bubble.height - 0.5 }
                PathArc { x: 0.5; y: bubble.height - 20.5; radiusX: 20; radiusY: 20 }
                PathLine { x: 0.5; y: 4.5 }
                PathArc { x: 4.5; y: 0.5; radiusX: 4; radiusY: 4 }
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressAndHold: message.controller.openActions(message.payload.id)
            onClicked: mouse => {
                if (mouse.button === Qt.RightButton)
                    message.controller.openActions(message.payload.id)
            }
        }

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            Text {
                objectName: "inbox-retracted"
                Layout.fillWidth: true
                visible: message.payload.retracted
                text: InboxPageTexts.retracted
                color: message.Theme.palette.muted
                font.pixelSize: TypeScale.body
            }

            Text {
                Layout.fillWidth: true
                visible: !message.payload.retracted
                text: message.payload.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: message.Theme.palette.text
                font.pixelSize: TypeScale.body
                font.weight: Font.DemiBold
            }

            Text {
                objectName: "inbox-body"
                Layout.fillWidth: true
                visible: !message.payload.retracted
                text: message.payload.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: message.Theme.palette.text
                font.pixelSize: 16
                lineHeight: 1.25
            }

            PushButton {
                objectName: "inbox-retry-body"
                visible: !message.payload.retracted && message.payload.bodyState === "missing"
                text: InboxPageTexts.refetchBody
                enabled: message.payload.retryEnabled
                onClicked: message.controller.retryBody(message.payload.id)
            }

            PushButton {
                objectName: "inbox-song-link"
                visible: !message.payload.retracted && message.payload.song >= 0
                leftPadding: 0
                rightPadding: 0
                text: InboxPageTexts.openSong
                onClicked: message.controller.openSong(message.payload.song)
            }

            Text {
                objectName: "inbox-time"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: message.payload.time
                color: message.Theme.palette.muted
                font.pixelSize: TypeScale.label
            }
        }
    }
}
