import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// An alternate recommendation: its title and line, to choose as the main one or open.
Panel {
    id: alternate

    required property ScoresSession session
    required property var payload

    objectName: "alternate-row"
    Text {
        Layout.fillWidth: true
        text: alternate.payload.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.palette.text
        font.pixelSize: TypeScale.body
        font.weight: Font.DemiBold
    }
    Note {
        text: alternate.payload.line
    }
    RowLayout {
        spacing: 8
        ScoresButton {
            text: ScoresTexts.chooseAsMain
            onClicked: alternate.session.choose(alternate.payload.index)
        }
        ScoresButton {
            text: ScoresTexts.details
            onClicked: alternate.session.open(alternate.payload.record)
        }
    }
}
