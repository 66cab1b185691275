import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// The release notes' button row: the feedback group button at the start, which opens the feedback group and
// leaves the dialog open, and the close button at the end. When both do not fit on one line the
// close button wraps below, 4 dp apart, both at the start.
Item {
    id: root

    property LinkOpener links: null
    property string feedbackLink
    property string closeLabel
    property string closeTag

    signal close()

    readonly property bool feedbackShown: links !== null && feedbackLink.length > 0
    readonly property bool wrapped: feedbackShown && feedback.implicitWidth + closer.implicitWidth > width

    objectName: "release-notes-actions"
    Layout.fillWidth: true
    implicitWidth: (feedbackShown ? feedback.implicitWidth : 0) + closer.implicitWidth
    implicitHeight: wrapped ? feedback.implicitHeight + 4 + closer.implicitHeight
                            : Math.max(feedbackShown ? feedback.implicitHeight : 0, closer.implicitHeight)

    PushButton {
        id: feedback
        objectName: "release-notes-feedback"
        visible: root.feedbackShown
        text: PlatformTexts.joinFeedbackGroup
        onClicked: root.links.open(root.feedbackLink)
    }

    PushButton {
        id: closer
        objectName: root.closeTag
        x: root.wrapped ? 0 : root.width - width
        y: root.wrapped ? feedback.height + 4 : 0
        text: root.closeLabel
        onClicked: root.close()
    }
}
