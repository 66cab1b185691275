import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Search

// The search form: the query field with its filter button, the mode tabs and the search button.
// `payload` is what searchFormPayload gives. The field writes every edit into the search, which
// keeps its first 300 units; Enter searches like the button, only while searching is possible.
ColumnLayout {
    id: root

    property SearchController screen
    property var payload: ({})
    readonly property string query: payload.query ?? ""

    spacing: 10

    // The search's text comes back into the field only where it differs (a cut, a change elsewhere),
    // so typing keeps its cursor.
    onQueryChanged: if (field.text !== query) field.text = query
    Component.onCompleted: field.text = query

    Item {
        Layout.fillWidth: true
        implicitHeight: field.implicitHeight

        InputField {
            id: field
            objectName: "osu-search-query"
            width: parent.width
            leftPadding: 40
            rightPadding: 48
            placeholderText: root.payload.placeholder ?? ""
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.name: OsuSearchTexts.searchMaps
            onTextEdited: {
                const kept = root.screen.setQuery(text)
                if (kept !== text)
                    text = kept
            }
            onAccepted: root.screen.submit()
        }

        SvgIcon {
            x: 12
            anchors.verticalCenter: field.verticalCenter
            width: 20
            height: 20
            name: "outlined/search"
            color: root.Theme.palette.muted
        }

        IconButton {
            objectName: "osu-search-filters"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: field.verticalCenter
            iconName: "outlined/filter_list"
            iconColor: (root.payload.filterCount ?? 0) > 0 ? root.Theme.palette.ink : root.Theme.palette.muted
            iconSize: 22
            Accessible.name: root.payload.filterLabel ?? ""
            onClicked: root.screen.openFilters()
        }
    }

    // The filters set in the sheet stay in sight, so results never seem to ignore them.
    Note {
        objectName: "osu-search-active-filters"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.payload.filterSummary ?? ""
        color: root.Theme.palette.ink
    }

    SlidingTabs {
        objectName: "osu-search-modes"
        Layout.fillWidth: true
        options: root.payload.modes ?? []
        selected: root.payload.mode ?? "all"
        onSelect: value => root.screen.selectMode(value)
    }

    PushButton {
        objectName: "osu-search-submit"
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        visible: root.payload.searchShown ?? false
        variant: "filled"
        enabled: root.payload.searchEnabled ?? false
        text: root.payload.searchLabel ?? ""
        onClicked: {
            field.focus = false
            root.screen.submit()
        }
    }
}
