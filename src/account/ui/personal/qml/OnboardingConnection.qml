import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The guide's connection step: the stored identity when there is one, the identity fields,
// the next step (a spinner while it saves), the way to look around first and the archive service's sign-up guide.
ColumnLayout {
    id: root

    required property PersonalScreen screen
    readonly property OnboardingConnectionController controller: connection

    signal advance()

    objectName: "guide-connection"
    spacing: 16

    OnboardingConnectionController {
        id: connection
        screen: root.screen
        onAdvance: root.advance()
    }

    GuideHero {
        icon: "outlined/link"
        title: PersonalTexts.bindArchive
        subtitle: PersonalTexts.bindArchiveNote
    }

    GuideEnter {
        index: 1
        visible: connection.statusShown
        Layout.fillWidth: true

        IdentityStatus {
            width: parent.width
            nickname: connection.storedNickname
            method: connection.storedMethod
        }
    }

    GuideEnter {
        index: 1
        Layout.fillWidth: true

        Panel {
            objectName: "guide-identity-panel"
            width: parent.width

            QueryIdentityFields {
                method: connection.method
                nickname: connection.nickname
                token: connection.token
                onMethodEdited: value => connection.method = value
                onNicknameEdited: value => connection.nickname = value
                onTokenEdited: value => connection.token = value
            }

            FormError {
                Layout.fillWidth: true
                visible: connection.error.length > 0
                message: connection.error
            }
        }
    }

    GuideEnter {
        index: 2
        Layout.fillWidth: true

        ColumnLayout {
            width: parent.width
            spacing: 4

            GuideButton {
                objectName: "onboarding-next"
                text: PersonalTexts.nextStep
                enabled: !(connection.work?.busy ?? false)
                busy: connection.work?.busy ?? false
                onClicked: connection.next()
            }
            PushButton {
                objectName: "onboarding-skip"
                Layout.fillWidth: true
                Layout.minimumHeight: 48
                text: PersonalTexts.justLook
                enabled: !(connection.work?.busy ?? false)
                onClicked: connection.skip()
            }
            Note {
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                text: PersonalTexts.connectionStepNote
            }
        }
    }

    GuideEnter {
        index: 3
        Layout.fillWidth: true

        VArchiveSignupGuide {
            width: parent.width
            screen: root.screen
        }
    }
}
