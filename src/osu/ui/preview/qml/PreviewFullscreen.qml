import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Preview

// The fullscreen stage over the whole room: a bar with the way out, landscape and portrait (the stage
// turns between 16:9 and 9:16; the window itself cannot), the largest stage that fits, and the
// compact controls. Every window change goes through the page's still picture first.
Rectangle {
    id: page

    required property var controller
    /// The page's view must stay hidden (a dialog or a gesture over it).
    property bool covered: false
    readonly property bool landscape: width > height

    /// Back: Esc, Alt+Left or the mouse's back button, the same as the way out.
    signal leave()

    color: Theme.palette.bg

    // Takes what it is shown over: nothing reaches the room beneath. It lies outside the window's
    // back input, so it hears back itself; not while its settings dialog holds the keys.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
        onClicked: mouse => {
            if (mouse.button === Qt.BackButton)
                page.leave()
        }
    }
    Shortcut {
        sequences: ["Esc", "Alt+Left"]
        enabled: !controls.settingsOpen
        onActivated: page.leave()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            Layout.leftMargin: 4
            Layout.rightMargin: 4

            IconButton {
                objectName: "preview-exit"
                iconName: "outlined/fullscreen_exit"
                iconColor: page.Theme.palette.ink
                Accessible.name: OsuPreviewTexts.exitFullscreen
                onClicked: page.controller.leaveFullscreen()
            }
            Heading {
                Layout.fillWidth: true
                text: OsuPreviewTexts.stageTitle
            }
            PushButton {
                objectName: "preview-landscape"
                text: OsuPreviewTexts.landscape
                onClicked: page.controller.turn(true)
            }
            PushButton {
                objectName: "preview-portrait"
                text: OsuPreviewTexts.portrait
                onClicked: page.controller.turn(false)
            }
        }

        Item {
            id: box
            Layout.fillWidth: true
            Layout.fillHeight: true

            PreviewStageSurface {
                anchors.centerIn: parent
                controller: page.controller
                fullscreen: true
                fitHeight: true
                portrait: page.controller.portrait
                covered: page.covered
            }
        }

        PreviewFullscreenControls {
            id: controls
            Layout.fillWidth: true
            controller: page.controller
            landscape: page.landscape
        }
    }
}
