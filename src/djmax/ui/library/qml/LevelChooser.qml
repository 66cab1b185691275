pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The level view's game levels, 15 down to 1, in one scrolling row of chips.
ColumnLayout {
    id: root

    required property LibraryState state
    // {level}
    required property var payload

    spacing: 6

    Note { text: LibraryTexts.gameLevels }
    ListView {
        objectName: "level-chips"
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        orientation: ListView.Horizontal
        spacing: 6
        clip: true
        model: 15
        delegate: FilterChip {
            required property int index
            readonly property int level: 15 - index
            objectName: "level:" + level
            text: String(level)
            bright: root.Theme.palette.accent
            tone: root.Theme.palette.ink
            selected: root.payload.level === level
            Accessible.name: LibraryTexts.gameLevel(level)
            onClicked: root.state.levelLevel = level
        }
    }
}
