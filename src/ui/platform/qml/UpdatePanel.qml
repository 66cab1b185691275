import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// The version and update card of the About page. It draws nothing for a checker it cannot
// drive; everything it shows and does comes from the controller. The release history ends it in
// every state.
Panel {
    id: root

    required property UpdatePanelController controller

    objectName: "app-update"
    visible: controller.shown
    Accessible.role: Accessible.Grouping
    Accessible.name: PlatformTexts.updateHeading

    Heading {
        text: PlatformTexts.updateHeading
    }

    Note {
        objectName: "updateVersion"
        text: root.controller.versionNote
    }

    Note {
        text: PlatformTexts.updateSources
    }

    SourceChips {
        objectName: "updateSources"
        options: root.controller.sources
        chosen: root.controller.preferredSource
        enabled: !root.controller.checking
        onPicked: (source) => root.controller.selectSource(source)
    }

    Note {
        objectName: "updateStatusNote"
        visible: root.controller.statusIsNote
        text: root.controller.statusText
    }

    Text {
        objectName: "updateStatusText"
        visible: !root.controller.statusIsNote
        text: root.controller.statusText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: root.Theme.palette.text
        font.pixelSize: TypeScale.body
        Layout.fillWidth: true
    }

    ProgressLine {
        objectName: "updateProgress"
        visible: root.controller.checking
        Layout.fillWidth: true
    }

    Note {
        objectName: "updateError"
        visible: root.controller.hasError
        text: root.controller.error
    }

    Note {
        objectName: "updateMessage"
        visible: root.controller.hasMessage
        text: root.controller.message
    }

    Note {
        objectName: "updateReleaseNotes"
        visible: text.length > 0
        text: root.controller.releaseNotes
    }

    Row {
        spacing: 8

        PanelButton {
            objectName: "updateCheck"
            text: PlatformTexts.checkForUpdates
            enabled: !root.controller.checking
            onClicked: root.controller.check()
        }

        PanelButton {
            objectName: "updateOpen"
            visible: root.controller.updateOffered
            filled: true
            text: PlatformTexts.update
            onClicked: root.controller.update()
        }
    }

    Note {
        objectName: "updateDownloadNote"
        visible: root.controller.updateOffered
        text: PlatformTexts.desktopDownload
    }

    ReleaseHistoryButton {
        links: root.controller.links
        feedbackLink: root.controller.feedbackLink
        currentVersion: root.controller.versionName
    }
}
