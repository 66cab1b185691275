import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Djmax.Chrome

// The library tab's rows: the view switch, the header with the song count, song rows, pack
// headers, rows of four jackets and the level view's controls and floor headers.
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
            case "view-switch": return viewSwitch
            case "library-header": case "level-header": return header
            case "library-loading": return loadingRow
            case "song-row": return songRow
            case "pack-header": return packHeader
            case "jacket-row": return jacketRow
            case "level-group": case "level-selector": case "difficulty-chips": return caption
            default: return nothing
            }
        }
    }

    Component {
        id: nothing
        Item { implicitHeight: 0 }
    }
    Component {
        id: viewSwitch
        SlidingTabs {
            height: 40
            options: [{ value: "list", label: "列表", sub: null }, { value: "grid", label: "曲包", sub: null },
                { value: "levels", label: "按等级", sub: null }]
            selected: root.payload.selected
            onSelect: value => root.act("view", value)
        }
    }
    Component {
        id: header
        RowLayout {
            Note {
                Layout.fillWidth: true
                text: root.payload.text + (root.payload.error ? " · " + root.payload.error : "")
            }
            SvgIcon {
                visible: root.kind === "library-header"
                implicitWidth: 24
                implicitHeight: 24
                name: root.payload.grid ? "filled/list" : "filled/grid_view"
                color: root.Theme.palette.text
                Accessible.name: root.payload.grid ? "列表" : "曲包网格"
                TapHandler { onTapped: root.act("view", root.payload.grid ? "list" : "grid") }
            }
        }
    }
    Component {
        id: loadingRow
        SkeletonCard {}
    }
    Component {
        id: songRow
        Item {
            implicitHeight: 64
            Jacket {
                id: jacket
                width: 56
                height: 56
                radius: Corner.small
                anchors.verticalCenter: parent.verticalCenter
                song: root.payload.song
            }
            ColumnLayout {
                anchors.left: jacket.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: root.payload.name
                    color: root.Theme.palette.text
                    font.pixelSize: TypeScale.body
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Note {
                    text: root.payload.composer
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TapHandler { onTapped: root.act("song", root.payload.title) }
        }
    }
    Component {
        id: packHeader
        Panel {
            Heading { text: root.payload.name }
            Note { text: root.payload.count + " 首" + (root.payload.open ? "" : " · 点击展开") }
            TapHandler { onTapped: root.act("togglePack", root.payload.pack) }
        }
    }
    Component {
        id: jacketRow
        Row {
            spacing: 8
            Repeater {
                model: root.payload.songs
                Jacket {
                    required property var modelData
                    width: (root.width - 24) / 4
                    height: width
                    radius: Corner.small
                    song: modelData.song
                    TapHandler { onTapped: root.act("song", modelData.title) }
                }
            }
        }
    }
    Component {
        id: caption
        Heading { text: root.payload.text ?? root.payload.pattern ?? "" }
    }
}
