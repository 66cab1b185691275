import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Chrome
import Scorvane.Djmax.Room

// The DJMAX room: the main pane chrome showing the page of the current tab and route, with back
// (Esc, Alt+Left, the mouse's back button, a swipe from a side) leading through the room's routes.
// The host places it with the room controller of the player's graph.
Item {
    id: root

    required property DjmaxRoomController controller
    /// The host's game selector, at the end of the home pages' header.
    property Component switcher: null

    objectName: "djmax-room"

    // The player's appearance, eased from one palette to the next (at once with reduced motion).
    Theme.palette: palette.value
    Theme.reduced: PlatformUi.reduceMotion
    Theme.glassFrost: controller.appearance.glassFrost
    Theme.titleLanguage: controller.appearance.titleLanguage

    // Only a change of the player's own appearance fades: until the room's data is read it stands
    // on defaults, and the desktop's mode and the stored appearance replace them at once.
    AnimatedPalette {
        id: palette
        objectName: "room-palette"
        target: root.controller.appearance.palette
        reduced: PlatformUi.reduceMotion || !root.controller.initialized
    }

    RoomChrome {
        id: chrome
        objectName: "room-chrome"
        anchors.fill: parent
        // The pages are kept under the loading cover, but make way for the guide.
        visible: root.controller.guide.content !== "guide"
        route: root.controller.location.route
        tab: root.controller.location.tab
        tabPage: root.controller.location.tabPage
        routePage: root.controller.location.routePage
        // The help topic's page names the title of its header; the room's pages share no type.
        helpTopicTitle: routePageItem && routePageItem.headerTitle !== undefined ? routePageItem.headerTitle : "" // qmllint disable type
        detailTransition: root.controller.location.detailTransition
        bannerShown: root.controller.banner.visible
        bannerMessage: root.controller.banner.text
        bannerFailed: root.controller.banner.problem
        updatePrompt: root.controller.updatePrompt
        // A tab page that offers a search (the library's) names the state the dock edits; the room's
        // pages share no type.
        searchState: tabPageItem && tabPageItem.searchState !== undefined ? tabPageItem.searchState : null // qmllint disable type
        recentSearches: root.controller.searchHistory.recentSearches
        scoreTab: root.controller.location.scoreTab
        libraryPlaceSaved: root.controller.location.placeSaved
        switcher: root.switcher
        fortuneLink: root.controller.fortuneLink
        fortuneAvailable: root.controller.activity.homeShowing
        fortuneKeyArt: Component {
            FortuneKeyArt {}
        }
        onSelectTab: value => root.controller.selectTab(value)
        onShowTabAt: position => root.controller.showTabAt(position)
        onBack: root.controller.back()
        onRetryRefresh: root.controller.banner.retry()
        onCloseBanner: root.controller.banner.hide()
        onRefreshHome: root.controller.refreshHome()
        onSubmitSearch: query => root.controller.searchHistory.submit(query)
        onClearRecentSearches: root.controller.searchHistory.clear()
    }

    BackHandler {
        enabled: root.controller.location.canGoBack && root.visible && root.controller.guide.content === "room"
        onBack: root.controller.back()
    }

    // The navigation's rules depend on where the tab bar stands and on the panes.
    Binding {
        target: root.controller.layout
        property: "twoPane"
        value: chrome.layout.twoPane
    }
    Binding {
        target: root.controller.layout
        property: "sideNavigation"
        value: chrome.layout.sideNavigation
    }

    Binding {
        target: root.controller.appearance
        property: "systemDark"
        value: PlatformUi.systemDark
    }

    // In the foreground while the window shows and is not minimised; never tied to the keyboard focus.
    Binding {
        target: root.controller.activity
        property: "resumed"
        value: AppLifecycle.shown && root.visible && root.Window.visibility !== Window.Minimized
            && root.Window.visibility !== Window.Hidden
    }

    RoomLoading {
        anchors.fill: parent
        visible: root.controller.guide.content === "loading"
    }

    // The room's first-run guide, in its place, made like the room's pages; it ends through
    // the guide's finish.
    PageHost {
        readonly property bool shown: root.controller.guide.content === "guide"

        objectName: "room-guide"
        anchors.fill: parent
        visible: shown
        page: root.controller.guide.page
    }

    RoomPromptLayer {
        anchors.fill: parent
        visible: root.controller.guide.content === "room"
        prompts: root.controller.prompts
    }
}
