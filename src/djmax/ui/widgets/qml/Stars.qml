import QtQuick
import QtQuick.Layouts
import Scorvane.Djmax.Widgets

// A chart's difficulty label above its star strip.
ColumnLayout {
    id: root

    property string code
    property int level
    property var floor: null

    spacing: 5

    DifficultyLabel {
        objectName: "starsLabel"
        pattern: root.code
        level: root.level
        floor: root.floor
    }

    StarStrip {
        objectName: "starsStrip"
        code: root.code
        level: root.level
    }
}
