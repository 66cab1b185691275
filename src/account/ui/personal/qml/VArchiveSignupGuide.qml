import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The sign-up card for players without an archive-service account: the title, on request the
// note that accounts are made with the Windows client only, the button that opens the service's
// login page, and the six steps.
Panel {
    id: root

    required property PersonalScreen screen
    property string title: PersonalTexts.signupTitle
    property bool showWindowsNote: true

    objectName: "signup-guide"

    Heading {
        objectName: "signup-guide-title"
        Layout.fillWidth: true
        text: root.title
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Note {
        objectName: "signup-guide-windows-note"
        visible: root.showWindowsNote
        text: PersonalTexts.signupNote
    }

    PushButton {
        id: open
        objectName: "signup-open"
        Layout.fillWidth: true
        Layout.minimumHeight: 48
        variant: "outlined"
        text: PersonalTexts.signupLink
        Accessible.name: text
        onClicked: root.screen.links.open(root.screen.signupUrl)

        // Replaces the style's item, so there is nothing to defer.
        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: openRow.implicitWidth
            implicitHeight: openRow.implicitHeight

            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: open.text
                    textFormat: Text.PlainText
                    font.pixelSize: TypeScale.body
                    font.weight: Font.DemiBold
                    color: root.Theme.palette.ink
                }
                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    name: "filled/open_in_new"
                    color: root.Theme.palette.ink
                }
            }
        }
    }

    Repeater {
        model: PersonalTexts.signupStepList

        StepRow {
            required property string modelData
            required property int index

            number: index + 1
            text: modelData
        }
    }
}
