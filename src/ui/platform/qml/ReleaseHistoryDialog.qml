import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// The release history: a list at most 420 dp tall of every release, each a row that opens to its
// lines, with the feedback group button and close. A tap beside the card or back closes it too.
ModalDialog {
    id: root

    required property ReleaseHistoryController controller
    property LinkOpener links: null
    property string feedbackLink
    readonly property ListView list: releases

    objectName: "release-history"
    title: PlatformTexts.releaseHistory
    buttonsFill: true

    ListView {
        id: releases
        objectName: "release-history-list"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(420, contentHeight)
        implicitHeight: Math.min(420, contentHeight)
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        model: root.controller.items

        delegate: Loader {
            id: entry

            required property string key
            required property string kind
            required property var payload

            width: ListView.view.width
            sourceComponent: kind === "note" ? noteRow : releaseRow

            // qmllint disable unqualified
            // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
            Component {
                id: noteRow
                Note {
                    objectName: "release-history-note"
                    text: entry.payload
                }
            }
            Component {
                id: releaseRow
                ReleaseHistoryRow {
                    release: entry.payload
                    onToggled: root.controller.toggle(entry.key)
                }
            }
            // qmllint enable unqualified
        }
    }

    buttons: ReleaseNotesActions {
        links: root.links
        feedbackLink: root.feedbackLink
        closeLabel: PlatformTexts.close
        closeTag: "release-history-close"
        onClose: root.close()
    }
}
