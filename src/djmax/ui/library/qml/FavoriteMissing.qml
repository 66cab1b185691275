import QtQuick
import Scorvane.Design

// A favourite the catalog no longer has: its stored name and why it cannot open.
Panel {
    id: root

    required property string key
    // {name, note}
    required property var payload

    objectName: "favorite-missing:" + key
    Heading { text: root.payload.name }
    Note { text: root.payload.note }
}
