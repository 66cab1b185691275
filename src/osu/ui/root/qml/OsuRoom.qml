pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common
import Scorvane.Osu.Room

// The osu! room: the page of its route (the home pages with the glass tab bar), changed with the
// page motion, and back (Esc, Alt+Left, the mouse's back button, the swipe from a side that
// drives the predictive back) through its route stack. The host places it with the room's
// controller and its game selector for the home pages' headers.
Item {
    id: room

    required property OsuRoomController controller
    /// The host's game selector, at the end of the home pages' header.
    property Component switcher: null
    /// The host lets the room take back gestures (nothing of the host covers it).
    property bool backAllowed: true

    readonly property var slots: [first, second]
    property int shown: 0
    readonly property OsuPageSlot shownSlot: slots[shown]

    objectName: "osu-room"

    Rectangle {
        anchors.fill: parent
        color: room.Theme.palette.bg
    }

    RoomBackMotion {
        id: backMotion
        initialKey: room.controller.route
    }
    SeekableTransition {
        id: transition
        reduced: room.Theme.reduced
        Component.onCompleted: snapTo(room.controller.route)
    }
    // The gesture's progress as the pages read it: it follows the seek while the finger moves and
    // eases back (linearly, 360 ms) once the gesture has ended.
    MotionValue {
        id: backProgress
        target: backMotion.active ? transition.fraction : 0
        animation: backMotion.active ? Motion.snap() : Motion.tween(360, 0, Motion.Linear)
        reduced: room.Theme.reduced
    }

    OsuPageSlot {
        id: first
        anchors.fill: parent
        controller: room.controller
        backMotion: backMotion
        backProgress: backProgress.value
        switcher: room.switcher
    }
    OsuPageSlot {
        id: second
        anchors.fill: parent
        controller: room.controller
        backMotion: backMotion
        backProgress: backProgress.value
        switcher: room.switcher
    }

    Component.onCompleted: {
        first.route = controller.route
        first.current = true
        first.settle()
    }

    // A new route comes in over (or, going back, from under) the page it leaves. The page back
    // revealed during a gesture is already there and only takes over.
    function follow() {
        const route = controller.route
        const leaving = shownSlot
        if (leaving.route === route) {
            return
        }
        const coming = slots[1 - shown]
        const revealed = coming.revealed && coming.route === route
        const still = room.Theme.reduced || revealed
        const change = controller.pageChange(leaving.route, route, still, backMotion.active)
        const card = controller.sharedCard
        const morphs = controller.cardMorphs(leaving.route, route, still, backMotion.active)
        coming.revealed = false
        coming.route = route
        coming.current = true
        leaving.current = false
        if (revealed) {
            coming.settle()
            leaving.leave(PageTransitions.pageMotion(true, false, 0))
        } else {
            coming.enter(change)
            leaving.leave(change)
            // The score detail opens out of the tapped card and closes back into it.
            if (morphs && route !== "home")
                coming.morphFrom(card)
            else if (morphs)
                leaving.morphInto(card)
        }
        shown = 1 - shown
        if (!backMotion.active)
            transition.snapTo(route)
    }

    Connections {
        target: room.controller
        function onNavigationChanged() { room.follow() }
        function onClearFocusRequested() {
            const focused = room.Window.activeFocusItem
            if (focused !== null && room.contains(room.mapFromItem(focused, 0, 0)))
                room.forceActiveFocus()
        }
    }

    // While a back gesture runs, the page back leads to waits under the page being left.
    Binding {
        target: room.slots[1 - room.shown]
        property: "route"
        value: room.controller.previousRoute
        when: backMotion.active
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: room.slots[1 - room.shown]
        property: "revealed"
        value: backMotion.active
        restoreMode: Binding.RestoreNone
    }

    RoomPredictiveBackHandler {
        enabled: room.controller.backEnabled && room.visible && room.backAllowed
        current: room.controller.route
        target: room.controller.previousRoute
        reduced: room.Theme.reduced
        transition: transition
        motion: backMotion
        onBack: room.controller.back()
    }

    // The fullscreen preview takes no gesture: back only leaves it.
    BackHandler {
        enabled: room.controller.previewFullscreen && room.visible && room.backAllowed
        onBack: room.controller.back()
    }

    // Ctrl+1 … Ctrl+4 choose a tab by its place on the bar; F5 and Ctrl+R refresh the home page.
    Repeater {
        model: 4
        Item {
            id: key
            required property int index
            Shortcut {
                enabled: room.visible && room.controller.route === "home"
                sequence: "Ctrl+" + (key.index + 1)
                onActivated: room.controller.selectTabAt(key.index + 1)
            }
        }
    }
    Shortcut {
        enabled: room.visible
        sequences: ["F5", "Ctrl+R"]
        onActivated: room.controller.refreshHome()
    }

    Binding {
        target: room.controller
        property: "roomBackAllowed"
        value: room.backAllowed
    }
    // In the foreground while the window shows and is not minimised; never tied to the keyboard
    // focus. The sign-in check on coming back follows the application's own state.
    Binding {
        target: room.controller
        property: "resumed"
        value: AppLifecycle.shown && room.visible && room.Window.visibility !== Window.Minimized
            && room.Window.visibility !== Window.Hidden
    }
    Binding {
        target: room.controller
        property: "applicationActive"
        value: AppLifecycle.state === Qt.ApplicationActive
    }

    // The room's pages stand still once no gesture moves them and the last change has settled.
    Binding {
        target: room.controller
        property: "pagesSettled"
        value: !backMotion.active && !first.moving && !second.moving
    }

    // Nothing below takes a touch while a back gesture or the score card moves the pages.
    TouchShield {
        anchors.fill: parent
        active: backMotion.active || first.morphing || second.morphing
    }
}
