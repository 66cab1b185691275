import QtQuick
import Scorvane.Platform
import Scorvane.Djmax.Room

// The start-up prompts over the room's pages, as the room's gates let them show: the release
// notes of the running version and the CLEAR PASS reminder sheet. The update prompt and the
// service notices are the host's; their gates are on `prompts`.
Item {
    id: root

    required property RoomPromptsController prompts

    // The reminder sheet is the host's page, built only where the host allows the prompt.
    Loader {
        objectName: "pass-prompt-host"
        anchors.fill: parent
        source: root.prompts.passPromptPage
        onLoaded: item.active = Qt.binding(() => root.prompts.passPromptVisible)
    }

    ReleaseNotesDialog {
        shown: root.prompts.releaseNotesShown
        title: root.prompts.releaseNotesTitle
        lines: root.prompts.releaseNotesLines
        // Qt 6.4's registrar keeps the leading "::" of the C++ type, which it then cannot find.
        links: root.prompts.links // qmllint disable type
        feedbackLink: root.prompts.feedbackLink
        onCloseRequested: root.prompts.dismissReleaseNotes()
    }
}
