import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The DJMAX room's main pane: the tab's page alone on a narrow window with the glass tab bar at
// its foot, or beside the detail area on a wide one; a rail at the end edge on a low, wide
// window; the refresh banner on top and the update prompt over everything. The tab's page is one
// instance throughout, so resizing across the two-pane width or opening a route keeps its scroll
// place. The room owns the navigation and the page table: this frame shows `tabPage` and
// `routePage` (each { url, properties }, see PageHost) and reports what the user asks for.
Item {
    id: root

    property string route: "home"
    property int tab: 3
    property var tabPage: ({})
    property var routePage: ({})
    property bool bannerShown: false
    property string bannerMessage
    property bool bannerFailed: false
    /// How the song detail was opened: "none", "card" or "jacket".
    property string detailTransition: "none"
    property bool backGestureActive: false
    property var updatePrompt: null
    /// The search the dock edits while the tab's page offers one: an object with a `query`.
    property QtObject searchState: null
    property var recentSearches: []
    /// What the page headers read: the scores tab's sub-page, whether the library's place is
    /// saved (its page then offers back), and the title of the help topic on "help-detail".
    property string scoreTab: "b100"
    property bool libraryPlaceSaved: false
    property string helpTopicTitle
    /// The host's game selector for the home pages' header; none where the host gives none.
    property Component switcher: null
    /// What the home tab's header gives the daily fortune's entry.
    property var fortuneLink: null
    property bool fortuneAvailable: false
    property Component fortuneKeyArt: null
    readonly property alias layout: chromeLayout
    readonly property Item tabPageItem: tabPane.item
    readonly property Item routePageItem: routePane.item
    readonly property bool tabPaneShown: chromeLayout.twoPane || route === "home"
    readonly property bool bottomBarShown: chromeLayout.nav === "BOTTOM" && tabPaneShown
    // What the tab's page keeps its last row clear of: the bottom bar with its margins and the
    // search dock above it. The page itself runs on under them, so it scrolls under the glass.
    readonly property real barClearance: (root.bottomBarShown ? 68 + 2 * 12 : 0)
        + (searchDock.visible ? searchDock.height + (root.bottomBarShown ? 0 : 12) : 0)

    signal selectTab(int value)
    /// A tab key chose the tab at bar position `position`, which is to be shown.
    signal showTabAt(int position)
    signal back()
    signal retryRefresh()
    signal closeBanner()
    signal refreshHome()
    signal submitSearch(string query)
    signal clearRecentSearches()

    ChromeLayout {
        id: chromeLayout
        windowWidth: root.width
        windowHeight: root.height
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    PageHost {
        id: tabPane
        objectName: "tabPane"
        page: root.tabPage
        x: chromeLayout.nav === "STRIP" && !chromeLayout.stripRight ? chromeLayout.railWidth : 0
        width: chromeLayout.twoPane ? chromeLayout.listPaneWidth : root.width - chromeLayout.railWidth
        height: root.height
        visible: root.tabPaneShown
        PageInsets.bottom: root.barClearance
        PageInsets.maxWidth: chromeLayout.contentMaxWidth
        PageHeading.header: tabHeader
    }

    PageHeaderController {
        id: headerRules
        route: root.route
    }

    // Each pane offers its page a header row of its own: the tab's page is always "home". Not bound
    // to this file: the page's header slot is a Loader, and on Qt 6.4 it cannot create a bound component.
    // qmllint disable unqualified
    Component {
        id: tabHeader
        PageHeader {
            route: "home"
            section: root.tab
            scoreTab: root.scoreTab
            libraryPlaceSaved: root.libraryPlaceSaved
            actions: root.switcher
            fortuneLink: root.fortuneLink
            fortuneAvailable: root.fortuneAvailable
            fortuneKeyArt: root.fortuneKeyArt
            onBack: root.back()
        }
    }
    Component {
        id: routeHeader
        PageHeader {
            route: root.route
            scoreTab: root.scoreTab
            helpTopicTitle: root.helpTopicTitle
            onBack: root.back()
        }
    }
    // qmllint enable unqualified

    Rectangle {
        objectName: "paneDivider"
        visible: chromeLayout.twoPane
        x: chromeLayout.listPaneWidth
        width: 1
        height: root.height
        color: root.Theme.palette.line
    }

    Item {
        id: detail
        objectName: "detailArea"
        x: chromeLayout.twoPane ? chromeLayout.listPaneWidth + 1 : 0
        width: root.width - x - chromeLayout.railWidth
        height: root.height
        visible: chromeLayout.twoPane || root.route !== "home"
        clip: true

        PanePlaceholder {
            anchors.fill: parent
            visible: root.route === "home"
        }

        PageHost {
            id: routePane
            objectName: "routePane"
            anchors.fill: parent
            page: root.route === "home" ? ({}) : root.routePage
            PageInsets.maxWidth: chromeLayout.contentMaxWidth
            PageHeading.header: headerRules.shown ? routeHeader : null
            opacity: enter.value
            scale: motion.scale
            transformOrigin: Item.Center
        }
    }

    // The entering page fades in over 220 ms, scaling in from 0.96 going deeper or 1.02 going
    // back over 300 ms; a detail opened from a card or jacket only fades.
    QtObject {
        id: motion
        property string shown: root.route
        property real from: 1
        readonly property real scale: from + (1 - from) * grow.value
    }
    MotionValue {
        id: enter
        target: 1
    }
    MotionValue {
        id: grow
        target: 1
    }
    onRouteChanged: {
        const change = chromeLayout.pageTransition(motion.shown, route, detailTransition, Theme.reduced,
            backGestureActive)
        motion.shown = route
        if (change.motion === "none") {
            enter.snapTo(1)
            grow.snapTo(1)
            return
        }
        motion.from = change.motion === "scale" ? (change.forward ? 0.96 : 1.02) : 1
        enter.snapTo(0)
        grow.snapTo(0)
        enter.animateTo(1, Motion.tween(220))
        grow.animateTo(1, Motion.tween(300))
    }

    Glass {
        id: searchDock
        objectName: "searchDock"
        visible: root.searchState !== null && root.tabPaneShown
        backdrop: background
        x: tabPane.x + 12
        width: Math.min(tabPane.width - 24, chromeLayout.contentMaxWidth)
        height: Math.max(56, search.implicitHeight)
        y: root.height - height - chromeLayout.searchDockBottom

        SearchOverlay {
            id: search
            anchors.fill: parent
            // Any page's object with a query: the chrome knows no page's type.
            query: root.searchState ? root.searchState.query : "" // qmllint disable type
            recent: root.recentSearches
            onQueryEdited: text => root.searchState.query = text
            onSubmitted: text => root.submitSearch(text)
            onClearRecent: root.clearRecentSearches()
        }
    }

    GlassNavigation {
        id: bottomBar
        objectName: "bottomTabBar"
        visible: root.bottomBarShown
        backdrop: background
        selected: root.tab
        width: Math.min(tabPane.width - 24, chromeLayout.bottomBarMaxWidth)
        height: 68
        x: tabPane.x + (tabPane.width - width) / 2
        y: root.height - height - 12
        onSelect: value => root.selectTab(value)
    }

    GlassNavigation {
        id: sideBar
        objectName: "sideNavigation"
        visible: chromeLayout.sideNavigation
        vertical: true
        backdrop: background
        selected: root.tab
        width: 68
        height: chromeLayout.sideBarLength
        x: chromeLayout.nav === "STRIP" && !chromeLayout.stripRight ? 12 : root.width - width - 12
        y: chromeLayout.nav === "STRIP" ? root.height - height - 12 : (root.height - height) / 2
        onSelect: value => root.selectTab(value)
    }

    RefreshBanner {
        objectName: "bannerHost"
        x: 16
        y: 8
        width: root.width - 32 - chromeLayout.railWidth
        shown: root.bannerShown
        message: root.bannerMessage
        failed: root.bannerFailed
        onRetry: root.retryRefresh()
        onClose: root.closeBanner()
    }

    UpdatePrompt {
        anchors.fill: parent
        controller: root.updatePrompt
    }

    TabShortcuts {
        onPlace: place => root.showTabAt(place - 1)
        onRefresh: if (root.tabPaneShown && root.tab === 3) root.refreshHome()
    }
}
