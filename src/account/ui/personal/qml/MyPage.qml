import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// The personal tab: the header card (who uses the app, whose records are queried, whether they are
// current, and the refresh) over the three groups of menu rows.
ListView {
    id: root

    required property PersonalScreen screen
    required property RoomView view

    objectName: "my-page"
    clip: true
    spacing: 12
    bottomMargin: PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    model: controller.items

    MyPageController {
        id: controller
        screen: root.screen
        guest: root.Theme.gameAccess !== null && root.Theme.gameAccess.guest
        reduced: root.Theme.reduced
        resumed: root.view.foreground
    }

    header: PageHeadingSlot {
        x: root.PageInsets.side
        width: root.width - 2 * x
        gap: root.spacing
    }

    delegate: Item {
        id: row

        required property string key
        required property string kind
        required property var payload

        x: root.PageInsets.side
        width: root.width - 2 * x
        height: content.item ? content.item.implicitHeight : 0

        Loader {
            id: content
            width: parent.width
            sourceComponent: row.kind === "header" ? headerCard : row.kind === "group-heading" ? heading : groupCard
        }

        Component {
            id: headerCard
            MyHeaderCard {
                card: row.payload
                avatar: controller.avatar
                onRefresh: controller.refresh()
            }
        }
        Component {
            id: heading
            Note {
                objectName: row.key
                leftPadding: 4
                topPadding: 4
                text: row.payload
            }
        }
        Component {
            id: groupCard
            MenuCard {
                objectName: row.key

                Repeater {
                    model: row.payload

                    MenuRow {
                        required property var modelData
                        required property int index

                        objectName: "menu:" + modelData.route
                        first: index === 0
                        title: modelData.title
                        icon: modelData.icon
                        onClicked: controller.open(modelData.route)
                    }
                }
            }
        }
    }

    PageBackToTop {
        list: root
    }
}
