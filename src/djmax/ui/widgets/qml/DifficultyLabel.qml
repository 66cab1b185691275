import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets

// A chart's difficulty code on its colour, its level and, when known, its floor in brackets.
// As a tile the code sits in a 22 dp square.
RowLayout {
    id: root

    property string pattern
    property int level
    property var floor: null
    property bool tile: false
    readonly property string floorNote: look.floorNote

    spacing: 5

    DifficultyLook {
        id: look
        pattern: root.pattern
        floor: root.floor
    }

    Rectangle {
        objectName: "difficulty-badge:" + root.pattern
        visible: root.tile
        Layout.preferredWidth: 22
        Layout.preferredHeight: 22
        radius: Corner.small
        color: look.bright
        Accessible.role: Accessible.StaticText
        Accessible.name: root.pattern

        Text {
            anchors.centerIn: parent
            text: root.pattern
            textFormat: Text.PlainText
            color: root.Theme.palette.onAccent
            font.pixelSize: TypeScale.label
        }
    }

    Text {
        objectName: "difficultyCode"
        visible: !root.tile
        leftPadding: 3
        rightPadding: 3
        text: root.pattern
        textFormat: Text.PlainText
        color: root.Theme.palette.onAccent
        font.pixelSize: TypeScale.label

        Rectangle {
            z: -1
            anchors.fill: parent
            radius: Corner.tag
            color: look.bright
        }
    }

    Text {
        objectName: "difficultyLevel"
        text: root.level
        color: Theme.palette.text
        font.pixelSize: 12
    }

    Note {
        objectName: "difficultyFloor"
        visible: root.floorNote !== ""
        Layout.fillWidth: false
        text: root.floorNote
    }
}
