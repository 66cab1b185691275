import QtQuick
import Scorvane.Design
import Scorvane.Library

// What the library shows while its contents are not ready: a spinner in the ink colour, centred
// in most of the list's height.
Item {
    id: root

    property real listHeight: 400

    objectName: "library-loading"
    height: Math.max(120, listHeight * 0.72)
    Accessible.name: LibraryTexts.loadingLibrary

    Spinner {
        anchors.centerIn: parent
        width: 36
        height: 36
        running: true
    }
}
