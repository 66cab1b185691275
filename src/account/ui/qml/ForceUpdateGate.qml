pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account

// Holds its content back while a forced update blocks the app: the force announcement shows in
// its place until the user goes on, and a reminder bar then offers the announcement again.
Item {
    id: gate

    default property alias content: area.data

    ForceAnnouncementController {
        id: force
    }

    Item {
        id: area
        objectName: "force-gate-content"
        anchors.fill: parent
        visible: !force.shown
    }

    // A repeater of at most one page rather than a loader: Qt 6.4's loader cannot build a
    // component bound to this file.
    Repeater {
        model: force.shown ? 1 : 0

        ForceAnnouncement {
            width: gate.width
            height: gate.height
            controller: force
        }
    }

    // Built only while it shows, like the announcement.
    Repeater {
        model: force.continued ? 1 : 0

        Rectangle {
            objectName: "force-update-reminder"
            width: gate.width
            height: reminder.implicitHeight + 16
            color: gate.Theme.palette.panel

            RowLayout {
                id: reminder
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8

                Note {
                    Layout.alignment: Qt.AlignVCenter
                    text: "当前版本需要更新"
                }

                ActionButton {
                    objectName: "force-update-show"
                    text: "查看"
                    onClicked: force.showAgain()
                }
            }
        }
    }
}
