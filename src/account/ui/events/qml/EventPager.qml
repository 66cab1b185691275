import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// A page-step control: the previous step, the page text and the next step, spread over the width.
RowLayout {
    id: pager

    property string text
    property bool previousEnabled: false
    property bool nextEnabled: false
    property string previousLabel: EventsPageTexts.previousPage
    property string nextLabel: EventsPageTexts.nextPage

    signal previous()
    signal next()

    Layout.fillWidth: true

    PushButton {
        objectName: "event-pager-previous"
        leftPadding: 4
        rightPadding: 12
        iconName: "filled/keyboard_arrow_left"
        text: pager.previousLabel
        enabled: pager.previousEnabled
        onClicked: pager.previous()
    }
    Item { Layout.fillWidth: true }
    Note {
        objectName: "event-pager-text"
        // Its own width, so the free space falls equally on both sides of it.
        Layout.fillWidth: false
        text: pager.text
    }
    Item { Layout.fillWidth: true }
    PushButton {
        objectName: "event-pager-next"
        leftPadding: 12
        rightPadding: 4
        iconName: "filled/keyboard_arrow_right"
        iconAfter: true
        text: pager.nextLabel
        enabled: pager.nextEnabled
        onClicked: pager.next()
    }
}
