import QtQuick
import QtQuick.Controls
import Scorvane.Design
import Scorvane.Steam
import Scorvane.Platform

// The dialog a page shows when a store page could not be opened; a second failure while it shows
// changes nothing.
Dialog {
    id: root

    property SteamScreens screens: null

    objectName: "steam-link-failed"
    width: 300
    modal: true
    anchors.centerIn: Overlay.overlay
    title: "无法打开商店"
    standardButtons: Dialog.NoButton

    background: Rectangle {
        radius: Corner.large
        color: root.Theme.palette.panel
    }

    contentItem: Text {
        text: "请安装浏览器后重试"
        textFormat: Text.PlainText
        color: root.Theme.palette.text
        font.pixelSize: TypeScale.body
    }

    footer: Item {
        implicitWidth: 300
        implicitHeight: confirm.implicitHeight + 8

        TextButton {
            id: confirm
            anchors.right: parent.right
            anchors.rightMargin: 8
            text: "知道了"
            onClicked: root.close()
        }
    }

    Connections {
        target: root.screens
        function onStorePageFailed() {
            root.open()
        }
    }
}
