pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The filter sheet's controls above its packs: favourites, difficulty types, achievement and the
// achievement-rate range, applied on demand.
ColumnLayout {
    id: root

    required property LibraryState state
    required property FilterSheetController controller

    // The range was applied: the field gives up the focus.
    signal applied()

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Heading { text: LibraryTexts.filterLibrary; Layout.fillWidth: true }
        PushButton {
            objectName: "filter-clear"
            text: LibraryTexts.clearFilter
            onClicked: root.controller.clearAll()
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
            invalid: root.controller.rateInvalid
            text: root.controller.minText
            onTextEdited: root.controller.minText = text
            onAccepted: maxField.forceActiveFocus()
        }
        InputField {
            id: maxField
            objectName: "rate:max"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: LibraryTexts.rateMaximum
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            invalid: root.controller.rateInvalid
            text: root.controller.maxText
            onTextEdited: root.controller.maxText = text
            onAccepted: if (root.controller.apply()) root.applied()
        }
    }
    Text {
        objectName: "rate:note"
        Layout.fillWidth: true
        text: root.controller.rangeNote
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.pixelSize: TypeScale.caption
        color: root.controller.rateInvalid ? root.Theme.palette.error : root.Theme.palette.muted
    }
    RowLayout {
        spacing: 8
        PushButton {
            objectName: "rate:apply"
            variant: "filled"
            text: LibraryTexts.applyRange
            enabled: root.controller.canApply
            onClicked: if (root.controller.apply()) root.applied()
        }
        PushButton {
            objectName: "rate:clear"
            text: LibraryTexts.clearRange
            onClicked: root.controller.clearRange()
        }
    }
    Heading { text: LibraryTexts.packs }
}
