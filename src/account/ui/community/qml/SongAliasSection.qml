pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Community

// The alias card's request section, sliding open below its buttons: the instructions, the form
// or what stands in its place, the section's status line, the owner's requests and the list
// button.
Item {
    id: root

    required property SongAliasPanelController controller

    objectName: "song-alias-section"
    clip: true
    visible: reveal.value > 0.001
    implicitHeight: column.implicitHeight * reveal.value
    opacity: reveal.value

    MotionValue {
        id: reveal
        target: root.controller.expanded ? 1 : 0
        animation: Motion.tween(220, 0, Motion.Standard)
        reduced: root.Theme.reduced
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 10

        Note {
            objectName: "song-alias-instructions"
            visible: root.controller.instructions.length > 0
            text: root.controller.instructions
        }

        PushButton {
            objectName: "song-alias-login"
            visible: root.controller.gate === "login"
            text: CommunityTexts.signInToApply
            onClicked: if (root.Theme.gameAccess !== null) root.Theme.gameAccess.login("djmax", "account")
        }
        Note {
            objectName: "song-alias-denied"
            visible: root.controller.gate === "denied"
            text: CommunityTexts.aliasClosed
        }
        Note {
            objectName: "song-alias-paused"
            visible: root.controller.gate === "paused"
            text: CommunityTexts.aliasPaused
        }
        SongAliasForm {
            Layout.fillWidth: true
            visible: root.controller.gate === "form"
            controller: root.controller
        }

        Note {
            objectName: "song-alias-notice"
            visible: root.controller.notice.length > 0
            text: root.controller.notice
        }

        Repeater {
            model: root.controller.requests

            ColumnLayout {
                id: request
                required property var payload
                Layout.fillWidth: true
                spacing: 4

                Text {
                    objectName: "song-alias-request-line"
                    Layout.fillWidth: true
                    text: request.payload.line
                    textFormat: Text.PlainText
                    color: root.Theme.palette.text
                    font.pixelSize: TypeScale.body
                    wrapMode: Text.Wrap
                }
                Note {
                    visible: request.payload.accepted.length > 0
                    text: request.payload.accepted
                }
                Note {
                    visible: request.payload.review.length > 0
                    text: request.payload.review
                }
                PushButton {
                    objectName: "song-alias-withdraw"
                    visible: request.payload.withdrawable
                    enabled: root.controller.withdrawEnabled
                    text: CommunityTexts.withdraw
                    onClicked: root.controller.withdraw(request.payload.id)
                }
            }
        }

        PushButton {
            objectName: "song-alias-list"
            visible: root.controller.listButtonShown
            enabled: root.controller.listButtonEnabled
            text: root.controller.listButtonLabel
            onClicked: root.controller.loadMore()
        }
    }
}
