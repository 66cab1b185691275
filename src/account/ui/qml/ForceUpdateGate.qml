import QtQuick
import Scorvane.Account

// Holds its content back while a forced update blocks the app: the force announcement shows in
// its place until the user goes on, and a reminder bar then offers the announcement again. Both
// are built only while they show.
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

    Loader {
        anchors.fill: parent
        active: force.shown
        source: "ForceAnnouncement.qml"
        onLoaded: item.controller = force
    }

    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        active: force.continued
        source: "ForceUpdateReminder.qml"
        onLoaded: item.controller = force
    }
}
