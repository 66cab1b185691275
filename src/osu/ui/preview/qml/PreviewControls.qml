import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The transport card: play and pause, the seek bar with the position (it follows the thumb while
// dragged, and one "seek" goes when it is let go), the playback settings, and the volume, which
// acts on every change. Everything waits for the page to load.
Panel {
    id: card

    required property var controller
    readonly property bool loaded: controller.loaded

    // The seek bar's value while it is held, else none.
    property var seekHeld: null

    function letGoSeek() {
        if (card.seekHeld !== null) {
            const at = card.seekHeld
            card.seekHeld = null
            card.controller.seek(at)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        PreviewPlayButton {
            objectName: "preview-play"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            controller: card.controller
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TrackSlider {
                id: seekBar
                objectName: "preview-seek"
                Layout.fillWidth: true
                from: 0
                to: card.controller.seekEnd
                enabled: card.loaded
                value: card.seekHeld !== null ? card.seekHeld : card.controller.time
                Accessible.name: OsuPreviewTexts.playPosition
                onMoved: {
                    card.seekHeld = value
                    if (!pressed)
                        card.letGoSeek()
                }
                onPressedChanged: if (!pressed) card.letGoSeek()
            }
            Note {
                objectName: "preview-position"
                Layout.fillWidth: true
                text: card.seekHeld !== null ? card.controller.positionText(card.seekHeld) : card.controller.positionLine
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Design.withAlpha(card.Theme.palette.line, 0.6)
    }

    PreviewPlaybackSettings {
        Layout.fillWidth: true
        spacing: 10
        controller: card.controller
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        SvgIcon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "outlined/volume_up"
            color: card.Theme.palette.muted
            Accessible.name: OsuPreviewTexts.volume
        }
        TrackSlider {
            objectName: "preview-volume"
            Layout.fillWidth: true
            from: 0
            to: 1
            enabled: card.loaded
            value: card.controller.volume
            Accessible.name: OsuPreviewTexts.volume
            onMoved: card.controller.changeVolume(value)
        }
    }
}
