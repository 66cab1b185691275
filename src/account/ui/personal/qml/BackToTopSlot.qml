import QtQuick
import Scorvane.Design

// The back-to-top button of `list`, made only while the slot is active.
Loader {
    id: root

    required property Flickable list

    // Not a bound component: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    sourceComponent: PageBackToTop {
        list: root.list
    }
    // qmllint enable unqualified
}
