import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Cards

// Share and save, the size or progress line, the platform's message, and a failed render's text
// with retry and a smaller picture. The card page says when export is possible and what the size line reads.
ColumnLayout {
    id: root

    // The page's cards::ProfileCardSession.
    required property var session
    property bool exportEnabled: false
    property string sizeLine

    spacing: 8

    Row {
        spacing: 8

        CardButton {
            objectName: "profileCardShare"
            text: CardsTexts.share
            variant: "filled"
            enabled: root.exportEnabled
            onClicked: root.session.share()
        }
        CardButton {
            objectName: "profileCardSave"
            text: CardsTexts.saveToPictures
            enabled: root.exportEnabled
            onClicked: root.session.save()
        }
    }
    Note {
        objectName: "profileCardSize"
        visible: text.length > 0
        text: root.sizeLine
    }
    Note {
        objectName: "profileCardMessage"
        visible: text.length > 0
        text: root.session.actions.message
    }
    ProgressLine {
        Layout.fillWidth: true
        indeterminate: true
        visible: root.session.actions.work.busy
    }
    Text {
        objectName: "profileCardError"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.session.work.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.palette.text
        font.pixelSize: TypeScale.body
    }
    Row {
        spacing: 8
        visible: root.session.work.errorText.length > 0

        CardButton {
            text: CardsTexts.retry
            enabled: !root.session.work.busy
            onClicked: root.session.raiseRetry()
        }
        CardButton {
            text: CardsTexts.smallerImage
            visible: !root.session.smaller
            enabled: !root.session.work.busy
            onClicked: root.session.useSmaller()
        }
    }
}
