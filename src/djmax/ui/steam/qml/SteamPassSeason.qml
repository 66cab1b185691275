import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// One CLEAR PASS season of the season list: its artwork, state, dates and official announcement.
Panel {
    id: root

    property var payload: ({})
    property SteamScreens screens: null

    objectName: "clear-pass:" + payload.season

    RoundedClip {
        visible: (root.payload.image || "").length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: width * 215 / 460
        radius: 10
        SteamImage {
            anchors.fill: parent
            source: root.payload.image || ""
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Heading { Layout.fillWidth: true; text: root.payload.heading || "" }
        Note {
            Layout.fillWidth: false
            objectName: "pass-state"
            text: root.payload.label || ""
        }
    }

    Note { text: root.payload.dateRange || "" }

    TextButton {
        objectName: "pass-announcement"
        text: SteamTexts.officialAnnouncements
        onClicked: root.screens.openAnnouncement(root.payload.announcement || "")
    }
}
