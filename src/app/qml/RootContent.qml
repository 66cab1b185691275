import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub

// The root of every window: the account area, held back by a forced update, with the automatic
// service notice above it and the message bar above all, inside the desktop's back sources (Esc,
// Alt+Left, the mouse's back button, a swipe from a side). The account area is the account root.
BackInput {
    id: root
    focus: true

    ForceUpdateGate {
        anchors.fill: parent

        AccountRoot {
            objectName: "account-area"
            anchors.fill: parent
        }

        AutomaticServiceNotice {
            audience: "all"
        }
    }

    TransientMessageHost {
        anchors.fill: parent
    }
}
