import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The guide's last step: the celebrating emblem with the welcome, the stored identity and
// appearance, the note that the identity can be set later, and the way into the app.
ColumnLayout {
    id: root

    property string identity
    property string appearance
    property bool enterEnabled: true

    signal enter()

    objectName: "guide-finish"
    spacing: 16

    GuideEnter {
        index: 0
        Layout.fillWidth: true
        Layout.topMargin: 4

        ColumnLayout {
            width: parent.width
            spacing: 6

            GuideEmblem {
                Layout.alignment: Qt.AlignHCenter
                icon: "filled/check"
                tileRadius: 42
                celebrate: true
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: PersonalTexts.welcome
                textFormat: Text.PlainText
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.title
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: PersonalTexts.readyLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.muted
                font.pixelSize: TypeScale.body
            }
        }
    }

    GuideEnter {
        index: 1
        Layout.fillWidth: true

        GuideSummaryCard {
            objectName: "guide-summary"
            width: parent.width
            valueFirst: true
            rows: [
                { icon: "outlined/link", title: PersonalTexts.queryPlayer, text: root.identity },
                { icon: "outlined/palette", title: PersonalTexts.appearance, text: root.appearance }
            ]
        }
    }

    GuideEnter {
        index: 1
        Layout.fillWidth: true

        Note {
            width: parent.width
            leftPadding: 4
            rightPadding: 4
            text: PersonalTexts.finishNote
        }
    }

    GuideEnter {
        index: 2
        Layout.fillWidth: true

        GuideButton {
            objectName: "onboarding-finish"
            width: parent.width
            text: PersonalTexts.enterApp
            enabled: root.enterEnabled
            onClicked: root.enter()
        }
    }
}
