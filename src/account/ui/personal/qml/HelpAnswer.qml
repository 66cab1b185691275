pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A help topic's answer: the question over its paragraphs.
Panel {
    id: root

    // { id, question, paragraphs }
    required property var topic

    Heading {
        objectName: "help-question"
        Layout.fillWidth: true
        text: root.topic.question
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Repeater {
        model: root.topic.paragraphs

        Text {
            required property string modelData

            objectName: "help-paragraph"
            Layout.fillWidth: true
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: TypeScale.body
            lineHeightMode: Text.FixedHeight
            lineHeight: 21
            color: root.Theme.palette.text
        }
    }
}
