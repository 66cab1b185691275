pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// The statistics' pack menu and difficulty chips.
ColumnLayout {
    id: filters

    required property ScoresSession session
    required property var payload

    objectName: "stats-filters"
    spacing: 8
    ScoresButton {
        id: packChip
        objectName: "stats-pack"
        Layout.maximumWidth: parent.width
        variant: filters.payload.packSelected ? "filled" : "outlined"
        text: filters.payload.packLabel + " ▾"
        onClicked: menu.open()
        DropMenu {
            id: menu
            y: packChip.height
            DropMenuItem {
                text: ScoresTexts.allPacks
                onTriggered: filters.session.selectPack("")
            }
            Repeater {
                model: filters.payload.packs
                DropMenuItem {
                    required property var modelData
                    text: modelData.name
                    onTriggered: filters.session.selectPack(modelData.code)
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
                variant: filters.payload.difficulty === "" ? "filled" : "outlined"
                text: ScoresTexts.all
                onClicked: filters.session.selectDifficulty("")
            }
            Repeater {
                model: ["NM", "HD", "MX", "SC"]
                DifficultyFilterChip {
                    required property string modelData
                    pattern: modelData
                    selected: filters.payload.difficulty === modelData
                    onClicked: filters.session.selectDifficulty(modelData)
                }
            }
        }
    }
}
