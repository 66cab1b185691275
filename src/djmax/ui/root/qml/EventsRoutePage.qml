import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Room

// The room's events page: the account layer's events panel, or a note that the service is not
// there when no account layer provides one.
RoomPage {
    id: page

    objectName: "page:events"

    Loader {
        objectName: "events-route-panel"
        Layout.fillWidth: true
        active: page.Theme.communityUi !== null && page.Theme.communityUi.eventPanel !== null
        sourceComponent: active ? page.Theme.communityUi.eventPanel : null
    }
    Panel {
        visible: page.Theme.communityUi === null || page.Theme.communityUi.eventPanel === null
        Note {
            Layout.fillWidth: true
            text: DjmaxRoomTexts.eventsUnavailable
        }
    }
}
