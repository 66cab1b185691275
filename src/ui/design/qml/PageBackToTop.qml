import QtQuick
import Scorvane.Design

// The back-to-top button of a page's list, declared inside the list: it stands over the list's
// bottom end corner, above what the page host covers there (PageInsets.bottom), shows once the
// list has scrolled past a screen and scrolls it back to its top (at once with reduced motion).
BackToTop {
    id: root

    required property Flickable list
    /// Whether the page lets it show at all (not while the page leaves, say).
    property bool allowed: true
    readonly property real listTop: list.originY - list.topMargin

    objectName: "pageBackToTop"
    parent: list
    z: 2
    x: list.width - implicitWidth - list.PageInsets.side
    y: list.height - implicitHeight - list.PageInsets.bottom - 16
    shown: watch.wanted && allowed

    BackToTopWatch {
        id: watch
        offset: root.list.contentY - root.listTop
        viewport: root.list.height
    }

    // A list with rows of differing heights only estimates its top until the first rows are
    // built, so the scroll ends by building them at the list's beginning; that places the
    // header at the very top, so the top margin is given back after.
    function settleAtTop() {
        // A list or grid view has it, a plain flickable not.
        if (typeof list.positionViewAtBeginning === "function") // qmllint disable type
            list.positionViewAtBeginning()
        list.contentY = listTop
    }

    NumberAnimation {
        id: scroll
        target: root.list
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: root.settleAtTop()
    }

    onClicked: {
        scroll.stop()
        list.cancelFlick()
        if (Theme.reduced) {
            settleAtTop()
            return
        }
        scroll.from = list.contentY
        scroll.to = listTop
        scroll.start()
    }
}
