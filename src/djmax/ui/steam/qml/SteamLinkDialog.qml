import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The dialog a page shows when a store page could not be opened; a second failure while it shows
// changes nothing.
ModalDialog {
    id: root

    property SteamScreens screens: null

    objectName: "steam-link-failed"
    maximumWidth: 300
    title: SteamTexts.storeUnavailable

    Text {
        Layout.fillWidth: true
        text: SteamTexts.installBrowser
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.Theme.palette.text
        font.pixelSize: TypeScale.body
    }

    buttons: PushButton {
        objectName: "steam-link-failed-confirm"
        text: SteamTexts.understood
        onClicked: root.close()
    }

    Connections {
        target: root.screens
        function onStorePageFailed() {
            root.open()
        }
    }
}
