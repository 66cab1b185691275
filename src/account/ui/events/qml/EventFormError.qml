import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The error line under a form.
RowLayout {
    id: line

    property string text

    spacing: 6

    SvgIcon {
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        name: "outlined/warning_amber"
        color: line.Theme.palette.error
    }
    Text {
        Layout.fillWidth: true
        text: line.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: line.Theme.palette.error
        font.pixelSize: 12
    }
}
