import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The accent colour `hex` as one display mode draws it: its page colour, a button in the accent
// (the ink on the light mode) and a text in the ink colour.
Rectangle {
    id: root

    property bool dark: true
    property string hex
    readonly property var palette: Design.paletteFor(dark, "custom", hex)

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: palette.bg
    border.width: 1
    border.color: palette.line

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            text: root.dark ? PersonalTexts.darkPreview : PersonalTexts.lightPreview
            textFormat: Text.PlainText
            color: root.palette.text
            font.pixelSize: TypeScale.body
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: button.implicitHeight + 20
            radius: 8
            color: root.dark ? root.palette.accent : root.palette.ink

            Text {
                id: button
                anchors.fill: parent
                anchors.margins: 10
                text: PersonalTexts.themeButton
                textFormat: Text.PlainText
                color: root.dark ? "#10233F" : "white"
                font.pixelSize: TypeScale.body
                elide: Text.ElideRight
            }
        }

        Text {
            text: PersonalTexts.accentText
            textFormat: Text.PlainText
            color: root.palette.ink
            font.pixelSize: TypeScale.body
        }
    }
}
