pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Cards
import Scorvane.Design
import Scorvane.Share

// The player card's editor controls: style, shown parts, representative song and difficulty,
// background and date.
ColumnLayout {
    id: root

    required property DjmaxCardEditor editor

    Layout.fillWidth: true
    spacing: 6

    CardStyleControls {
        themeLabels: root.editor.themeLabels
        layoutLabels: root.editor.layoutLabels
        theme: root.editor.theme
        layout: root.editor.layout
        onChooseTheme: index => root.editor.theme = index
        onChooseLayout: index => root.editor.layout = index
    }
    Heading {
        text: ShareTexts.cardContent
    }
    CardSwitch {
        objectName: "switchRecord"
        label: ShareTexts.featuredSong
        checked: root.editor.recordChecked
        enabled: root.editor.hasRecord
        onToggled: checked => root.editor.recordChecked = checked
    }
    CardChoicePicker {
        objectName: "songPicker"
        visible: root.editor.recordChecked
        label: ShareTexts.chooseSong
        value: root.editor.songValue
        choices: root.editor.choices
        onSelect: id => root.editor.selectSong(id)
    }
    Flow {
        visible: root.editor.recordChecked
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.editor.patterns

            FilterChip {
                required property string modelData
                text: modelData
                selected: modelData === root.editor.pattern
                bright: Theme.palette.accent
                tone: Theme.palette.muted
                onClicked: root.editor.selectPattern(modelData)
            }
        }
    }
    Note {
        visible: root.editor.recordChecked && root.editor.unplayed
        text: ShareTexts.chartWithoutScore
    }
    CardSwitch {
        objectName: "switchRadar"
        label: ShareTexts.abilityRadar
        checked: root.editor.radarChecked
        enabled: root.editor.radarEnabled
        onToggled: checked => root.editor.radarChecked = checked
    }
    CardSwitch {
        objectName: "switchArt"
        label: ShareTexts.showBackground
        checked: root.editor.showArt
        onToggled: checked => root.editor.showArt = checked
    }
    CardBackgroundControls {
        background: root.editor.background
    }
    Note {
        visible: text.length > 0
        text: root.editor.backgroundNotice
    }
    Note {
        objectName: "class-notice"
        visible: text.length > 0
        text: root.editor.classNotice
    }
    CardSwitch {
        objectName: "switchDate"
        label: ShareTexts.dataDate
        checked: root.editor.showDate
        onToggled: checked => root.editor.showDate = checked
    }
    Note {
        text: ShareTexts.cardNote
    }
}
