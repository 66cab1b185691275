import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The chart's facts: its level in stars, BPM, notes and duration, and where they come from.
Panel {
    id: root

    // {heading, pattern, level, floorName, bpm, notes, duration, source}
    required property var payload

    Note { objectName: "detail-facts-heading"; text: root.payload.heading }
    Stars { code: root.payload.pattern; level: root.payload.level; floor: root.payload.floorName === undefined ? null : root.payload.floorName }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        StatTile { objectName: "fact:bpm"; Layout.fillWidth: true; Layout.preferredWidth: 1; label: "BPM"; value: root.payload.bpm }
        StatTile { objectName: "fact:notes"; Layout.fillWidth: true; Layout.preferredWidth: 1; label: LibraryTexts.notes; value: root.payload.notes }
        StatTile { objectName: "fact:duration"; Layout.fillWidth: true; Layout.preferredWidth: 1; label: LibraryTexts.duration; value: root.payload.duration }
    }
    Note { visible: text.length > 0; text: root.payload.source }
}
