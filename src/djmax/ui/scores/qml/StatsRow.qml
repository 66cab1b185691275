import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// One item of the statistics page, drawn by its kind.
Loader {
    id: row

    required property ScoresSession session
    required property string kind
    required property var payload

    sourceComponent: kind === "modes" ? modes
        : kind === "filters" ? filters
        : kind === "coverage" ? coverage
        : kind === "tier" ? tier
        : kind === "heading" ? heading
        : kind === "recent" ? recent
        : kind === "blank" ? blank
        : empty

    Component {
        id: modes
        ModePicker {
            selected: row.payload
            onSelect: mode => row.session.changeMode(mode)
        }
    }
    Component {
        id: filters
        ColumnLayout {
            objectName: "stats-filters"
            spacing: 8
            ScoresButton {
                id: packChip
                objectName: "stats-pack"
                Layout.maximumWidth: parent.width
                variant: row.payload.packSelected ? "filled" : "outlined"
                text: row.payload.packLabel + " ▾"
                onClicked: menu.open()
                DropMenu {
                    id: menu
                    y: packChip.height
                    DropMenuItem {
                        text: ScoresTexts.allPacks
                        onTriggered: row.session.selectPack("")
                    }
                    Repeater {
                        model: row.payload.packs
                        DropMenuItem {
                            required property var modelData
                            text: modelData.name
                            onTriggered: row.session.selectPack(modelData.code)
                        }
                    }
                }
            }
            Flickable {
                Layout.fillWidth: true
                Layout.preferredHeight: chips.implicitHeight
                contentWidth: chips.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: chips
                    spacing: 5
                    ScoresButton {
                        objectName: "stats-difficulty-all"
                        variant: row.payload.difficulty === "" ? "filled" : "outlined"
                        text: ScoresTexts.all
                        onClicked: row.session.selectDifficulty("")
                    }
                    Repeater {
                        model: ["NM", "HD", "MX", "SC"]
                        DifficultyFilterChip {
                            required property string modelData
                            pattern: modelData
                            selected: row.payload.difficulty === modelData
                            onClicked: row.session.selectDifficulty(modelData)
                        }
                    }
                }
            }
        }
    }
    Component {
        id: coverage
        Panel {
            objectName: "stats-coverage-card"
            Heading {
                text: row.payload.heading
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                StatTile {
                    objectName: "stats:coverage"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: ScoresTexts.coverage
                    value: row.payload.coverage
                    detail: row.payload.coverageCaption
                }
                StatTile {
                    objectName: "stats:missing"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: ScoresTexts.unrecorded
                    value: row.payload.missing
                    detail: ScoresTexts.currentCharts
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                StatTile {
                    objectName: "stats:maxCombo"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: ScoresTexts.maxCombo
                    value: row.payload.maxCombo
                }
                StatTile {
                    objectName: "stats:perfect"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: "100%"
                    value: row.payload.perfect
                }
            }
            Note {
                text: row.payload.note
            }
            Note {
                visible: row.payload.cacheNote !== undefined && row.payload.cacheNote !== null
                text: row.payload.cacheNote || ""
            }
        }
    }
    Component {
        id: tier
        Panel {
            id: card
            objectName: "stats-tier-card"
            readonly property bool hasNext: row.payload.progress !== undefined
            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Note {
                        text: ScoresTexts.tierTop50
                    }
                    Text {
                        Layout.fillWidth: true
                        text: row.payload.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.palette.ink
                        font.pixelSize: TypeScale.title
                        font.bold: true
                    }
                }
                Text {
                    text: row.payload.point
                    textFormat: Text.PlainText
                    color: Theme.palette.text
                    font.pixelSize: 20
                    font.bold: true
                }
            }
            Rectangle {
                visible: card.hasNext
                Layout.fillWidth: true
                Layout.preferredHeight: 8
                radius: 4
                color: Theme.palette.line
                Rectangle {
                    id: fill
                    objectName: "stats-tier-bar"
                    property real shown: Theme.reduced ? (row.payload.progress || 0) : 0
                    width: parent.width * shown
                    height: parent.height
                    radius: 4
                    color: Theme.palette.ink
                    Behavior on shown {
                        enabled: !fill.Theme.reduced
                        NumberAnimation {
                            duration: 800
                            easing.type: Easing.Bezier
                            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                        }
                    }
                    Component.onCompleted: shown = Qt.binding(() => row.payload.progress || 0)
                }
            }
            RowLayout {
                visible: card.hasNext
                Layout.fillWidth: true
                Note {
                    Layout.fillWidth: true
                    text: row.payload.progressNote || ""
                }
                Note {
                    Layout.fillWidth: false
                    text: row.payload.distanceNote || ""
                }
            }
            Note {
                text: ScoresTexts.modeSummary
            }
        }
    }
    Component {
        id: heading
        Heading {
            text: row.payload
        }
    }
    Component {
        id: recent
        ColumnLayout {
            spacing: 0
            RecordCard {
                objectName: "stats-record"
                Layout.fillWidth: true
                record: row.payload.record
                song: row.payload.song
                onClicked: row.session.openFromStats(row.payload.record, row.payload.song)
            }
            Note {
                Layout.margins: 5
                text: row.payload.updated
            }
        }
    }
    Component {
        id: blank
        Item {
            implicitHeight: 0
        }
    }
    Component {
        id: empty
        Empty {
            objectName: "stats-empty"
            text: String(row.payload)
        }
    }
}
