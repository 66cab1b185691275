import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// One release of the history: its header ("tarn Wick <version>", the current-version mark on the running one, a
// chevron), the lines while it is open, which unfold and fade over 200 ms (at once under reduced
// motion), and a divider below.
ColumnLayout {
    id: root

    // { version, title, current, expanded, state, lines }
    required property var release

    signal toggled()

    spacing: 0

    Item {
        objectName: "release-history-" + root.release.version
        Layout.fillWidth: true
        implicitHeight: Math.max(48, header.implicitHeight + 16)
        Accessible.role: Accessible.Button
        Accessible.name: root.release.title
        Accessible.description: root.release.state
        Accessible.onPressAction: root.toggled()

        RowLayout {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: root.release.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.body
            }
            Note {
                objectName: "release-history-current"
                visible: root.release.current
                text: PlatformTexts.currentVersion
                Layout.fillWidth: false
            }
            SvgIcon {
                width: 24
                height: 24
                name: root.release.expanded ? "filled/expand_less" : "filled/expand_more"
                color: root.Theme.palette.muted
                Accessible.ignored: true
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.toggled()
        }
    }

    Item {
        id: body
        objectName: "release-history-body"
        Layout.fillWidth: true
        implicitHeight: (lines.implicitHeight + 12) * unfold.value
        visible: unfold.value > 0
        opacity: unfold.value
        clip: true

        MotionValue {
            id: unfold
            target: root.release.expanded ? 1 : 0
            animation: Motion.tween(200)
            reduced: root.Theme.reduced
        }

        ReleaseNotesItems {
            id: lines
            width: body.width
            lines: root.release.lines
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: root.Theme.palette.line
    }
}
