import QtQuick
import Scorvane.Design
import Scorvane.Account
import Scorvane.Account.Hub

// The root of what the user sees: the account area decides between loading, the login screen,
// the guest space, the signed-in account with its data space and the failure panels, and shows the
// rooms over the open player graph. The loading and sign-in screens and the game rooms are slots.
Item {
    id: root
    objectName: "account-root"

    /// The loading screen; given the flow as `flow`, whose `text` is its label.
    property Component loading: AccountLoading {
        property var flow
        label: flow ? flow.text : ""
    }
    /// The login screen; it calls `flow.skip()` to go on without signing in.
    property Component login: HubLogin {}
    /// What the rooms show over the open graph; given the flow as `flow`.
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
                return legacyChoice;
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

    Component {
        id: failure
        AccountFailure {
            text: controller.text
            onRetry: controller.retry()
        }
    }

    Component {
        id: legacyChoice
        LegacyChoice {
            enabled: !controller.choosing
            email: controller.email
            onChosen: legacy => controller.chooseLegacy(legacy)
        }
    }
}
