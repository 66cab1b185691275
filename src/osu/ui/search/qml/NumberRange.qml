import QtQuick
import QtQuick.Layouts
import Scorvane.Osu.Search

// One range of the filter sheet: the lower and the upper bound side by side, 8 dp apart.
// `payload` is { lower, upper }, each { field, label, text }.
RowLayout {
    id: root

    property var payload: ({})
    property SearchController screen

    spacing: 8

    BoundField {
        objectName: root.objectName + ":lower"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        bound: root.payload.lower ?? ({})
        screen: root.screen
    }
    BoundField {
        objectName: root.objectName + ":upper"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        bound: root.payload.upper ?? ({})
        screen: root.screen
    }
}
