pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The library's search bar: recent searches as chips while the empty field has focus, then the
// field itself. Enter searches and remembers the query, Esc closes the bar's focus; the clear
// button empties the field. The text is the library's query; the list filters itself by it.
ColumnLayout {
    id: root

    property string query
    property var recent: []
    readonly property bool fieldFocused: field.activeFocus
    readonly property bool recentShown: fieldFocused && query.trim().length === 0 && recent.length > 0

    signal queryEdited(string text)
    signal submitted(string text)
    signal clearRecent()

    spacing: 0

    RowLayout {
        objectName: "recentRow"
        visible: root.recentShown
        Layout.fillWidth: true
        Layout.leftMargin: 12

        ListView {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            orientation: ListView.Horizontal
            spacing: 5
            clip: true
            model: root.recent
            delegate: FilterChip {
                required property string modelData
                text: modelData
                onClicked: root.queryEdited(modelData)
            }
        }
        SvgIcon {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.rightMargin: 8
            name: "filled/delete"
            color: root.Theme.palette.muted
            Accessible.role: Accessible.Button
            Accessible.name: DjmaxChromeTexts.clearRecentSearches
            TapHandler { onTapped: root.clearRecent() }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 56

        SvgIcon {
            Layout.leftMargin: 16
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "filled/search"
            color: root.Theme.palette.muted
        }
        InputField {
            id: field
            objectName: "searchField"
            Layout.fillWidth: true
            text: root.query
            placeholderText: DjmaxChromeTexts.searchPlaceholder
            background: null
            onTextEdited: root.queryEdited(text)
            onAccepted: {
                root.submitted(text)
                field.focus = false
            }
            Keys.onEscapePressed: field.focus = false
        }
        SvgIcon {
            visible: root.query.length > 0
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.rightMargin: 12
            name: "filled/close"
            color: root.Theme.palette.muted
            Accessible.role: Accessible.Button
            Accessible.name: DjmaxChromeTexts.clearSearch
            TapHandler { onTapped: root.queryEdited("") }
        }
    }
}
