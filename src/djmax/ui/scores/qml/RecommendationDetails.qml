import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Scores

// The main pick's figures, its reasons behind a toggle that stays open across picks, and the two
// actions, disabled while one of them runs.
Panel {
    id: root

    required property ScoresSession session
    required property var payload
    property bool reasonsOpen: false

    objectName: "recommendation-details"

    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: root.payload.rates
            textFormat: Text.PlainText
            color: Theme.palette.text
            font.pixelSize: TypeScale.body
            font.bold: true
        }
        Text {
            text: root.payload.gain
            textFormat: Text.PlainText
            color: Theme.palette.ink
            font.pixelSize: TypeScale.body
            font.bold: true
        }
    }
    Text {
        text: root.payload.safety
        textFormat: Text.PlainText
        color: Theme.palette.ink
        font.pixelSize: TypeScale.caption
    }
    Note {
        text: ScoresTexts.recommendationBasis
    }
    ScoresButton {
        objectName: "recommendation-reasons-toggle"
        text: root.reasonsOpen ? ScoresTexts.hideReasons : ScoresTexts.showReasons
        onClicked: root.reasonsOpen = !root.reasonsOpen
    }
    Note {
        objectName: "recommendation-reasons"
        visible: root.reasonsOpen
        opacity: visible ? 1 : 0
        text: root.payload.reasons
        Behavior on opacity {
            enabled: !root.Theme.reduced
            NumberAnimation {
                duration: 200
            }
        }
    }
    RowLayout {
        spacing: 8
        ScoresButton {
            objectName: "recommendation-next"
            variant: "outlined"
            text: ScoresTexts.another
            enabled: !root.payload.busy
            onClicked: root.session.next()
        }
        ScoresButton {
            objectName: "recommendation-skip"
            variant: "outlined"
            text: ScoresTexts.skip
            enabled: !root.payload.busy
            onClicked: root.session.skip()
        }
    }
}
