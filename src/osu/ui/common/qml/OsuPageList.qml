import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common

// The list that every page of the osu! room is: its rows (OsuPageRow delegates) in a column at
// most 720 dp wide and at least 16 dp from the sides, 12 dp apart, clear of the tab bar on the
// home pages. It comes back where it stood (its frame, which the room gives the part of the room
// it shows the page in, keeps the place; a new frame of the same page, another ruleset's on the
// scores tab, takes the place the list leaves and gives its own), refreshes on a pull where its frame offers that,
// and offers the back-to-top button once it has scrolled past a screen, where the room allows it.
ListView {
    id: list

    readonly property OsuPageFrame frame: OsuPage.frame
    /// The frame whose place the list stands at; null until it is placed.
    property OsuPageFrame placedAt: null
    // A list positions its items only once it is complete.
    property bool completed: false
    readonly property bool refreshable: frame !== null && frame.refreshWork !== null

    objectName: frame !== null ? frame.tag : "osu-list"
    clip: true
    spacing: 12
    topMargin: frame !== null && frame.home ? 4 : 0
    // The room's inset at the foot is the tab bar's on the home pages.
    bottomMargin: PageInsets.bottom + 80
    reuseItems: false
    // A pull needs the list to go past its top.
    boundsBehavior: refreshable ? Flickable.DragOverBounds : Flickable.StopAtBounds

    function report() {
        if (placedAt === null)
            return
        const top = list.contentY + list.topMargin
        const index = list.indexAt(list.width / 2, list.contentY)
        const first = index >= 0 ? list.itemAtIndex(index) : null
        placedAt.report(Math.max(index, 0), first !== null ? Math.max(0, list.contentY - first.y) : Math.max(0, top))
    }

    // Where it stood, once the room has given it its frame.
    function place() {
        if (!completed || frame === null || placedAt === frame || count === 0)
            return
        // Another page's frame reaches the list only while its page gives way to that page: it
        // keeps its own, or it would hand that page its own place as it goes.
        if (placedAt !== null && placedAt.tag !== frame.tag)
            return
        report()
        placedAt = frame
        if (frame.index > 0 || frame.offset > 0) {
            positionViewAtIndex(frame.index, ListView.Beginning)
            contentY += frame.offset
        } else {
            positionViewAtBeginning()
            contentY = originY - topMargin
        }
    }

    onMovementEnded: report()
    onFrameChanged: place()
    onCountChanged: place()
    Component.onCompleted: {
        completed = true
        place()
    }
    Component.onDestruction: report()

    PullRefreshHost {
        parent: list
        anchors.fill: parent
        enabled: list.refreshable
        flickable: list
        indicatorOffset: list.topMargin
        refreshing: list.refreshable && list.frame.refreshWork.busy
        onRefresh: list.frame.refresh()
    }

    PageBackToTop {
        list: list
        allowed: list.frame !== null && list.frame.backToTopAllowed
    }
}
