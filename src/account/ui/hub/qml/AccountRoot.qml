import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub

// The root of what the user sees: the account area decides between loading, the login screen,
// the guest space, the signed-in account with its data space and the failure panels, and shows the
// rooms over the open player graph. The loading, sign-in and local data choice screens and the game
// rooms are slots; each is given the flow as `flow`.
Item {
    id: root
    objectName: "account-root"

    /// The loading screen; the flow's `text` is its label.
    required property Component loading
    /// The login screen; it calls `flow.skip()` to go on without signing in.
    required property Component login
    /// The question whether a signed-in account takes the data from before accounts; it calls
    /// `flow.chooseLegacy(adopt)` and is disabled while `flow.choosing`.
    required property Component legacy
    /// What the rooms show over the open graph.
    property Component rooms: AccountRooms {}

    readonly property alias flow: controller

    AccountRootController {
        id: controller
    }

    Rectangle {
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    Loader {
        id: content
        objectName: "account-root-content"
        anchors.fill: parent
        sourceComponent: {
            switch (controller.state) {
            case "login":
                return root.login;
            case "legacy":
                return root.legacy;
            case "failure":
                return failure;
            case "guest":
            case "rooms":
                return root.rooms;
            case "loading":
                return root.loading;
            }
            return null;
        }
        onLoaded: {
            if ("flow" in item) {
                item.flow = controller;
            }
        }
    }

    // qmllint disable unqualified
    // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
    Component {
        id: failure
        AccountFailure {
            text: controller.text
            onRetry: controller.retry()
        }
    }
    // qmllint enable unqualified
}
