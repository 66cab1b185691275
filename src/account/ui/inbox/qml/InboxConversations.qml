pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Inbox

// The first screen of the inbox: its two conversations with the newest message, its date and the
// unread badge, pulled down to refresh; the heading's more menu marks everything read or clears
// the local cache (after a confirmation). Signed out, the sign-in prompt stands in their place.
Item {
    id: page

    property InboxRoom room
    /// The page is the settled top layer and no chat is open.
    property bool active: false

    signal back()

    objectName: "inbox-conversations"

    InboxListController {
        id: listController
        room: page.room
        active: page.active
    }

    Rectangle {
        anchors.fill: parent
        color: page.Theme.palette.bg
    }

    RefreshAurora {
        anchors.fill: parent
        active: listController.glow
    }

    PullRefreshHost {
        anchors.fill: parent
        pullEnabled: listController.pullEnabled
        refreshing: listController.refreshing
        flickable: list
        onRefresh: listController.refresh()

        ListView {
            id: list
            objectName: "inbox-conversation-list"
            anchors.fill: parent
            clip: true
            leftMargin: 16
            rightMargin: 16
            topMargin: 4
            bottomMargin: 24
            spacing: 12
            model: listController.items
            delegate: InboxListRow {
                width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                controller: listController
                onBack: page.back()
            }
        }
    }

    ModalDialog {
        id: clearDialog
        objectName: "inbox-clear-dialog"
        title: InboxPageTexts.clearCache
        onDismissed: listController.cancelClear()

        Note {
            Layout.fillWidth: true
            text: InboxPageTexts.clearCacheNote
        }

        buttons: [
            PushButton {
                objectName: "inbox-clear-cancel"
                text: InboxPageTexts.cancel
                onClicked: listController.cancelClear()
            },
            PushButton {
                objectName: "inbox-clear-confirm"
                text: InboxPageTexts.clear
                onClicked: listController.confirmClearCache()
            }
        ]
    }

    Connections {
        target: listController
        function onMenuChanged() {
            if (listController.confirmClear)
                clearDialog.open()
            else
                clearDialog.close()
        }
    }
}
