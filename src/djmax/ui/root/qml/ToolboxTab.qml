import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The toolbox tab: the image exports, the alias search and the events.
RoomPage {
    id: page

    objectName: "page:home:4"

    MenuCard {
        Layout.fillWidth: true

        MenuRow {
            first: true
            title: "生成B100成绩图"
            icon: "outlined/image"
            onClicked: page.room.go("b100-image")
        }
        MenuRow {
            title: "生成个人成绩卡片"
            icon: "outlined/account_circle"
            onClicked: page.room.go("profile-card")
        }
        MenuRow {
            title: "别名搜索"
            icon: "filled/search"
            onClicked: page.room.go("alias-search")
        }
        MenuRow {
            objectName: "toolbox-events"
            title: "活动"
            icon: "filled/celebration"
            onClicked: page.room.go("events")
        }
    }
}
