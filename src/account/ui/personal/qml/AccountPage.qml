import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Account.SignIn
import Scorvane.Account.Personal

// The account centre ("account" and "profile"): for a signed-in account its panel (the backup
// card, the security page and the sign-out) headed by the local profile editor with the account's
// address, and the usage and privacy notice; the guest gets the sign-in prompt, after which the
// room comes back here.
Flickable {
    id: root

    required property PersonalScreen screen
    required property RoomView view

    objectName: "account-route"
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds

    AccountStateController {
        id: account
    }

    ColumnLayout {
        id: column
        x: root.PageInsets.side
        width: root.width - 2 * x
        spacing: 12

        PageHeadingSlot {
            Layout.fillWidth: true
        }

        Loader {
            objectName: "account-route-panel"
            Layout.fillWidth: true
            active: account.signedIn
            visible: active
            // Not bound components: a Loader on Qt 6.4 cannot create one.
            // qmllint disable unqualified
            sourceComponent: GlobalAccountPanel {
                userId: account.userId
                header: Component {
                    ProfileCard {
                        screen: root.screen
                        note: account.email
                    }
                }
            }
            // qmllint enable unqualified
        }

        AccountPrivacyNotice {
            visible: account.signedIn
        }

        LoginRequired {
            Layout.fillWidth: true
            visible: !account.checking && !account.signedIn
            game: root.screen.lastGame
            page: "account"
        }
    }
}
