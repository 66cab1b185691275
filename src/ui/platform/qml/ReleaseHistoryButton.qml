import QtQuick
import Scorvane.Design
import Scorvane.Platform

// The release history button: opens the release history of every version compiled into the app, starting with
// the running version's row open. The dialog goes with the button.
PanelButton {
    id: root

    property LinkOpener links: null
    property string feedbackLink
    // The running app's version; the build's unless a host says another.
    property alias currentVersion: controller.currentVersion
    readonly property ReleaseHistoryController history: controller
    readonly property ModalDialog dialog: historyDialog

    objectName: "release-history-open"
    text: PlatformTexts.releaseHistory
    onClicked: {
        controller.reset()
        historyDialog.open()
    }

    ReleaseHistoryController {
        id: controller
    }

    ReleaseHistoryDialog {
        id: historyDialog
        controller: controller
        links: root.links
        feedbackLink: root.feedbackLink
    }
}
