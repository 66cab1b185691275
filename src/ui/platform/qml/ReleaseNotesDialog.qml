import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// What is new in the running version, as the host shows it: its title (the app's name, the
// version and what is new), the version's lines, which scroll inside the dialog, the feedback group
// button and the close button. That button, a tap beside the card and back all ask the host to stop
// showing it (closeRequested).
ModalDialog {
    id: root

    property bool shown: false
    property var lines: []
    property LinkOpener links: null
    property string feedbackLink

    signal closeRequested()

    objectName: "release-notes"
    buttonsFill: true
    onDismissed: root.closeRequested()
    onShownChanged: shown ? open() : close()
    Component.onCompleted: {
        if (shown)
            open()
    }

    ReleaseNotesItems {
        lines: root.lines
    }

    buttons: ReleaseNotesActions {
        links: root.links
        feedbackLink: root.feedbackLink
        closeLabel: PlatformTexts.understood
        closeTag: "release-notes-close"
        onClose: root.closeRequested()
    }
}
