import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// A failure panel: the warning in the error colour and the reload button.
Panel {
    id: block

    property string text

    signal retry()

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SvgIcon {
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            name: "outlined/warning_amber"
            color: block.Theme.palette.error
        }
        Text {
            objectName: "event-error-text"
            Layout.fillWidth: true
            text: block.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: block.Theme.palette.error
            font.pixelSize: 14
        }
    }
    PushButton {
        objectName: "event-error-retry"
        text: EventsPageTexts.reload
        onClicked: block.retry()
    }
}
