pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Cards
import Scorvane.Osu.ProfileCard

// The card's controls: style, mode, the representative score, the background (default cover, a
// bid's artwork, a best score's cover, a local picture), the data date and fetching again; every
// state and text comes from the controller's `view`.
ColumnLayout {
    id: root

    required property OsuCardController controller
    required property var view

    spacing: 8

    // Both choosers start again closed and empty for another authorisation or mode.
    onViewChanged: {
        if (root.view.pickerKey !== pickers.key) {
            pickers.key = root.view.pickerKey
            scorePicker.collapse()
            bestPicker.collapse()
        }
    }

    QtObject {
        id: pickers
        property string key
    }

    CardStyleControls {
        themeLabels: root.controller.themeLabels
        layoutLabels: root.controller.layoutLabels
        theme: root.view.theme
        layout: root.view.layout
        onChooseTheme: index => root.controller.chooseTheme(index)
        onChooseLayout: index => root.controller.chooseLayout(index)
    }
    Heading {
        text: OsuProfileCardTexts.cardContent
    }
    Note {
        text: OsuProfileCardTexts.mode
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.controller.modeLabels

            FilterChip {
                required property string modelData
                required property int index
                objectName: "osu-card-mode:" + index
                text: modelData
                selected: index === root.view.ruleset
                enabled: root.view.modesEnabled
                bright: Theme.palette.accent
                tone: Theme.palette.muted
                onClicked: root.controller.chooseMode(index)
            }
        }
    }
    CardSwitch {
        objectName: "osu-card-show-score"
        label: OsuProfileCardTexts.featuredScore
        checked: root.view.scoreChecked
        enabled: root.view.scoreEnabled
        onToggled: checked => root.controller.setShowScore(checked)
    }
    CardChoicePicker {
        id: scorePicker
        objectName: "osu-card-score-picker"
        visible: root.view.scorePicker
        label: OsuProfileCardTexts.featuredScore
        value: root.view.scoreValue
        choices: root.controller.scoreChoices
        onSelect: id => root.controller.chooseScore(id)
    }
    Heading {
        text: OsuProfileCardTexts.background
    }
    CardSwitch {
        objectName: "osu-card-show-cover"
        label: OsuProfileCardTexts.showBackground
        checked: root.view.showCover
        onToggled: checked => root.controller.setShowCover(checked)
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        FilterChip {
            objectName: "osu-card-source-default"
            text: OsuProfileCardTexts.defaultArtwork
            selected: root.view.defaultSelected
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.controller.chooseBackground("default")
        }
        FilterChip {
            objectName: "osu-card-source-bid"
            visible: root.view.bidChip
            text: OsuProfileCardTexts.chosenArtwork
            selected: root.view.bidSelected
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.controller.chooseBackground("bid")
        }
    }
    CardChoicePicker {
        id: bestPicker
        objectName: "osu-card-best-picker"
        label: OsuProfileCardTexts.bestScoreArtwork
        value: root.view.bestValue
        choices: root.controller.backgroundChoices
        onSelect: id => root.controller.chooseBestBackground(id)
    }
    InputField {
        id: bidField
        objectName: "osu-card-bid"
        Layout.fillWidth: true
        placeholderText: OsuProfileCardTexts.beatmapBid
        inputMethodHints: Qt.ImhDigitsOnly
        text: root.view.bidText
        onTextEdited: {
            const kept = root.controller.editBid(text)
            if (kept !== text)
                text = kept
        }
    }
    CardButton {
        objectName: "osu-card-bid-button"
        text: root.view.bidButton
        enabled: root.view.bidEnabled
        onClicked: root.controller.requestBid()
    }
    Note {
        objectName: "osu-card-bid-message"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.view.bidMessage
    }
    CardBackgroundSlot {
        Layout.fillWidth: true
        background: root.controller.background
        localInUse: root.view.localInUse
        onUseLocal: root.controller.useLocal()
    }
    CardSwitch {
        objectName: "osu-card-show-date"
        label: OsuProfileCardTexts.dataDate
        checked: root.view.showDate
        onToggled: checked => root.controller.setShowDate(checked)
    }
    CardButton {
        objectName: "osu-card-reload"
        variant: "text"
        text: OsuProfileCardTexts.refetch
        enabled: root.view.reloadEnabled
        onClicked: root.controller.reload()
    }
    Note {
        Layout.fillWidth: true
        text: root.view.note
    }
}
