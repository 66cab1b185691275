pragma ComponentBehavior: Bound

import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The DJMAX room's main pane: the home page alone on a narrow window with the glass tab bar at
// its foot, or beside the detail area on a wide one; a rail at the end edge on a low, wide
// window; the refresh banner on top and the update prompt over everything. The home page is one
// instance throughout, so resizing across the two-pane width keeps its tab and scroll place.
// The room owns the navigation: this frame shows `route` and `tab` and reports what the user
// asks for.
Item {
    id: root

    required property ChromeData chromeData
    property string route: "home"
    property int tab: 3
    property var routePages: ({})
    property bool bannerShown: false
    property string bannerMessage
    property bool bannerFailed: false
    property var updatePrompt: null
    readonly property alias layout: chromeLayout
    readonly property alias homePage: home

    signal selectTab(int value)
    signal open(string route)
    signal back()
    signal openSong(int title)
    signal retryRefresh()
    signal closeBanner()
    signal refreshHome()
    signal retrySteam()

    ChromeLayout {
        id: chromeLayout
        windowWidth: root.width
        windowHeight: root.height
    }

    Rectangle {
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    PageView {
        id: home
        objectName: "homePage"
        chromeData: root.chromeData
        layout: chromeLayout
        route: "home"
        tab: root.tab
        inListPane: chromeLayout.twoPane
        showTabBar: chromeLayout.nav === "BOTTOM"
        routePages: root.routePages
        width: chromeLayout.twoPane ? chromeLayout.listPaneWidth : root.width
        height: root.height
        visible: chromeLayout.twoPane || root.route === "home"
        onSelectTab: value => root.selectTab(value)
        onOpen: route => root.open(route)
        onBack: root.back()
        onOpenSong: title => root.openSong(title)
        onRetrySteam: root.retrySteam()
        onRefreshHome: root.refreshHome()
    }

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
        width: root.width - x
        height: root.height
        visible: chromeLayout.twoPane || root.route !== "home"
        clip: true

        PanePlaceholder {
            anchors.fill: parent
            visible: root.route === "home"
        }

        Loader {
            anchors.fill: parent
            active: root.route !== "home"
            sourceComponent: PageView {
                chromeData: root.chromeData
                layout: chromeLayout
                route: root.route
                routePages: root.routePages
                onOpen: route => root.open(route)
                onBack: root.back()
                onOpenSong: title => root.openSong(title)
                onRetrySteam: root.retrySteam()
            }
        }
    }

    GlassNavigation {
        id: sideBar
        objectName: "sideNavigation"
        visible: chromeLayout.sideNavigation
        vertical: true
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
        onPlace: place => (chromeLayout.sideNavigation ? sideBar : home.tabBar).choosePlace(place)
        onRefresh: if (root.route === "home" && root.tab === 3) root.refreshHome()
    }
}
