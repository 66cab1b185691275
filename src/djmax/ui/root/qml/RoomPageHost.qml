import QtQuick
import Scorvane.Djmax.Room

// Shows the page the controller names for the route or tab on screen. Every page is made with
// its `room` property set to the controller, and made afresh when the page changes.
Item {
    id: root

    required property DjmaxRoomController controller
    readonly property Item page: loader.item

    clip: true

    Loader {
        id: loader
        anchors.fill: parent
    }

    function show() {
        loader.setSource(root.controller.pageUrl, { "room": root.controller })
    }

    Connections {
        target: root.controller
        function onNavigationChanged() {
            if (String(loader.source) !== String(root.controller.pageUrl)) {
                root.show()
            }
        }
    }

    Component.onCompleted: show()
}
