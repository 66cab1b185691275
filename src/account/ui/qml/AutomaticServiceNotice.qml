import QtQuick
import Scorvane.Design
import Scorvane.Account

// The pending notice of one audience as a modal dialog over the window. Cancel, acknowledge, a tap
// outside and back all mark it read; it goes away when the read mark is stored. The dialog is
// built only while a notice shows, so an idle window loads and lays out none of it.
Item {
    id: root

    // "all", "djmax" or "osu".
    property alias audience: popup.audience
    // The caller's hold, such as a sign-in screen on display.
    property alias allowed: popup.allowed
    // A sign-in screen is on display, for a caller that holds the pop-up back meanwhile.
    readonly property alias authActive: popup.authActive

    anchors.fill: parent
    visible: popup.showing

    NoticePopupController {
        id: popup
    }

    BackHandler {
        enabled: popup.showing
        onBack: popup.acknowledge()
    }

    Loader {
        anchors.fill: parent
        active: popup.showing
        source: "ServiceNoticeDialog.qml"
        onLoaded: item.popup = popup
    }
}
