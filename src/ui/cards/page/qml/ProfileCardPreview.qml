import QtQuick
import Scorvane.Design
import Scorvane.Cards

// The card's preview at its own aspect ratio, dimmed with a spinner while a render or the page's own
// work runs; the card surface alone before the first render.
Item {
    id: root

    // The page's cards::ProfileCardSession.
    required property var session
    property real aspect: 3 / 4
    property bool hasPreview: false
    // The page's own work (fetching the data the card shows) dims it like a render.
    property bool loading: false
    property string title

    readonly property bool dimmed: root.session.work.busy || root.loading

    implicitHeight: width / aspect

    CardSurface {
        anchors.fill: parent
        visible: !root.hasPreview
    }
    CardPreview {
        id: preview
        objectName: "profileCardPreview"
        anchors.fill: parent
        // A QImage, which Qt 6.4's type information does not describe.
        image: root.session.preview // qmllint disable type
        opacity: root.dimmed ? 0.45 : 1
        Accessible.name: root.title
    }
    Spinner {
        anchors.centerIn: parent
        running: root.dimmed
        visible: running
    }
}
