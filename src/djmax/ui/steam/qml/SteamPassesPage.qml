import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// The CLEAR PASS season list: the reminder switch, then every season newest first with its artwork,
// state, dates and official announcement.
Item {
    id: root

    property SteamScreens screens: null
    property real topInset: 0

    ListView {
        id: passesList
        objectName: "steam-passes-list"
        anchors.fill: parent
        topMargin: root.topInset
        bottomMargin: PageInsets.bottom + 24
        spacing: 12
        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        header: PageHeadingSlot {
            x: passesList.PageInsets.side
            width: passesList.width - 2 * x
            gap: passesList.spacing
        }
        model: root.screens ? root.screens.passItems : null
        delegate: Loader {
            required property string kind
            required property var payload
            // A vertical list leaves x to its rows: the column stands at the page's side padding.
            x: passesList.PageInsets.side
            width: passesList.width - 2 * x
            sourceComponent: kind === "reminder" ? reminder : season
        }

        PageBackToTop {
            list: passesList
        }
    }

    Component {
        id: reminder
        Panel {
            objectName: "pass-reminder"
            PassReminderSwitch { Layout.fillWidth: true }
        }
    }

    Component {
        id: season
        Panel {
            id: card
            readonly property var payload: parent ? parent.payload : ({})
            objectName: "clear-pass:" + payload.season

            RoundedClip {
                visible: (card.payload.image || "").length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: width * 215 / 460
                radius: 10
                SteamImage {
                    anchors.fill: parent
                    source: card.payload.image || ""
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Heading { Layout.fillWidth: true; text: card.payload.heading || "" }
                Note {
                    Layout.fillWidth: false
                    objectName: "pass-state"
                    text: card.payload.label || ""
                }
            }

            Note { text: card.payload.dateRange || "" }

            TextButton {
                objectName: "pass-announcement"
                text: SteamTexts.officialAnnouncements
                onClicked: root.screens.openAnnouncement(card.payload.announcement || "")
            }
        }
    }
}
