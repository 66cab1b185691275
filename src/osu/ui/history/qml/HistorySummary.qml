import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.History

// The history's head: how many analyses are kept, the clear button (only with something to
// clear) and what is kept.
Panel {
    id: summary

    property var payload

    signal clear()

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Heading {
            objectName: "osu-history-heading"
            Layout.fillWidth: true
            text: summary.payload.heading
            elide: Text.ElideRight
        }

        PushButton {
            id: clearButton
            objectName: "osu-history-clear"
            variant: "outlined"
            enabled: summary.payload.clearEnabled
            leftPadding: 14
            rightPadding: 16
            text: OsuHistoryTexts.clearHistory
            Accessible.name: text
            onClicked: summary.clear()

            background: Rectangle {
                implicitHeight: 40
                radius: Corner.card
                color: clearButton.down ? Design.withAlpha(summary.Theme.palette.ink, 0.14)
                    : clearButton.hovered ? Design.withAlpha(summary.Theme.palette.ink, 0.08) : "transparent"
                border.width: clearButton.visualFocus ? 2 : 1
                border.color: clearButton.visualFocus ? summary.Theme.palette.ink : summary.Theme.palette.line
            }
            contentItem: Row {
                spacing: 6
                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    name: "outlined/delete"
                    color: summary.Theme.palette.ink
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: clearButton.text
                    textFormat: Text.PlainText
                    color: summary.Theme.palette.ink
                    font: clearButton.font
                }
            }
        }
    }

    Note {
        text: summary.payload.note
    }
}
