import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The alias search's controls above its matches: the page heading, the key mode and the field.
ColumnLayout {
    id: root

    required property AliasSearchController page

    objectName: "alias-controls"
    spacing: 8

    PageHeadingSlot {
        Layout.fillWidth: true
    }

    ModePicker {
        selected: root.page.mode
        onSelect: mode => root.page.chooseMode(mode)
    }
    InputField {
        objectName: "aliasField"
        Layout.fillWidth: true
        Layout.bottomMargin: 10
        placeholderText: LibraryTexts.searchAliases
        text: root.page.query
        onTextEdited: root.page.editQuery(text)
    }
}
