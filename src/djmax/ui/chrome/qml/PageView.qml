import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Chrome

// One page of the room: its list, with the header over it or as its first row, and on "home"
// the glass tab bar (when it lies along the bottom), the library's search dock and the
// back-to-top button. The page's list keeps its rows by key, so a rebuild or a resize keeps
// the scroll position.
Item {
    id: root

    required property ChromeData chromeData
    required property ChromeLayout layout
    property string route: "home"
    property int tab: 3
    property bool inListPane: false
    property bool showTabBar: false
    property var routePages: ({})
    readonly property alias list: list
    readonly property alias pageList: pages
    readonly property alias tabBar: tabBar
    readonly property bool searchShown: route === "home" && tab === 0
    readonly property real pageWidth: width
    readonly property real sidePadding: layout.sidePadding(pageWidth)
    readonly property real endPadding: layout.endPadding(pageWidth)

    signal selectTab(int value)
    signal open(string route)
    signal back()
    signal openSong(int title)
    signal retrySteam()
    signal refreshHome()

    objectName: "page:" + route
    clip: true

    PageListController {
        id: pages
        data: root.chromeData
        route: root.route
        tab: root.tab
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: root.Theme.palette.bg
    }

    PageHeader {
        id: fixedHeader
        visible: !pages.headingInList
        x: root.sidePadding
        width: root.width - root.sidePadding - root.endPadding
        title: pages.title
        hasBack: pages.hasBack
        onBack: root.back()
    }

    ListView {
        id: list
        objectName: "page-list:" + root.route + ":" + (root.route === "home" ? root.tab : -1)
        anchors.fill: parent
        anchors.topMargin: pages.headingInList ? 0 : fixedHeader.height
        topMargin: pages.headingInList && root.route !== "home" ? 0 : 4
        bottomMargin: root.layout.listBottomPadding(root.route, root.route === "home" ? root.tab : -1,
            search.recentShown, false, dock.height)
        spacing: 12
        model: pages.model
        // Pulling the home tab down past 80 dp beyond its top refreshes it.
        onDraggingChanged: {
            if (!dragging && root.route === "home" && root.tab === 3 && verticalOvershoot <= -80)
                root.refreshHome()
        }
        delegate: Item {
            id: row
            required property string kind
            required property var payload
            width: ListView.view.width
            height: content.implicitHeight

            PageRow {
                id: content
                x: root.sidePadding
                width: row.width - root.sidePadding - root.endPadding
                kind: row.kind
                payload: row.payload
                routePages: root.routePages
                heading: Component {
                    PageHeader {
                        title: pages.title
                        hasBack: pages.hasBack
                        onBack: root.back()
                    }
                }
                onAct: (name, value) => root.act(name, value)
            }
        }
    }

    Glass {
        id: dock
        objectName: "searchDock"
        visible: root.searchShown
        backdrop: background
        x: 12
        width: Math.min(root.width - 12 - 12 - root.layout.railWidth, root.layout.contentMaxWidth)
        height: Math.max(56, search.implicitHeight)
        y: root.height - height - root.layout.searchDockBottom

        SearchOverlay {
            id: search
            anchors.fill: parent
            query: pages.query
            recent: root.chromeData ? root.chromeData.recentSearches : []
            onQueryEdited: text => pages.query = text
            onSubmitted: text => root.chromeData.submitSearch(text)
            onClearRecent: root.chromeData.clearRecentSearches()
        }
    }

    BackToTop {
        shown: list.contentY > list.originY + root.height && !search.recentShown
        backdrop: background
        x: root.width - width - root.endPadding
        y: root.height - height - root.layout.backToTopPadding(root.route, root.tab)
        onClicked: list.positionViewAtBeginning()
    }

    GlassNavigation {
        id: tabBar
        objectName: "bottomTabBar"
        visible: root.showTabBar
        backdrop: background
        selected: root.tab
        width: Math.min(root.width - 24, root.layout.bottomBarMaxWidth)
        height: 68
        x: (root.width - width) / 2
        y: root.height - height - 12
        onSelect: value => root.selectTab(value)
    }

    function act(name, value) {
        switch (name) {
        case "open": root.open(value); break
        case "song": root.openSong(value); break
        case "view": pages.libraryView = value; break
        case "togglePack": pages.togglePack(value); break
        case "scoreTab": pages.scoreTab = value; break
        case "boardTab": pages.boardTab = value; break
        case "mode": pages.mode = value; break
        case "retrySteam": root.retrySteam(); break
        }
    }
}
