import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The menu rows of the toolbox and the personal page: a card of rows that open routes, and the
// personal page's header with the player's name.
Item {
    id: root

    property string kind
    property var payload: ({})

    signal act(string name, var value)

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.kind === "my-header" ? header : menu
    }

    Component {
        id: header
        Panel {
            Heading { text: root.payload.name }
            Note { text: "记录、收藏与设置" }
        }
    }
    Component {
        id: menu
        ColumnLayout {
            spacing: 8
            Note {
                visible: (root.payload.heading ?? "") !== ""
                text: root.payload.heading ?? ""
            }
            MenuCard {
                Layout.fillWidth: true
                Repeater {
                    model: root.payload.rows
                    MenuRow {
                        required property var modelData
                        required property int index
                        first: index === 0
                        title: modelData.label
                        icon: "filled/chevron_right"
                        onClicked: root.act("open", modelData.route)
                    }
                }
            }
        }
    }
}
