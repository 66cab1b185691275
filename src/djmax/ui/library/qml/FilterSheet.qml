
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The library's filter sheet: favourites, difficulty types, achievement, an achievement-rate
// range applied on demand, and the packs. Every other control changes the filter at once.
Popup {
    id: root

    required property LibraryState state

    parent: Overlay.overlay
    modal: true
    width: parent ? parent.width : 360
    height: Math.min(list.contentHeight + 24, 500, parent ? parent.height * 0.9 : 500)
    y: parent ? parent.height - height : 0
    padding: 0
    onOpened: sheet.reset()

    background: Rectangle {
        color: root.Theme.palette.panel
        radius: 16
    }

    FilterSheetController {
        id: sheet
        state: root.state
    }

    ListView {
        id: list
        objectName: "library-filter-sheet"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 24
        clip: true
        spacing: 8
        model: sheet.packs

        header: ColumnLayout {
            width: list.width
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 12
                Heading { text: "筛选曲库"; Layout.fillWidth: true }
                Button {
                    objectName: "filter-clear"
                    flat: true
                    text: "清除筛选"
                    onClicked: sheet.clearAll()
                }
            }

            RowLayout {
                objectName: "filter-favorites"
                Layout.fillWidth: true
                CheckBox {
                    objectName: "filter-favorites-box"
                    checked: root.state.favoritesOnly
                    onToggled: root.state.favoritesOnly = checked
                }
                Text {
                    text: "仅收藏"
                    color: root.Theme.palette.text
                    font.pixelSize: TypeScale.body
                    Layout.fillWidth: true
                    TapHandler { onTapped: root.state.favoritesOnly = !root.state.favoritesOnly }
                }
            }

            Heading { text: "难度类型" }
            Note { text: "任一键模式存在即可" }
            Row {
                spacing: 6
                Repeater {
                    model: ["NM", "HD", "MX", "SC"]
                    DifficultyFilterChip {
                        required property string modelData
                        objectName: "filter:" + modelData
                        pattern: modelData
                        selected: root.state.filterDifficulties.indexOf(modelData) >= 0
                        onClicked: root.state.toggleDifficulty(modelData)
                    }
                }
            }

            Heading { text: "达成条件" }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                FilterChip {
                    objectName: "achievement:"
                    text: "全部"
                    selected: root.state.achievement === ""
                    bright: root.Theme.palette.accent
                    tone: root.Theme.palette.accent
                    onClicked: root.state.achievement = ""
                }
                AchievementFilterChip {
                    kind: "mc"
                    selected: root.state.achievement === "mc"
                    onClicked: root.state.achievement = "mc"
                }
                AchievementFilterChip {
                    kind: "pp"
                    selected: root.state.achievement === "pp"
                    onClicked: root.state.achievement = "pp"
                }
            }
            Note { text: "MC 不含 PP · 未收录不代表未达成" }

            Heading { text: "达成率范围" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    id: minField
                    objectName: "rate:min"
                    Layout.fillWidth: true
                    placeholderText: "最低 (%)"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: sheet.minText
                    onTextEdited: sheet.minText = text
                    onAccepted: maxField.forceActiveFocus()
                    color: sheet.rateInvalid ? "#D32F2F" : root.Theme.palette.text
                }
                TextField {
                    id: maxField
                    objectName: "rate:max"
                    Layout.fillWidth: true
                    placeholderText: "最高 (%)"
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: sheet.maxText
                    onTextEdited: sheet.maxText = text
                    onAccepted: if (sheet.apply()) focus = false
                    color: sheet.rateInvalid ? "#D32F2F" : root.Theme.palette.text
                }
            }
            Text {
                objectName: "rate:note"
                Layout.fillWidth: true
                text: sheet.rangeNote
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: sheet.rateInvalid ? "#D32F2F" : root.Theme.palette.muted
            }
            RowLayout {
                spacing: 8
                Button {
                    objectName: "rate:apply"
                    text: "应用范围"
                    highlighted: true
                    enabled: sheet.canApply
                    onClicked: sheet.apply()
                }
                Button {
                    objectName: "rate:clear"
                    flat: true
                    text: "清除范围"
                    onClicked: sheet.clearRange()
                }
            }
            Heading { text: "曲包" }
        }

        delegate: RowLayout {
            id: packRow
            required property var modelData
            objectName: "filter-pack:" + modelData.code
            width: list.width
            CheckBox {
                checked: packRow.modelData.checked
                onToggled: root.state.setFilterPack(packRow.modelData.code, checked)
            }
            PackBadge {
                Layout.fillWidth: true
                code: packRow.modelData.code
                name: packRow.modelData.name
                TapHandler { onTapped: root.state.toggleFilterPack(packRow.modelData.code) }
            }
        }

        footer: Button {
            objectName: "filter-done"
            width: list.width
            flat: true
            text: "完成筛选"
            onClicked: root.close()
        }
    }
}
