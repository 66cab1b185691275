import QtQuick

// Shows one page: `page` is { url, properties }, the page's address and what it is made with (a
// room's page takes its view, and the room or its screen). Whoever sets `page` sets a new one only
// for another page, so a resize or a change elsewhere keeps the page and its scroll place; the page
// is made with the properties that came with its address, and an empty address shows nothing.
Item {
    id: root

    property var page: ({})
    readonly property Item item: loader.item as Item
    property bool complete: false

    clip: true

    Loader {
        id: loader
        anchors.fill: parent
    }

    function show() {
        const url = root.page && root.page.url ? String(root.page.url) : ""
        if (url === "")
            loader.source = ""
        else
            loader.setSource(url, root.page.properties || {})
    }

    onPageChanged: if (complete) show()
    Component.onCompleted: {
        complete = true
        show()
    }
}
