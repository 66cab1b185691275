import QtQuick
import Scorvane.Design
import Scorvane.Osu.Preview

// The fullscreen button: asks the page for a still picture of the stage, then goes full screen; waits for
// the page to load.
PushButton {
    id: button

    required property var controller
    required property var payload

    implicitHeight: 48
    variant: "outlined"
    enabled: payload.enabled
    text: OsuPreviewTexts.fullscreen
    // Replaces the style's item, so there is nothing to defer.
    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            SvgIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                name: "outlined/fullscreen"
                color: button.Theme.palette.ink
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: OsuPreviewTexts.fullscreen
                textFormat: Text.PlainText
                color: button.Theme.palette.ink
                font.pixelSize: TypeScale.body
                font.weight: Font.Medium
            }
        }
    }
    onClicked: controller.enterFullscreen()
}
