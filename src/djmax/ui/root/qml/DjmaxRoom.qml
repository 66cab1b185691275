import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Room

// The DJMAX room: the page of the current route or tab above the tab bar, with back (Esc,
// Alt+Left, the mouse's back button, a swipe from a side) leading through the room's routes.
// The host places it with the room controller of the player's graph.
Item {
    id: root

    required property DjmaxRoomController controller

    objectName: "djmax-room"

    // The player's appearance, eased from one palette to the next (at once with reduced motion).
    Theme.palette: palette.value
    Theme.reduced: PlatformUi.reduceMotion
    Theme.glassFrost: controller.glassFrost
    Theme.titleLanguage: controller.titleLanguage

    AnimatedPalette {
        id: palette
        target: root.controller.palette
        reduced: PlatformUi.reduceMotion
    }

    Rectangle {
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    RoomPageHost {
        id: host
        objectName: "room-page-host"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        controller: root.controller
    }

    RoomTabBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        controller: root.controller
    }

    RefreshMessage {
        objectName: "refresh-banner"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 560)
        visible: root.controller.bannerVisible
        message: root.controller.bannerMessage
        failed: root.controller.bannerProblem
        onAction: root.controller.retryRefresh()
        onDismiss: root.controller.hideBanner()
    }

    BackHandler {
        enabled: root.controller.canGoBack && root.visible
        onBack: root.controller.back()
    }

    Binding {
        target: root.controller
        property: "systemDark"
        value: PlatformUi.systemDark
    }

    // In the foreground while the window shows and is not minimised; never tied to the keyboard focus.
    Binding {
        target: root.controller
        property: "resumed"
        value: AppLifecycle.shown && root.visible && root.Window.visibility !== Window.Minimized
            && root.Window.visibility !== Window.Hidden
    }

    RoomLoading {
        anchors.fill: parent
        visible: root.controller.loading
    }

    RoomPromptLayer {
        anchors.fill: parent
        prompts: root.controller.prompts
    }
}
