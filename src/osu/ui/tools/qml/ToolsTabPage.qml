pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Room
import Scorvane.Osu.Common

// The osu! room's toolbox tab: one card of its tools, each row opening the tool's page.
Item {
    id: page

    property OsuStaticPage screen
    property RoomView view

    objectName: "osu-tools-page"

    OsuPageList {
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        delegate: OsuPageRow {
            id: row
            content: tools

            Component {
                id: tools
                MenuCard {
                    objectName: row.key

                    Repeater {
                        model: row.payload

                        MenuRow {
                            required property var modelData
                            required property int index
                            objectName: "osu-tool:" + modelData.route
                            title: modelData.label
                            icon: modelData.icon
                            first: index === 0
                            onClicked: page.view.go(modelData.route)
                        }
                    }
                }
            }
        }
    }
}
