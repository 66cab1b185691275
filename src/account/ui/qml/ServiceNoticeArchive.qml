import QtQuick
import Scorvane.Design
import Scorvane.Account

// The notice archive over the whole window: the list page, and the detail page of the notice the
// user opened, switched with the app's page motion. Back leaves a notice, then the archive.
Rectangle {
    id: root

    signal closed()

    // The motion of the latest page change, for both pages.
    property var motion: PageTransitions.pageMotion(root.Theme.reduced, false, 1)

    // Where the keyboard was before the archive took it; it goes back there when the archive goes.
    property Item focusReturn: null

    objectName: "service-notice-archive"
    color: root.Theme.palette.bg

    Keys.onEscapePressed: archive.back()
    // Nothing typed reaches the page beneath; keys with Alt go on to the window's back handling.
    Keys.onPressed: event => event.accepted = (event.modifiers & Qt.AltModifier) === 0
    Component.onCompleted: {
        focusReturn = root.Window.activeFocusItem
        root.forceActiveFocus()
    }
    Component.onDestruction: {
        if (focusReturn !== null)
            focusReturn.forceActiveFocus()
    }

    NoticeArchiveController {
        id: archive
        onCloseRequested: root.closed()
        onDetailChanged: {
            root.motion = PageTransitions.pageMotion(root.Theme.reduced, archive.detail, archive.detail ? 2 : 1)
            listPage.follow(!archive.detail)
            detailPage.follow(archive.detail)
        }
    }

    // The archive is modal: nothing beneath takes taps.
    MouseArea {
        anchors.fill: parent
    }

    BackHandler {
        onBack: archive.back()
    }

    NoticeArchivePage {
        id: listPage
        objectName: "service-notice-list-page"
        anchors.fill: parent
        model: archive.listItems
        current: !archive.detail
        motion: root.motion
        controller: archive
    }

    NoticeArchivePage {
        id: detailPage
        objectName: "service-notice-detail-page"
        anchors.fill: parent
        model: archive.detailItems
        current: archive.detail
        motion: root.motion
        controller: archive
    }
}
