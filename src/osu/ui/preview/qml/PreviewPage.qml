pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Design
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Preview

// The osu! room's beatmap preview page: its sections as the controller lists them, the fullscreen
// stage over the room while it is on, and the page's view, which lies in one clipping container
// at the window's root over the surface of the stage shown (it takes no input: a click goes to
// the surface). The view comes with a file of its own, loaded once a set is on the stage. F11
// goes in and out of full screen; back (Esc) only leaves it.
Item {
    id: page

    property PreviewController screen
    property RoomView view
    /// Whether the page's view is made at all (render tests of the sections leave it out).
    property bool liveStage: true

    readonly property bool ready: screen !== null && screen.ready
    readonly property bool fullscreenOn: ready && screen.fullscreen
    readonly property bool onRoute: view === null || view.route === "preview"

    objectName: "osu-preview-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        delegate: OsuPageRow {
            id: row
            content: row.kind === "input" ? input
                : row.kind === "stage" ? stage
                : row.kind === "difficulty" ? difficulty
                : row.kind === "controls" ? controls
                : row.kind === "fullscreen" ? fullscreenButton
                : skin

            Component {
                id: input
                PreviewInputPanel {
                    objectName: row.key
                    controller: page.screen
                }
            }
            Component {
                id: stage
                PreviewStagePanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                    covered: !page.enabled
                }
            }
            Component {
                id: difficulty
                PreviewDifficultyPanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
            Component {
                id: controls
                PreviewControls {
                    objectName: row.key
                    controller: page.screen
                }
            }
            Component {
                id: fullscreenButton
                PreviewFullscreenButton {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
            Component {
                id: skin
                PreviewSkinPanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
        }
    }

    // Over the whole window (the account bar too), under the page's view and the popups.
    PreviewFullscreenStage {
        id: fullscreenStage
        objectName: "preview-fullscreen-page"
        parent: page.Window.contentItem !== null ? page.Window.contentItem : page
        anchors.fill: parent
        z: 999
        // Outside the room, it wears the room's look.
        Theme.palette: page.Theme.palette
        Theme.reduced: page.Theme.reduced
        Theme.glassFrost: page.Theme.glassFrost
        active: page.fullscreenOn
        controller: page.screen
        covered: !page.enabled
        onLeave: page.screen.leaveFullscreen()
    }

    PreviewRendererHost {
        id: host
        controller: page.ready ? page.screen : null
        live: page.liveStage
        active: page.onRoute && page.visible
        covered: !page.enabled
        foreground: page.view === null || page.view.foreground
    }

    Item {
        id: container
        objectName: "preview-view-container"
        parent: page.Window.contentItem !== null ? page.Window.contentItem : page
        // Over the whole app, under the popups (dialogs, sheets, menus).
        z: 1000
        enabled: false
        clip: true
        visible: host.shown
        x: host.container.x
        y: host.container.y
        width: host.container.width
        height: host.container.height

        Loader {
            id: engineView
            x: host.view.x
            y: host.view.y
            width: host.view.width
            height: host.view.height
        }
    }

    function showPage() {
        if (host.page !== null) {
            engineView.setSource("PreviewEngineView.qml", { "page": host.page })
        } else {
            engineView.source = ""
        }
    }

    Connections {
        target: host
        function onPageChanged() { page.showPage() }
    }
    Component.onCompleted: showPage()

    // The window follows the fullscreen stage and is put back as it was.
    property bool windowWasFullScreen: false
    property int windowedVisibility: Window.Windowed

    onFullscreenOnChanged: {
        const window = page.Window.window
        if (window === null)
            return
        if (fullscreenOn) {
            windowWasFullScreen = window.visibility === Window.FullScreen
            if (!windowWasFullScreen) {
                windowedVisibility = window.visibility === Window.Maximized ? Window.Maximized : Window.Windowed
                window.visibility = Window.FullScreen
            }
        } else if (!windowWasFullScreen && window.visibility === Window.FullScreen) {
            window.visibility = windowedVisibility
        }
    }
    Component.onDestruction: {
        const window = page.Window.window
        if (fullscreenOn && window !== null && !windowWasFullScreen && window.visibility === Window.FullScreen)
            window.visibility = windowedVisibility
    }

    BackHandler {
        enabled: page.fullscreenOn
        onBack: page.screen.leaveFullscreen()
    }

    Shortcut {
        enabled: page.ready && page.onRoute && page.visible
        sequence: "F11"
        onActivated: page.fullscreenOn ? page.screen.leaveFullscreen() : page.screen.enterFullscreen()
    }
}
