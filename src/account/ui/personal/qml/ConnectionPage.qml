import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.Personal

// The query identity page: the status of the queried player, the editor of a working
// copy that saving stores and refreshes, the way out of demo mode, and the sign-up card.
Flickable {
    id: root

    required property PersonalScreen screen
    required property RoomView view
    readonly property ConnectionController controller: connection

    objectName: "connection-page"
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds

    ConnectionController {
        id: connection
        screen: root.screen
    }

    ColumnLayout {
        id: column
        x: root.PageInsets.side
        width: root.width - 2 * x
        spacing: 12

        PageHeadingSlot {
            Layout.fillWidth: true
        }

        IdentityStatus {
            nickname: connection.storedNickname
            method: connection.storedMethod
            demoNote: connection.demo ? PersonalTexts.demoMode : ""
        }

        Panel {
            objectName: "identity-panel"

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

        GuideButton {
            objectName: "connection-save"
            text: PersonalTexts.saveAndRefresh
            enabled: connection.canSave
            busy: (connection.saveWork?.busy ?? false) || (connection.exitWork?.busy ?? false)
            onClicked: connection.save()
        }

        PushButton {
            objectName: "connection-exit-demo"
            Layout.fillWidth: true
            visible: connection.demo
            text: PersonalTexts.leaveDemo
            enabled: !(connection.saveWork?.busy ?? false) && !(connection.exitWork?.busy ?? false)
            onClicked: connection.exitDemo()
        }

        Note {
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            text: PersonalTexts.profileIndependent
        }

        VArchiveSignupGuide {
            screen: root.screen
        }
    }
}
