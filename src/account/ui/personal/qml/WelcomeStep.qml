import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The guide's first step: the app's emblem with a greeting, the three main features on a card,
// and the start of the setup.
ColumnLayout {
    id: root

    property bool startEnabled: true

    signal start()

    objectName: "guide-welcome"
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
                icon: "filled/graphic_eq"
                tileRadius: 22
                image: PlatformUi.appIcon
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: PersonalTexts.welcomeTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.title
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: PersonalTexts.welcomeLine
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
            objectName: "guide-features"
            width: parent.width
            rows: [
                { icon: "filled/library_music", title: PersonalTexts.libraryTitle, text: PersonalTexts.libraryText },
                { icon: "filled/leaderboard", title: PersonalTexts.scoresTitle, text: PersonalTexts.scoresText },
                { icon: "filled/trending_up", title: PersonalTexts.planTitle, text: PersonalTexts.planText }
            ]
        }
    }

    GuideEnter {
        index: 2
        Layout.fillWidth: true

        GuideButton {
            objectName: "onboarding-start"
            width: parent.width
            text: PersonalTexts.startSetup
            enabled: root.startEnabled
            onClicked: root.start()
        }
    }
}
