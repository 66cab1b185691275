import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Djmax.Room
import Scorvane.App

// The root of every window: the account area, held back by a forced update, with the automatic
// service notice above it and the message bar above all, inside the desktop's back sources (Esc,
// Alt+Left, the mouse's back button, a swipe from a side). Until the account hub exists the
// account area shows the DJMAX room over the guest's data.
BackInput {
    id: root
    focus: true

    ForceUpdateGate {
        anchors.fill: parent

        Rectangle {
            objectName: "account-area"
            anchors.fill: parent
            color: root.Theme.palette.bg

            Loader {
                anchors.fill: parent
                active: RoomMount.room !== null
                sourceComponent: Component {
                    DjmaxRoom {
                        controller: RoomMount.room
                    }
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
