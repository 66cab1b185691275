import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// The events panel's period tabs, current or past events, with the refresh beside them.
RowLayout {
    id: tabs

    property var payload
    property EventsPanelController controller

    spacing: 8
    SlidingTabs {
        objectName: "events-tabs"
        Layout.fillWidth: true
        options: [{ value: "current", label: EventsPageTexts.currentEvents, sub: null }, { value: "history", label: EventsPageTexts.pastEvents, sub: null }]
        selected: tabs.payload.period
        onSelect: value => tabs.controller.choosePeriod(value)
    }
    IconButton {
        objectName: "events-refresh"
        iconName: "outlined/refresh"
        iconColor: tabs.Theme.palette.ink
        enabled: tabs.payload.refreshEnabled
        Accessible.name: EventsPageTexts.refresh
        onClicked: tabs.controller.refresh()
    }
}
