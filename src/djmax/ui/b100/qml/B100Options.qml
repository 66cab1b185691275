import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.B100

// The page's options: background, quality, style, the three actions, the notes and the save or
// share progress.
ColumnLayout {
    id: root

    required property B100ImagePage page

    spacing: 8

    Row {
        spacing: 8

        FilterChip {
            text: B100Texts.white
            selected: !root.page.session.dark
            enabled: root.page.optionsEnabled
            opacity: enabled ? 1 : 0.38
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.page.session.chooseDark(false)
        }
        FilterChip {
            text: B100Texts.black
            selected: root.page.session.dark
            enabled: root.page.optionsEnabled
            opacity: enabled ? 1 : 0.38
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.page.session.chooseDark(true)
        }
        FilterChip {
            text: B100Texts.fullResolution
            selected: root.page.session.original
            enabled: root.page.optionsEnabled
            opacity: enabled ? 1 : 0.38
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.page.toggleOriginal()
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        FilterChip {
            text: B100Texts.classicRounded
            selected: !root.page.session.compact
            enabled: root.page.optionsEnabled
            opacity: enabled ? 1 : 0.38
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.page.session.chooseCompact(false)
        }
        FilterChip {
            text: B100Texts.compactSquare
            selected: root.page.session.compact
            enabled: root.page.optionsEnabled
            opacity: enabled ? 1 : 0.38
            bright: Theme.palette.accent
            tone: Theme.palette.muted
            onClicked: root.page.session.chooseCompact(true)
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        B100Button {
            objectName: "requeryButton"
            text: B100Texts.redraw
            enabled: root.page.actionsEnabled
            onClicked: root.page.session.requery()
        }
        B100Button {
            objectName: "shareButton"
            text: B100Texts.share
            variant: "filled"
            enabled: root.page.actionsEnabled
            onClicked: root.page.share()
        }
        B100Button {
            objectName: "saveButton"
            text: B100Texts.saveToPictures
            enabled: root.page.actionsEnabled
            onClicked: root.page.save()
        }
    }

    Note {
        objectName: "keptNote"
        text: root.page.session.keptNote
        visible: text.length > 0
    }
    Note {
        objectName: "actionMessage"
        text: root.page.message
        visible: text.length > 0
    }
    ProgressLine {
        objectName: "actionProgress"
        Layout.fillWidth: true
        indeterminate: true
        visible: root.page.actionRunning
    }
}
