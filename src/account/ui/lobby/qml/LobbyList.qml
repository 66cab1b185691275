pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Lobby

// The lobby's first view: the open rooms with the game filter and the search, the entry to
// create a room and to jump to the user's own one; signed out the sign-in prompt, and for an
// account without the lobby a notice, stand in their place.
Item {
    id: page

    property LobbyRoom room
    /// The list is the lobby's view in front.
    property bool active: false

    signal back()

    objectName: "lobby-list"

    LobbyListController {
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
        active: listController.pullEnabled && listController.refreshing
    }

    PullRefreshHost {
        anchors.fill: parent
        pullEnabled: listController.pullEnabled
        refreshing: listController.refreshing
        flickable: list
        onRefresh: listController.refresh()

        ListView {
            id: list
            objectName: "lobby-room-list"
            anchors.fill: parent
            // The page sits under the account bar: what scrolls off its top is not drawn over the bar.
            clip: true
            leftMargin: 16
            rightMargin: 16
            topMargin: 4
            bottomMargin: 28
            spacing: 12
            model: listController.items
            delegate: LobbyListRow {
                width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                controller: listController
                onBack: page.back()
            }
        }
    }
}
