import QtQuick
import Scorvane.Design
import Scorvane.B100

// The export's failure: its message, with a retry and a smaller image.
Column {
    id: failure

    required property B100ImagePage page
    required property var payload

    objectName: "errorItem"
    spacing: 10

    Text {
        objectName: "errorText"
        width: parent.width
        text: failure.payload
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.palette.text
        font.pixelSize: TypeScale.body
    }
    Row {
        spacing: 8

        B100Button {
            text: B100Texts.retry
            onClicked: failure.page.retry()
        }
        B100Button {
            text: B100Texts.smallerImage
            onClicked: failure.page.smaller()
        }
    }
}
