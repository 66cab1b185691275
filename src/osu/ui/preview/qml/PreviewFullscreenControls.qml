import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The fullscreen stage's control strip: play and pause, the position (one "seek" when let go)
// and its time, the speed settings dialog, then the rate presets and the status line,
// side by side in landscape and one under the other in portrait.
ColumnLayout {
    id: strip

    required property var controller
    property bool landscape: true
    readonly property bool settingsOpen: dialog.present

    // The position slider's value while it is held, else none.
    property var seekHeld: null

    function letGoSeek() {
        if (strip.seekHeld !== null) {
            const at = strip.seekHeld
            strip.seekHeld = null
            strip.controller.seek(at)
        }
    }

    spacing: 4
    Layout.leftMargin: 12
    Layout.rightMargin: 12
    Layout.topMargin: 4
    Layout.bottomMargin: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        PreviewPlayButton {
            objectName: "preview-fs-play"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            controller: strip.controller
        }
        TrackSlider {
            objectName: "preview-fs-seek"
            Layout.fillWidth: true
            from: 0
            to: strip.controller.seekEnd
            enabled: strip.controller.loaded
            value: strip.seekHeld !== null ? strip.seekHeld : strip.controller.time
            Accessible.name: OsuPreviewTexts.playPosition
            onMoved: {
                strip.seekHeld = value
                if (!pressed)
                    strip.letGoSeek()
            }
            onPressedChanged: if (!pressed) strip.letGoSeek()
        }
        Note {
            objectName: "preview-fs-time"
            Layout.fillWidth: false
            text: strip.seekHeld !== null ? strip.controller.fullscreenTime(strip.seekHeld) : strip.controller.timeLine
        }
        IconButton {
            objectName: "preview-fs-settings"
            iconName: "outlined/tune"
            iconColor: strip.Theme.palette.ink
            Accessible.name: OsuPreviewTexts.speedSettings
            onClicked: dialog.open()
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: strip.landscape ? 2 : 1
        columnSpacing: 12
        rowSpacing: 4

        PreviewRatePresets {
            id: presets
            Layout.fillWidth: !strip.landscape
            Layout.alignment: Qt.AlignVCenter
            // Side by side, the chips keep one line of their own.
            Layout.preferredWidth: strip.landscape ? presets.rowWidth : -1
            Layout.minimumWidth: strip.landscape ? presets.rowWidth : 0
            controller: strip.controller
        }
        Note {
            objectName: "preview-fs-status"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: strip.controller.fullscreenStatus
        }
    }

    ModalDialog {
        id: dialog
        objectName: "preview-settings-dialog"
        title: OsuPreviewTexts.speedTitle

        PreviewPlaybackSettings {
            Layout.fillWidth: true
            spacing: 6
            controller: strip.controller
        }

        buttons: [
            PushButton {
                objectName: "preview-settings-done"
                text: OsuPreviewTexts.done
                onClicked: dialog.close()
            }
        ]
    }
}
