import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The level view's header: the chart count and the filter control (no sort: levels keep their order).
RowLayout {
    id: root

    required property LibraryState state
    // {count}
    required property var payload

    Note { objectName: "level-count"; text: root.payload.count; Layout.fillWidth: true }
    LibraryControls { state: root.state; showSort: false }
}
