import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.SignIn
import Scorvane.Djmax.Room
import Scorvane.App

// The root of every window: the account area, held back by a forced update, with the automatic
// service notice above it and the message bar above all, inside the desktop's back sources (Esc,
// Alt+Left, the mouse's back button, a swipe from a side). Until the account hub exists the
// account area signs the user in and shows the account panel, and the guest entry opens the
// DJMAX room over the guest's data.
BackInput {
    id: root
    focus: true

    ForceUpdateGate {
        anchors.fill: parent

        AccountArea {
            id: accountArea
            objectName: "account-area"
            anchors.fill: parent
            visible: !room.active
        }

        Loader {
            id: room
            anchors.fill: parent
            active: RoomMount.room !== null && accountArea.guest
            sourceComponent: Component {
                DjmaxRoom {
                    controller: RoomMount.room
                }
            }
        }

        AutomaticServiceNotice {
            audience: "all"
        }
    }

    TransientMessageHost {
        anchors.fill: parent
    }
}
