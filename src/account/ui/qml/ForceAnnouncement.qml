pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Account

// The force announcement in place of the rooms while a forced update holds the app: the
// announcement's title and body, its loading and error with a retry, the way to the update, and
// the choice to go on for now. The app's update panel shows below once asked for.
Rectangle {
    id: root

    property ForceAnnouncementController controller

    objectName: "force-announcement"
    color: root.Theme.palette.bg

    // Nothing beneath takes taps.
    MouseArea {
        anchors.fill: parent
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: Math.min(root.width - 48, 640)
            spacing: 16

            Text {
                objectName: "force-announcement-title"
                Layout.fillWidth: true
                text: root.controller.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.title
                font.weight: Font.Bold
            }

            Note {
                objectName: "force-announcement-version"
                visible: text.length > 0
                text: root.controller.version
            }

            Panel {
                visible: root.controller.body.length > 0

                Text {
                    objectName: "force-announcement-body"
                    Layout.fillWidth: true
                    text: root.controller.body
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.Theme.palette.text
                    font.pixelSize: TypeScale.body
                }
            }

            Spinner {
                objectName: "force-announcement-loading"
                Layout.alignment: Qt.AlignHCenter
                visible: root.controller.loading
            }

            Panel {
                visible: root.controller.error.length > 0

                Note {
                    objectName: "force-announcement-error"
                    text: root.controller.error
                }

                ActionButton {
                    objectName: "force-announcement-retry"
                    text: AccountTexts.retry
                    onClicked: root.controller.retry()
                }
            }

            ActionButton {
                objectName: "force-announcement-update"
                Layout.fillWidth: true
                visible: root.controller.canUpdate
                outlined: true
                text: AccountTexts.goToUpdate
                onClicked: root.controller.openUpdate()
            }

            // A repeater of at most one panel rather than a loader: Qt 6.4's loader cannot build a
            // component bound to this file.
            Repeater {
                model: root.controller.updatePanel !== null ? 1 : 0

                Item {
                    Layout.fillWidth: true
                    implicitHeight: panel.implicitHeight

                    UpdatePanel {
                        id: panel
                        width: parent.width
                        controller: root.controller.updatePanel as UpdatePanelController
                    }
                }
            }

            ActionButton {
                objectName: "force-announcement-continue"
                Layout.fillWidth: true
                text: AccountTexts.skipUpdate
                onClicked: root.controller.continueAnyway()
            }
        }
    }
}
