import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.SignIn

// The root of every window: the account area, held back by a forced update, with the automatic
// service notice above it and the message bar above all, inside the desktop's back sources (Esc,
// Alt+Left, the mouse's back button, a swipe from a side). Until the account hub exists the
// account area is an empty page in the theme's background.
BackInput {
    id: root
    focus: true

    ForceUpdateGate {
        anchors.fill: parent

        AccountArea {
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
