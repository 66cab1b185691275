import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The song's catalog changes.
Panel {
    id: root

    // [{label, change, found, lineAbove, lineBelow}]
    required property var rows

    objectName: "detail-changes"
    Heading { text: LibraryTexts.dataChanges }
    ChangeTimeline { Layout.fillWidth: true; rows: root.rows }
}
