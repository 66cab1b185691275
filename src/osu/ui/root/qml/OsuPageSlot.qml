import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Chrome
import Scorvane.Osu.Common
import Scorvane.Osu.Room

// One page of the osu! room on screen: the page of `route` as the room has it (a screen's page or
// the room's own), under the room's page header, with the glass tab bar on the home pages. It comes
// and goes with the page motion, follows the back gesture as a card, and changes its section (the
// home page of another tab) with the section motion. The room shows two: the page on screen and the
// page coming or going.
Item {
    id: slot

    required property OsuRoomController controller
    required property RoomBackMotion backMotion
    /// The route shown; empty for none.
    property string route: ""
    /// The room shows this page now (rather than the page it leaves or the one back reveals).
    property bool current: false
    /// Back leads here, and the page waits under the one being left.
    property bool revealed: false
    /// How far the back gesture has drawn the room toward the page back leads to (0 to 1).
    property real backProgress: 0
    property Component switcher: null

    readonly property bool home: route === "home"
    // Reading the tab makes the key follow it on the home pages.
    readonly property string pageKey: route === "" ? "" : (controller.tab >= 0 ? controller.pageKeyOf(route) : "")
    readonly property Item pageItem: loader.item
    readonly property bool live: route !== "" && (current || revealed || fade.value > 0)

    objectName: "osu-page:" + route
    visible: live
    z: controller.depthOf(route)
    opacity: fade.value
    scale: zoom.value
    transform: Translate { x: slide.value }
    enabled: current && !backMotion.active
    // A page other than the gesture's own says nothing to assistive technology meanwhile.
    Accessible.ignored: !current

    /// Comes in with `change` (a page motion); with none it is there at once.
    function enter(change) {
        fade.snapTo(0)
        fade.animateTo(1, change.enterFade)
        zoom.snapTo(change.enterScaleFrom)
        zoom.animateTo(1, change.enterScale)
        slide.snapTo(0)
    }

    /// Goes away with `change`.
    function leave(change) {
        fade.animateTo(0, change.exitFade)
        zoom.animateTo(change.exitScaleTo, change.exitScale)
    }

    /// Shows at once, as it stands (the page back reveals).
    function settle() {
        fade.snapTo(1)
        zoom.snapTo(1)
        slide.snapTo(0)
    }

    MotionValue { id: fade }
    MotionValue { id: zoom }
    MotionValue { id: slide }

    // The page back reveals stands as it is; when the gesture is abandoned it goes at once.
    onRevealedChanged: {
        if (revealed)
            settle()
        else if (!current)
            fade.snapTo(0)
    }
    onPageKeyChanged: show()
    onLiveChanged: show()

    // The page is made afresh when its key changes (another tab's page on "home"); a page that is
    // not live is let go, and its list keeps its place in its frame.
    function show() {
        if (!live || pageKey === "") {
            loader.source = ""
            return
        }
        const page = controller.page(route)
        content.OsuPage.frame = page.frame
        // A room's pages get its view and their screen's object; the room's own pages their items.
        const properties = { "view": controller.view }
        if (page.items !== null) {
            properties.items = page.items
        } else {
            properties.screen = page.screen
        }
        const sameRoute = loader.shownRoute === route && loader.item !== null
        const forward = loader.shownTab < controller.tab
        loader.setSource(page.url, properties)
        loader.shownRoute = route
        if (sameRoute && home) {
            const change = PageTransitions.roomSectionMotion(slot.Theme.reduced, forward, 14)
            sectionFade.snapTo(0)
            sectionFade.animateTo(1, change.enterFade)
            sectionSlide.snapTo(change.enterSlideFrom)
            sectionSlide.animateTo(0, change.enterSlide)
        }
        loader.shownTab = controller.tab
    }

    MotionValue { id: sectionFade }
    MotionValue { id: sectionSlide }
    Component.onCompleted: {
        zoom.snapTo(1)
        sectionFade.snapTo(1)
    }

    RoomBackPage {
        anchors.fill: parent
        motion: slot.backMotion
        key: slot.route
        progress: slot.backProgress

        Item {
            id: content
            objectName: "osu-section:" + (slot.home ? slot.controller.tab : -1)
            anchors.fill: parent
            PageInsets.maxWidth: 720
            // The tab bar covers the foot of the home pages: 68 dp and its 12 dp margin, less the gap
            // the back-to-top button keeps of its own.
            PageInsets.bottom: slot.home ? 78 : 0
            PageHeading.header: header

            Rectangle {
                anchors.fill: parent
                color: slot.Theme.palette.bg
            }

            RefreshAurora {
                anchors.fill: parent
                active: slot.home && slot.controller.tab === 0 && slot.controller.homeRefreshing
            }

            Loader {
                id: loader
                property string shownRoute
                property int shownTab: -1
                anchors.fill: parent
                opacity: sectionFade.value
                transform: Translate { x: sectionSlide.value }
            }
        }

        GlassNavigation {
            objectName: "osu-tab-bar"
            visible: slot.home
            backdrop: content
            tabs: slot.controller.tabs
            selected: slot.controller.tab
            width: Math.min(slot.width - 24, 420)
            height: 68
            x: (slot.width - width) / 2
            y: slot.height - height - 12
            onSelect: value => slot.controller.selectTab(value)
        }
    }

    // The page list may show its back-to-top button only on the page on screen, never on the
    // preview and never while a back gesture runs.
    Binding {
        target: content.OsuPage.frame
        property: "backToTopAllowed"
        value: slot.current && slot.route !== "preview" && !slot.backMotion.active
        when: content.OsuPage.frame !== null
    }

    Component {
        id: header

        OsuPageHeader {
            title: slot.controller.tab >= 0 ? slot.controller.titleOf(slot.route) : ""
            backShown: !slot.home
            actions: slot.home ? homeActions : null
            onBack: slot.controller.back()
        }
    }

    Component {
        id: homeActions

        OsuHomeActions {
            fortuneShown: slot.controller.tab === 0
            fortuneAvailable: slot.current && slot.controller.homeActive
            backAllowed: slot.controller.roomBackAllowed
            link: slot.controller.fortuneLink
            ruleset: slot.controller.ruleset
            hostActions: slot.switcher
        }
    }
}
