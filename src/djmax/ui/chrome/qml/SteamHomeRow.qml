import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The home tab's Steam rows: the loading panel, the CLEAR PASS card or archive entry, the newest
// packs, the deals entry and the error row with its retry.
Item {
    id: root

    property string kind
    property var payload: ({})

    signal act(string name, var value)

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.kind) {
            case "home-loading": return loading
            case "current-pass": return currentPass
            case "pass-archive-entry": return passArchive
            case "latest-packs": return latestPacks
            case "deals-entry": return deals
            default: return steamError
            }
        }
    }

    Component {
        id: loading
        Panel {
            Heading { text: root.payload.heading }
            ProgressBar {
                Layout.fillWidth: true
                indeterminate: !root.Theme.reduced
            }
        }
    }
    Component {
        id: currentPass
        MenuCard {
            MenuRow {
                first: true
                title: "CLEAR PASS · SEASON " + root.payload.season
                icon: "filled/confirmation_number"
                onClicked: root.act("open", "steam-passes")
            }
        }
    }
    Component {
        id: passArchive
        MenuCard {
            MenuRow {
                first: true
                title: "CLEAR PASS · " + root.payload.note
                icon: "filled/confirmation_number"
                onClicked: root.act("open", "steam-passes")
            }
        }
    }
    Component {
        id: latestPacks
        Panel {
            Heading { text: "最新曲包" }
            Repeater {
                model: root.payload.products
                Text {
                    required property var modelData
                    Layout.fillWidth: true
                    text: modelData.name + " · " + modelData.releaseDate
                    color: root.Theme.palette.text
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }
    }
    Component {
        id: deals
        MenuCard {
            MenuRow {
                first: true
                title: "DLC 优惠"
                icon: "filled/local_offer"
                onClicked: root.act("open", "steam")
            }
        }
    }
    Component {
        id: steamError
        Panel {
            RowLayout {
                Layout.fillWidth: true
                Note { text: "更新失败" }
                Button {
                    text: "重试"
                    enabled: root.payload.retryEnabled
                    onClicked: root.act("retrySteam", null)
                }
            }
        }
    }
}
