pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// What to do when signing up goes wrong: each trouble with its explanation, then the way to the
// archive client's manual.
Panel {
    id: root

    // [{ title, explanation }]
    required property var troubles
    required property PersonalScreen screen

    Heading {
        text: PersonalTexts.troubles
    }
    Repeater {
        model: root.troubles

        ColumnLayout {
            id: pair

            required property var modelData

            Layout.fillWidth: true
            spacing: 3

            Text {
                Layout.fillWidth: true
                text: pair.modelData.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: TypeScale.body
                font.weight: Font.Medium
                color: root.Theme.palette.text
            }
            Note {
                text: pair.modelData.explanation
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Design.withAlpha(root.Theme.palette.line, 0.6)
    }
    Item {
        objectName: "help-client-guide"
        Layout.fillWidth: true
        implicitHeight: Math.max(48, manualRow.implicitHeight + 8)
        Accessible.role: Accessible.Button
        Accessible.name: PersonalTexts.clientManual
        Accessible.onPressAction: root.screen.links.open(root.screen.manualUrl)

        RowLayout {
            id: manualRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    Layout.fillWidth: true
                    text: PersonalTexts.clientManual
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: TypeScale.body
                    font.weight: Font.Medium
                    color: root.Theme.palette.ink
                }
                Note {
                    objectName: "help-client-guide-address"
                    text: PersonalTexts.manualAddress(root.screen.manualCaption)
                }
            }
            SvgIcon {
                width: 18
                height: 18
                name: "filled/open_in_new"
                color: root.Theme.palette.ink
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.screen.links.open(root.screen.manualUrl)
        }
    }
}
