import QtQuick
import Scorvane.Design

// A matched song the player has no record of: its title and composer on a card.
CardSurface {
    id: root

    // {title, composer}
    required property var payload

    signal clicked()

    implicitHeight: songColumn.implicitHeight + 24

    Column {
        id: songColumn
        x: 16
        y: 12
        width: parent.width - 32

        Text {
            width: parent.width
            text: root.payload.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.palette.text
            font.pixelSize: TypeScale.body
        }
        Note {
            width: parent.width
            text: root.payload.composer
        }
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
