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
    readonly property Item pageItem: loader.item as Item
    readonly property bool live: route !== "" && (current || revealed || fade.value > 0)
    /// The page comes, goes or morphs now.
    readonly property bool moving: fade.running || zoom.running || morph.running
    /// Where, in the window, the score card stood that the page's bounds morph from or back into.
    property rect cardBounds
    readonly property bool morphing: morph.running
    // The page's bounds while it morphs: from the card's (0) to the whole page (1).
    readonly property rect bounds: {
        if (!morphing)
            return Qt.rect(0, 0, width, height)
        const card = mapFromItem(null, cardBounds.x, cardBounds.y, cardBounds.width, cardBounds.height)
        const p = morph.value
        return Qt.rect(card.x * (1 - p), card.y * (1 - p), card.width + (width - card.width) * p,
            card.height + (height - card.height) * p)
    }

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

    /// Its bounds open out of the card at `card` (window coordinates), or close back into it.
    function morphFrom(card) {
        cardBounds = card
        morph.snapTo(0)
        morph.animateTo(1, Motion.tween(slot.controller.cardMorphMillis))
    }
    function morphInto(card) {
        cardBounds = card
        morph.snapTo(1)
        morph.animateTo(0, Motion.tween(slot.controller.cardMorphMillis))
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
    MotionValue { id: morph }

    // The page back reveals stands as it is; when the gesture is abandoned it goes at once.
    onRevealedChanged: {
        if (revealed)
            settle()
        else if (!current)
            fade.snapTo(0)
    }
    onPageKeyChanged: show()
    onLiveChanged: show()

    // The scores tab shows another ruleset: its list stands at that ruleset's own place.
    Connections {
        target: slot.controller
        function onListChanged() {
            if (slot.live && slot.pageKey !== "")
                content.OsuPage.frame = slot.controller.frameOf(slot.route)
        }
    }

    // The page is made afresh when its key changes (another tab's page on "home"); a page that is
    // not live is let go, and its list keeps its place in its frame.
    function show() {
        if (!live || pageKey === "") {
            loader.source = ""
            return
        }
        const page = controller.page(route)
        // A map's keys are known only when it runs.
        content.OsuPage.frame = page.frame // qmllint disable type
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
        morph.snapTo(1)
        sectionFade.snapTo(1)
    }

    // While the score card morphs, the page moves with its bounds, cut to their rounded corners;
    // its layout keeps the page's own size meanwhile.
    RoundedClip {
        id: cardClip
        objectName: slot.morphing ? "osu-score-surface-matched" : "osu-page-bounds"
        x: slot.bounds.x
        y: slot.bounds.y
        width: slot.bounds.width
        height: slot.bounds.height
        clip: slot.morphing
        radius: slot.morphing ? 16 : 0

        RoomBackPage {
            objectName: "osu-page-body"
            width: slot.width
            height: slot.height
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

                // The home tab while the host refreshes the homes, the scores tab while its list does.
                RefreshAurora {
                    objectName: "osu-refresh-aurora"
                    anchors.fill: parent
                    active: slot.home && ((slot.controller.tab === 0 && slot.controller.homeRefresh !== null
                            && slot.controller.homeRefresh.busy)
                        || (slot.controller.tab === 1 && slot.controller.scoresRefreshing))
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
    }

    // The page list may show its back-to-top button only on the page on screen, never on the
    // preview and never while a back gesture runs.
    Binding {
        target: content.OsuPage.frame
        property: "backToTopAllowed"
        value: slot.current && slot.route !== "preview" && !slot.backMotion.active
        when: content.OsuPage.frame !== null
    }

    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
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
    // qmllint enable unqualified
}
