import QtQuick
import Scorvane.Design
import Scorvane.Share

// The card's preview at its own aspect ratio, dimmed with a spinner while a render runs; the card
// surface alone before the first render.
Item {
    id: root

    required property DjmaxCardEditor editor
    readonly property var session: editor.session

    implicitHeight: width / editor.previewAspect

    CardSurface {
        anchors.fill: parent
        visible: !root.editor.hasPreview
    }
    CardPreview {
        id: preview
        objectName: "profileCardPreview"
        anchors.fill: parent
        image: root.session.preview
        opacity: root.session.busy ? 0.45 : 1
        Accessible.name: "DJMAX 分享卡片"
    }
    Spinner {
        anchors.centerIn: parent
        running: root.session.busy
        visible: running
    }
}
