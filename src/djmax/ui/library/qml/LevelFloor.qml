import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A floor of the chosen level: its name and how many charts it holds.
RowLayout {
    id: root

    // {heading, count}
    required property var payload

    Heading { text: root.payload.heading; Layout.fillWidth: true; elide: Text.ElideRight }
    Note { text: root.payload.count; Layout.fillWidth: false }
}
