pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Lobby

// One lobby room: what the players need to meet in the game, its members, and the actions open to
// the viewer; closing, leaving and removing a member ask first.
Item {
    id: page

    property LobbyRoom room
    /// The detail may start actions.
    property bool active: false

    signal back()

    objectName: "lobby-detail"

    LobbyDetailController {
        id: detailController
        room: page.room
        active: page.active
    }

    Connections {
        target: detailController
        function onPendingChanged() {
            if (detailController.pending !== "")
                dialog.open()
            else
                dialog.close()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: page.Theme.palette.bg
    }

    RefreshAurora {
        anchors.fill: parent
        active: detailController.pullEnabled && detailController.refreshing
    }

    PullRefreshHost {
        anchors.fill: parent
        pullEnabled: detailController.pullEnabled
        refreshing: detailController.refreshing
        flickable: list
        onRefresh: detailController.refresh()

        ListView {
            id: list
            objectName: "lobby-detail-list"
            anchors.fill: parent
            clip: true
            leftMargin: 16
            rightMargin: 16
            topMargin: 4
            bottomMargin: 28
            spacing: 12
            model: detailController.items
            delegate: LobbyDetailRow {
                width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                controller: detailController
                onBack: page.back()
            }
        }
    }

    ModalDialog {
        id: dialog
        objectName: "lobby-confirm"
        title: detailController.confirmTitle
        onDismissed: detailController.cancel()

        Note {
            Layout.fillWidth: true
            text: detailController.confirmText
        }

        buttons: [
            PushButton {
                objectName: "lobby-confirm-cancel"
                text: LobbyPageTexts.cancel
                onClicked: detailController.cancel()
            },
            PushButton {
                objectName: "lobby-confirm-ok"
                text: LobbyPageTexts.confirm
                onClicked: detailController.confirm()
            }
        ]
    }
}
