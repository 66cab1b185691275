import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The guide's appearance step: the appearance settings as on their own page, each choice stored
// at once, then the next step.
ColumnLayout {
    id: root

    required property PersonalScreen screen
    property bool nextEnabled: true

    signal next()

    objectName: "guide-appearance"
    spacing: 16

    GuideHero {
        icon: "outlined/palette"
        title: PersonalTexts.appearanceTitle
        subtitle: PersonalTexts.appearanceNote
    }

    GuideEnter {
        index: 1
        Layout.fillWidth: true

        AppearanceBody {
            width: parent.width
            screen: root.screen
            embedded: true
        }
    }

    GuideEnter {
        index: 2
        Layout.fillWidth: true

        GuideButton {
            objectName: "onboarding-appearance-next"
            width: parent.width
            text: PersonalTexts.nextStep
            enabled: root.nextEnabled
            onClicked: root.next()
        }
    }
}
