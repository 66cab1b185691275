import QtQuick
import Scorvane.Account.Inbox

// The heading item of the conversation list: the heading, with the more menu where `menu` is on.
Item {
    id: listHeading

    property string title
    property bool menu: false
    property InboxListController controller

    signal back()

    implicitHeight: heading.implicitHeight + 24

    InboxHeading {
        id: heading
        anchors.fill: parent
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        title: listHeading.title
        actions: listHeading.menu ? moreMenu : null
        onBack: listHeading.back()
    }

    // qmllint disable unqualified
    // (A Loader on Qt 6.4 cannot create a bound component: the file is not bound.)
    Component {
        id: moreMenu
        InboxMoreMenu {
            controller: listHeading.controller
        }
    }
    // qmllint enable unqualified
}
