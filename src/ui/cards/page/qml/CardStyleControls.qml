pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Cards
import Scorvane.Design

// The card style: one chip per theme, then one per layout; every tap reports its index.
ColumnLayout {
    id: root

    property var themeLabels: []
    property var layoutLabels: []
    property int theme
    property int layout

    signal chooseTheme(int index)
    signal chooseLayout(int index)

    spacing: 4
    Layout.fillWidth: true

    Heading {
        text: CardsTexts.cardStyle
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.themeLabels

            FilterChip {
                required property string modelData
                required property int index
                text: modelData
                selected: index === root.theme
                bright: Theme.palette.accent
                tone: Theme.palette.muted
                onClicked: root.chooseTheme(index)
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: root.layoutLabels

            FilterChip {
                required property string modelData
                required property int index
                text: modelData
                selected: index === root.layout
                bright: Theme.palette.accent
                tone: Theme.palette.muted
                onClicked: root.chooseLayout(index)
            }
        }
    }
}
