import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.B100

// The "b100-image" page: options, progress or failure, the size line, zoom and the preview regions
// of the export the room hands in. The page keeps nothing; its controller reads and drives the export.
ListView {
    id: root

    required property B100Export exporter
    readonly property B100ImagePage page: B100ImagePage {
        exporter: root.exporter
    }

    model: page.items
    reuseItems: false

    // The strips of the preview join without gaps; the other items stand 12 apart.
    delegate: Item {
        id: row

        required property string kind
        required property var payload

        width: ListView.view.width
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
                page: root.page
            }
        }
        Component {
            id: progress
            Column {
                objectName: "progressItem"
                height: root.height * 0.55
                spacing: 16
                topPadding: (height - busy.height - 16 - status.height) / 2

                BusyIndicator {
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
                        text: "重试"
                        onClicked: root.page.retry()
                    }
                    B100Button {
                        text: "较小图片"
                        onClicked: root.page.smaller()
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
                page: root.page
            }
        }
        Component {
            id: region
            B100Region {
                page: root.page
                payload: row.payload
            }
        }
    }
}
