import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The heading of the selection board with its chart count.
RowLayout {
    id: header

    required property var payload

    Heading {
        Layout.fillWidth: true
        text: header.payload.heading
    }
    Note {
        Layout.fillWidth: false
        text: header.payload.count
    }
}
