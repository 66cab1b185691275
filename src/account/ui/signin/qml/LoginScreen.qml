pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.SignIn

// The sign-in screen: one scene (LoginScene) per mode and step, switched with a slide: the new
// scene fades in from the side the scene rank points to while the old one fades out towards the
// other, disabled, and goes once it has left. It never navigates; the host replaces it once the
// account service reports a signed-in user. `guest` runs the host's guest entry.
Rectangle {
    id: root

    readonly property LoginScreenController controller: screen
    // Each scene's scroll position, kept for the screen's lifetime.
    property var positions: ({})
    // The scene on display, and the one leaving it.
    property LoginScene shown: null
    property LoginScene leaving: null

    signal guest()

    color: Theme.palette.bg

    LoginScreenController {
        id: screen
        onSceneKeyChanged: root.switchScene()
    }

    Component.onCompleted: shown = makeScene()

    BackHandler {
        enabled: screen.mode !== "login" && !screen.busy && !screen.humanCheckShown
        onBack: screen.back()
    }

    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: sceneOf
        LoginScene {
            width: stage.width
            height: stage.height
            controller: screen
            onGuest: root.guest()
        }
    }

    // The scene of the screen's mode and step now, at the place it was left.
    function makeScene() {
        const key = screen.sceneKey
        return sceneOf.createObject(stage, {
            sceneKey: key, sceneRank: screen.sceneRank, sceneMode: screen.mode, sceneSetting: screen.setting,
            title: screen.title, subtitle: screen.subtitle, contentY: positions[key] !== undefined ? positions[key] : 0
        })
    }

    // The scene changed: the old one leaves, forward when the new rank is not below the old one's.
    // Offsets are whole pixels; with reduced motion the scenes change at once.
    function switchScene() {
        if (shown === null || screen.sceneKey === shown.sceneKey)
            return
        enter.stop()
        leave.stop()
        dropLeaving()
        positions[shown.sceneKey] = shown.contentY
        const forward = screen.sceneRank >= shown.sceneRank
        leaving = shown
        leaving.current = false
        shown = makeScene()
        // The current scene comes first among the stage's children, for the keyboard's tab order and
        // for whoever looks items up; the leaving one is drawn over it as it fades.
        leaving.parent = null
        leaving.parent = stage
        if (root.Theme.reduced) {
            dropLeaving()
            return
        }
        slideIn.target = shown
        fadeIn.target = shown
        slideOut.target = leaving
        fadeOut.target = leaving
        slideIn.from = Math.trunc(root.width / 12) * (forward ? 1 : -1)
        slideOut.to = Math.trunc(root.width / 20) * (forward ? -1 : 1)
        enter.start()
        leave.start()
    }

    function dropLeaving() {
        if (leaving !== null) {
            leaving.destroy()
            leaving = null
        }
    }

    ParallelAnimation {
        id: enter
        objectName: "login-scene-enter"
        NumberAnimation {
            id: slideIn
            property: "x"
            to: 0
            duration: 240
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
        NumberAnimation {
            id: fadeIn
            property: "opacity"
            from: 0
            to: 1
            duration: 240
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
    }

    ParallelAnimation {
        id: leave
        objectName: "login-scene-leave"
        NumberAnimation {
            id: slideOut
            property: "x"
            from: 0
            duration: 240
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
        NumberAnimation {
            id: fadeOut
            property: "opacity"
            from: 1
            to: 0
            duration: 160
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
        }
        onFinished: root.dropLeaving()
    }

    // Loaded by address only when a check starts: the web engine's module comes in with it.
    Loader {
        id: humanCheck
        active: screen.humanCheckShown && screen.humanBrowser !== null
        onActiveChanged: {
            if (active)
                setSource("HumanCheckDialog.qml", { browser: screen.humanBrowser })
        }

        Connections {
            target: humanCheck.item
            ignoreUnknownSignals: true
            function onDismiss() { screen.dismissHumanCheck() }
        }
    }
}
