import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The song detail of a song the catalog does not have: the back button and why.
ColumnLayout {
    id: root

    required property LibraryState state
    // {text}
    required property var payload

    DetailBackButton { state: root.state }
    Empty { objectName: "detail-missing"; Layout.fillWidth: true; text: root.payload.text }
}
