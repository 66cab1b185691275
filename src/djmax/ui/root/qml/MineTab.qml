pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The personal tab: the menu of the account, record and settings pages.
RoomPage {
    id: page

    objectName: "page:home:2"

    Note {
        text: page.room ? page.room.playerLine : ""
    }

    Repeater {
        model: page.room ? page.room.mineMenu : []

        ColumnLayout {
            id: group

            required property var modelData

            Layout.fillWidth: true
            spacing: 6

            Note {
                text: group.modelData.title
            }
            MenuCard {
                Layout.fillWidth: true

                Repeater {
                    model: group.modelData.rows

                    MenuRow {
                        required property var modelData
                        required property int index

                        objectName: "menu:" + modelData.route
                        first: index === 0
                        title: modelData.title
                        icon: modelData.icon
                        onClicked: page.room.go(modelData.route)
                    }
                }
            }
        }
    }
}
