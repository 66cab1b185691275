import QtQuick
import Scorvane.Design
import Scorvane.B100

// One item of the B100 page's list, drawn by its kind.
Item {
    id: row

    required property B100ImagePage page
    required property real listHeight
    required property string kind
    required property var payload

    height: content.height + (kind === "region" ? 0 : 12)

    Loader {
        id: content
        width: parent.width
        sourceComponent: row.kind === "options" ? options
            : row.kind === "progress" ? progress
            : row.kind === "error" ? failure
            : row.kind === "size" ? sizeLine
            : row.kind === "zoom" ? zoomBar
            : region
    }

    // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
    // qmllint disable unqualified
    Component {
        id: options
        B100Options {
            page: row.page
        }
    }
    Component {
        id: progress
        B100Progress {
            listHeight: row.listHeight
            payload: row.payload
        }
    }
    Component {
        id: failure
        B100Failure {
            page: row.page
            payload: row.payload
        }
    }
    Component {
        id: sizeLine
        Note {
            objectName: "sizeLine"
            text: row.payload
        }
    }
    Component {
        id: zoomBar
        B100ZoomBar {
            page: row.page
        }
    }
    Component {
        id: region
        B100Region {
            page: row.page
            payload: row.payload
        }
    }
    // qmllint enable unqualified
}
