import QtQuick
import Scorvane.Design

// Keeps one layer (a room, a list) on screen and brings one page over it: the page comes in with
// the page motion while `open` holds and leaves when it turns false; a back gesture (or Esc,
// Alt+Left, the mouse's back button) while it is up runs `close`, the card of the page following
// the finger. While the page is open or moving, the layer below takes no input, says nothing to
// assistive technology and may take no back (RoomBack.allowed is false below), and a back during
// the closing changes nothing. Hosts nest: an inner one offers its back only while every host
// around it is closed and settled. The page, made from `page` with `interactive` and `close`, is
// not below the layer's RoomBack: a host inside a page sees what the host of that page sees.
Item {
    id: host

    /// Whether the page should be shown.
    property bool open: false
    /// The page: a component whose item gets `interactive` (true while it may react: open and no
    /// back gesture under way) and whose `close()` signal asks to close it.
    property Component page: null
    /// Whether a back gesture may close the page; its own close still works.
    property bool canDismiss: true
    /// The layer under the page.
    default property alias content: layer.data

    /// The layer is barred from back gestures now (the page is open or moving, or a host around
    /// this one bars it).
    readonly property bool blocked: !innerBackAllowed
    readonly property bool interactive: open && !backMotion.active
    readonly property Item pageItem: pageLoader.item as Item

    readonly property bool parentAllowed: RoomBack.allowed
    readonly property bool innerBackAllowed: parentAllowed && !open && transition.currentState === "room"
        && transition.targetState === "room" && !backMotion.active && !leaving
    // The page still fades out after a close.
    readonly property bool leaving: !open && fade.value > 0
    // Drawn over the whole layer and settled: the layer need not be drawn, nor its shortcuts heard.
    readonly property bool covered: open && !backMotion.active && fade.value >= 1 && zoom.value === 1

    signal close()

    RoomBackMotion {
        id: backMotion
        initialKey: host.open ? "events" : "room"
    }
    SeekableTransition {
        id: transition
        reduced: host.Theme.reduced
        Component.onCompleted: snapTo(host.open ? "events" : "room")
    }
    // The gesture's progress as the layers read it: it follows the seek while the finger moves and
    // eases back (linearly, 360 ms) once the gesture has ended.
    MotionValue {
        id: backProgress
        target: backMotion.active ? transition.fraction : 0
        animation: backMotion.active ? Motion.snap() : Motion.tween(360, 0, Motion.Linear)
        reduced: host.Theme.reduced
    }
    MotionValue {
        id: fade
    }
    MotionValue {
        id: zoom
    }

    Component.onCompleted: {
        // Open at first: already there, without an entrance.
        fade.snapTo(host.open ? 1 : 0)
        zoom.snapTo(1)
    }

    onOpenChanged: follow()

    // Brings the page in or sends it away; while a gesture runs the gesture alone moves the layers.
    function follow() {
        if (host.open) {
            host.forceActiveFocus()
            const change = PageTransitions.pageMotion(host.Theme.reduced, true, 1)
            fade.snapTo(0)
            fade.animateTo(1, change.enterFade)
            zoom.snapTo(change.enterScaleFrom)
            zoom.animateTo(1, change.enterScale)
            transition.snapTo("events")
        } else {
            const change = PageTransitions.pageMotion(host.Theme.reduced || backMotion.active, false, 0)
            fade.animateTo(0, change.exitFade)
            zoom.animateTo(change.exitScaleTo, change.exitScale)
            if (!backMotion.active)
                transition.snapTo("room")
        }
    }
    Connections {
        target: backMotion
        function onActiveChanged() {
            if (!backMotion.active)
                transition.snapTo(host.open ? "events" : "room")
        }
    }

    RoomBackPage {
        id: layerPage
        anchors.fill: parent
        motion: backMotion
        key: "room"
        progress: backProgress.value

        Item {
            id: layer
            objectName: "activity-layer"
            anchors.fill: parent
            visible: !host.covered
            RoomBack.allowed: host.innerBackAllowed
            Accessible.ignored: !host.innerBackAllowed
        }
    }

    // Nothing below takes a press, a wheel turn or a hover while the page is up or moving.
    MouseArea {
        objectName: "activity-shield"
        anchors.fill: parent
        visible: !host.innerBackAllowed
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: pageLayer
        objectName: "activity-page"
        anchors.fill: parent
        visible: host.open || fade.value > 0
        opacity: fade.value
        scale: zoom.value
        z: 1

        RoomBackPage {
            anchors.fill: parent
            motion: backMotion
            key: "events"
            progress: backProgress.value

            Loader {
                id: pageLoader
                anchors.fill: parent
                active: pageLayer.visible && host.page !== null
                sourceComponent: host.page
                onLoaded: {
                    item.interactive = Qt.binding(() => host.interactive)
                    item.close.connect(host.close)
                }
            }
        }

        // The page takes nothing while it leaves or follows a gesture.
        MouseArea {
            anchors.fill: parent
            visible: !host.interactive
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    RoomPredictiveBackHandler {
        enabled: host.open && host.parentAllowed && host.canDismiss && host.visible
        current: host.open ? "events" : "room"
        target: "room"
        reduced: host.Theme.reduced
        transition: transition
        motion: backMotion
        onBack: host.close()
    }

    // A back while the page closes or a gesture settles changes nothing.
    BackHandler {
        enabled: host.parentAllowed && !host.innerBackAllowed && !host.open && host.visible
        onBack: {}
    }
}
