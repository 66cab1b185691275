import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The library's filter sheet: favourites, difficulty types, achievement, an achievement-rate
// range applied on demand, and the packs. Every other control changes the filter at once. Open it
// with open(); its done button takes it away at once.
Sheet {
    id: root

    required property LibraryState state

    maximumHeight: 500
    horizontalPadding: 20
    onOpenedChanged: {
        if (opened)
            sheet.reset()
    }

    FilterSheetController {
        id: sheet
        state: root.state
    }

    list: ListView {
        id: list
        objectName: "library-filter-sheet"
        spacing: 8
        bottomMargin: 24
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.packs

        header: ColumnLayout {
            width: list.width
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                Heading { text: LibraryTexts.filterLibrary; Layout.fillWidth: true }
                PushButton {
                    objectName: "filter-clear"
                    text: LibraryTexts.clearFilter
                    onClicked: sheet.clearAll()
                }
            }

            TickBox {
                objectName: "filter-favorites"
                Layout.fillWidth: true
                leftPadding: 0
                text: LibraryTexts.favouritesOnly
                checked: root.state.favoritesOnly
                onToggled: root.state.favoritesOnly = checked
            }

            Heading { text: LibraryTexts.difficultyTypes }
            Note { text: LibraryTexts.anyKeyMode }
            Row {
                spacing: 6
                Repeater {
                    model: ["NM", "HD", "MX", "SC"]
                    DifficultyFilterChip {
                        required property string modelData
                        objectName: "filter:" + modelData
                        pattern: modelData
                        // A string list is a JS array when it runs; Qt 6.4's qmllint does not know its methods.
                        selected: root.state.filterDifficulties.indexOf(modelData) >= 0 // qmllint disable type
                        onClicked: root.state.toggleDifficulty(modelData)
                    }
                }
            }

            Heading { text: LibraryTexts.achievement }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                FilterChip {
                    objectName: "achievement:"
                    text: LibraryTexts.all
                    selected: root.state.achievement === ""
                    bright: root.Theme.palette.accent
                    tone: root.Theme.palette.ink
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
            Note { text: LibraryTexts.achievementNote }

            Heading { text: LibraryTexts.rateRange }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                InputField {
                    id: minField
                    objectName: "rate:min"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: LibraryTexts.rateMinimum
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    invalid: sheet.rateInvalid
                    text: sheet.minText
                    onTextEdited: sheet.minText = text
                    onAccepted: maxField.forceActiveFocus()
                }
                InputField {
                    id: maxField
                    objectName: "rate:max"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: LibraryTexts.rateMaximum
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    invalid: sheet.rateInvalid
                    text: sheet.maxText
                    onTextEdited: sheet.maxText = text
                    onAccepted: if (sheet.apply()) list.forceActiveFocus()
                }
            }
            Text {
                objectName: "rate:note"
                Layout.fillWidth: true
                text: sheet.rangeNote
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: TypeScale.caption
                color: sheet.rateInvalid ? root.Theme.palette.error : root.Theme.palette.muted
            }
            RowLayout {
                spacing: 8
                PushButton {
                    objectName: "rate:apply"
                    variant: "filled"
                    text: LibraryTexts.applyRange
                    enabled: sheet.canApply
                    onClicked: if (sheet.apply()) list.forceActiveFocus()
                }
                PushButton {
                    objectName: "rate:clear"
                    text: LibraryTexts.clearRange
                    onClicked: sheet.clearRange()
                }
            }
            Heading { text: LibraryTexts.packs }
        }

        delegate: RowLayout {
            id: packRow
            required property var payload
            objectName: "filter-pack:" + payload.code
            width: list.width
            spacing: 4
            TickBox {
                objectName: "filter-pack-box:" + packRow.payload.code
                leftPadding: 0
                checked: packRow.payload.checked
                Accessible.name: packRow.payload.name
                onToggled: root.state.setFilterPack(packRow.payload.code, checked)
            }
            PackBadge {
                Layout.fillWidth: true
                code: packRow.payload.code
                name: packRow.payload.name
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.state.toggleFilterPack(packRow.payload.code)
                }
            }
        }

        footer: Item {
            width: list.width
            height: done.implicitHeight + 8
            PushButton {
                id: done
                objectName: "filter-done"
                y: 8
                width: parent.width
                text: LibraryTexts.doneFiltering
                onClicked: root.closeNow()
            }
        }
    }
}
