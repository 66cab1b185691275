import QtQuick
import QtQuick.Window
import Scorvane.Design
import Scorvane.B100

// One strip of the preview: the region fills a box of the list's width times the zoom, keeping the
// image's aspect, and scrolls sideways with every other strip of the document.
Flickable {
    id: root

    required property B100ImagePage page
    required property var payload

    implicitHeight: box.height
    contentWidth: box.width
    contentHeight: box.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentX: root.page.session.scroll
    onContentXChanged: root.page.session.scroll = contentX

    Item {
        id: box
        width: root.width * root.page.session.zoom
        height: root.width * root.payload.aspect * root.page.session.zoom

        B100RegionView {
            id: view
            objectName: "region" + root.payload.index
            anchors.fill: parent
            session: root.page.session
            index: root.payload.index
            targetWidth: root.page.targetWidth(root.page.session.zoom, root.width * Screen.devicePixelRatio)
            Accessible.role: Accessible.Graphic
            Accessible.name: view.description
        }
        Note {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width)
            text: view.message
            visible: !view.hasImage && text.length > 0
        }
        Spinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: !view.hasImage && view.message.length === 0
            running: visible
        }
    }
}
