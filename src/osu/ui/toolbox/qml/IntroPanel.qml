pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The empty tool's panel: what the tool does in three steps, the example bid and the credit.
Panel {
    id: panel

    property var controller
    property var payload

    Heading {
        Layout.fillWidth: true
        text: panel.payload.title
    }

    Repeater {
        model: panel.payload.steps

        RowLayout {
            id: step
            required property string modelData
            required property int index
            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                radius: 10
                color: Design.withAlpha(panel.Theme.palette.accent, panel.Theme.palette.dark ? 0.14 : 0.22)
                Text {
                    anchors.centerIn: parent
                    text: String(step.index + 1)
                    textFormat: Text.PlainText
                    color: panel.Theme.palette.ink
                    font.pixelSize: TypeScale.label
                    font.weight: Font.Bold
                }
            }
            Text {
                Layout.fillWidth: true
                text: step.modelData
                textFormat: Text.PlainText
                color: panel.Theme.palette.text
                font.pixelSize: TypeScale.body
                wrapMode: Text.Wrap
            }
        }
    }

    PushButton {
        objectName: "osu-sample"
        Layout.preferredHeight: 48
        text: panel.payload.sample
        onClicked: panel.controller.runExample()
    }

    Note {
        Layout.fillWidth: true
        text: panel.payload.credit
    }
}
