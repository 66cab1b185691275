import QtQuick
import Scorvane.Design
import Scorvane.Steam

// The home's entry to the CLEAR PASS season list, with its note.
Panel {
    id: root

    property var payload: ({})
    property SteamScreens screens: null

    objectName: "steam-pass-archive"
    Heading { text: SteamTexts.clearPass }
    Note { text: root.payload.note }
    TapHandler {
        onTapped: root.screens.openHomePasses()
    }
}
