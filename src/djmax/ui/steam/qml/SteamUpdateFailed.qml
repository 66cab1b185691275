import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Steam

// The home's row on a failed store update, with its retry button.
RowLayout {
    id: root

    property var payload: ({})
    property SteamScreens screens: null

    objectName: "steam-update-failed"
    Note { Layout.fillWidth: true; text: SteamTexts.updateFailed }
    TextButton {
        objectName: "steam-retry"
        text: SteamTexts.retry
        enabled: root.payload.retryEnabled
        onClicked: root.screens.retryStore()
    }
}
