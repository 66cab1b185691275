import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// One event of the catalogue as a choice: its title, phase badge and submission deadline.
EventSelectBox {
    id: box

    property var payload

    signal chosen()

    objectName: "event-card"
    selected: payload.chosen
    enabled: payload.enabled
    description: payload.title
    onClicked: if (payload.enabled) chosen()

    ColumnLayout {
        x: 14
        width: parent.width - 28
        spacing: 6

        Item { Layout.preferredHeight: 6 }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: box.payload.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: box.Theme.palette.text
                font.weight: Font.DemiBold
                font.pixelSize: 14
            }
            EventBadge {
                text: box.payload.badge
                tone: box.payload.tone
            }
        }
        Note {
            text: box.payload.deadline
        }
        Item { Layout.preferredHeight: 6 }
    }
}
