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

    Component {
        id: options
        B100Options {
            page: row.page
        }
    }
    Component {
        id: progress
        Column {
            objectName: "progressItem"
            height: row.listHeight * 0.55
            spacing: 16
            topPadding: (height - busy.height - 16 - status.height) / 2

            Spinner {
                id: busy
                anchors.horizontalCenter: parent.horizontalCenter
                running: true
            }
            Text {
                id: status
                objectName: "progressText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: row.payload
                textFormat: Text.PlainText
                color: Theme.palette.text
                font.pixelSize: TypeScale.body
            }
        }
    }
    Component {
        id: failure
        Column {
            objectName: "errorItem"
            spacing: 10

            Text {
                objectName: "errorText"
                width: parent.width
                text: row.payload
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.palette.text
                font.pixelSize: TypeScale.body
            }
            Row {
                spacing: 8

                B100Button {
                    text: B100Texts.retry
                    onClicked: row.page.retry()
                }
                B100Button {
                    text: B100Texts.smallerImage
                    onClicked: row.page.smaller()
                }
            }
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
}
