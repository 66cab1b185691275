
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// One item of the library tab's list, drawn by its kind.
Item {
    id: row

    required property LibraryState state
    required property real listHeight
    required property string key
    required property string kind
    required property var payload

    height: content.item ? (content.item as Item).implicitHeight : 0

    function openSong(songId, withLevel) {
        if (withLevel)
            state.open(songId, state.levelPattern, "home", "jacket", state.levelMode)
        else
            state.open(songId, "", "home", "jacket", 0)
    }

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "loading" ? loading
            : row.kind === "header" ? header
            : row.kind === "empty" ? empty
            : row.kind === "pack" ? pack
            : row.kind === "jackets" ? jackets
            : row.kind === "song" ? song
            : row.kind === "levelHeader" ? levelHeader
            : row.kind === "levelMode" ? levelMode
            : row.kind === "levelDifficulty" ? levelDifficulty
            : row.kind === "levelChooser" ? levelChooser
            : row.kind === "floor" ? floor
            : charts
    }

    Component {
        id: loading
        LibraryLoading { listHeight: row.listHeight; implicitHeight: height }
    }
    Component {
        id: header
        ColumnLayout {
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Note { objectName: "library-count"; text: row.payload.count; Layout.fillWidth: true }
                LibraryControls { state: row.state }
                IconButton {
                    objectName: "library-grid-toggle"
                    Accessible.name: row.payload.grid ? LibraryTexts.list : LibraryTexts.packGrid
                    onClicked: row.state.grid = !row.state.grid
                    SvgIcon {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        name: row.payload.grid ? "filled/list" : "filled/grid_view"
                        color: Theme.palette.text
                    }
                }
            }
            Note { visible: text.length > 0; text: row.payload.catalogError }
        }
    }
    Component {
        id: empty
        Empty { objectName: "library-empty"; text: row.payload.text }
    }
    Component {
        id: pack
        Item {
            objectName: "pack-header:" + row.payload.code
            implicitHeight: Math.max(48, badge.implicitHeight)
            TapHandler { onTapped: row.state.toggleSection(row.payload.code) }
            RowLayout {
                anchors.fill: parent
                PackBadge {
                    id: badge
                    Layout.fillWidth: true
                    code: row.payload.code
                    name: row.payload.name
                }
                Note { text: row.payload.count; Layout.fillWidth: false; leftPadding: 8; rightPadding: 8 }
                SvgIcon {
                    objectName: "pack-chevron"
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    name: "filled/expand_more"
                    color: Theme.palette.muted
                    rotation: row.payload.open ? 180 : 0
                    Accessible.name: LibraryTexts.expandPack
                    Behavior on rotation {
                        enabled: !row.Theme.reduced
                        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }
    Component {
        id: jackets
        RowLayout {
            spacing: 6
            Repeater {
                model: row.payload.cells
                Item {
                    id: cell
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: width
                    implicitHeight: width
                    Jacket {
                        anchors.fill: parent
                        visible: cell.modelData !== undefined && cell.modelData !== null
                        titled: true
                        radius: 4
                        song: cell.modelData ? cell.modelData.song : null
                        TapHandler { onTapped: row.openSong(cell.modelData.songId, false) }
                    }
                }
            }
        }
    }
    Component {
        id: song
        LibraryRow {
            entry: row.payload
            onOpen: row.openSong(row.payload.songId, false)
        }
    }
    Component {
        id: levelHeader
        RowLayout {
            Note { objectName: "level-count"; text: row.payload.count; Layout.fillWidth: true }
            LibraryControls { state: row.state; showSort: false }
        }
    }
    Component {
        id: levelMode
        ModePicker {
            selected: row.payload.mode
            onSelect: mode => row.state.levelMode = mode
        }
    }
    Component {
        id: levelDifficulty
        RowLayout {
            spacing: 6
            Repeater {
                model: ["NM", "HD", "MX", "SC"]
                DifficultyFilterChip {
                    required property string modelData
                    objectName: "level-pattern:" + modelData
                    Layout.fillWidth: true
                    pattern: modelData
                    selected: row.payload.pattern === modelData
                    onClicked: row.state.levelPattern = modelData
                }
            }
        }
    }
    Component {
        id: levelChooser
        ColumnLayout {
            spacing: 6
            Note { text: LibraryTexts.gameLevels }
            ListView {
                objectName: "level-chips"
                Layout.fillWidth: true
                Layout.preferredHeight: 36
                orientation: ListView.Horizontal
                spacing: 6
                clip: true
                model: 15
                delegate: FilterChip {
                    required property int index
                    readonly property int level: 15 - index
                    objectName: "level:" + level
                    text: String(level)
                    bright: row.Theme.palette.accent
                    tone: row.Theme.palette.ink
                    selected: row.payload.level === level
                    Accessible.name: LibraryTexts.gameLevel(level)
                    onClicked: row.state.levelLevel = level
                }
            }
        }
    }
    Component {
        id: floor
        RowLayout {
            Heading { text: row.payload.heading; Layout.fillWidth: true; elide: Text.ElideRight }
            Note { text: row.payload.count; Layout.fillWidth: false }
        }
    }
    Component {
        id: charts
        RowLayout {
            spacing: 6
            Repeater {
                model: row.payload.cells
                ColumnLayout {
                    id: chart
                    required property var modelData
                    readonly property bool filled: modelData !== undefined && modelData !== null
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    Jacket {
                        Layout.fillWidth: true
                        Layout.preferredHeight: width
                        visible: chart.filled
                        radius: 4
                        song: chart.filled ? chart.modelData.song : null
                        TapHandler { onTapped: row.openSong(chart.modelData.songId, true) }
                    }
                    Note { visible: chart.filled; text: chart.filled ? chart.modelData.rate : "" }
                }
            }
        }
    }
}
