pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// A panel of the About page: its heading, then link rows, titled lines that open nothing, notes
// and dividers in order.
Panel {
    id: root

    // { heading, rows: [{ kind, text, url, detail, email }] }
    required property var panel
    property LinkOpener links: null

    Heading {
        text: root.panel.heading
    }

    Repeater {
        model: root.panel.rows

        Item {
            id: line

            required property var modelData

            Layout.fillWidth: true
            implicitHeight: modelData.kind === "link" ? source.implicitHeight
                : modelData.kind === "text" ? plain.implicitHeight + 12
                : modelData.kind === "note" ? note.implicitHeight : 1

            SourceLink {
                id: source
                objectName: "about-link:" + line.modelData.text
                visible: line.modelData.kind === "link"
                width: parent.width
                title: line.modelData.text
                url: line.modelData.url
                detail: line.modelData.detail
                email: line.modelData.email
                links: root.links
            }

            Column {
                id: plain
                objectName: "about-text:" + line.modelData.text
                visible: line.modelData.kind === "text"
                y: 6
                width: parent.width
                spacing: 3

                Text {
                    width: parent.width
                    text: plain.visible ? line.modelData.text : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.Theme.palette.text
                    font.pixelSize: TypeScale.body
                    font.weight: Font.Medium
                }
                Note {
                    width: parent.width
                    text: plain.visible && line.modelData.detail ? String(line.modelData.detail) : ""
                }
            }

            Note {
                id: note
                visible: line.modelData.kind === "note"
                width: parent.width
                text: visible ? line.modelData.text : ""
            }

            Rectangle {
                visible: line.modelData.kind === "divider"
                width: parent.width
                height: 1
                color: root.Theme.palette.line
            }
        }
    }
}
