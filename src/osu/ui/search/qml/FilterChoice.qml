pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// One choice of the filter sheet: a full-width outlined button with the row's label and the
// current option's, and a menu of the options (at most 320 dp tall; more scroll inside). The
// current option is not marked. `payload` is { field, caption, value, options }.
Item {
    id: root

    property var payload: ({})

    signal choose(string value)

    implicitHeight: button.implicitHeight

    PushButton {
        id: button
        objectName: root.objectName + ":button"
        width: root.width
        variant: "outlined"
        text: root.payload.caption ?? ""
        contentItem: RowLayout {
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: button.text
                textFormat: Text.PlainText
                color: root.Theme.palette.ink
                font: button.font
                elide: Text.ElideRight
            }
            Text {
                text: "▾"
                color: root.Theme.palette.ink
                font: button.font
            }
        }
        onClicked: menu.open()
    }

    DropMenu {
        id: menu
        objectName: root.objectName + ":menu"
        y: button.height
        width: root.width
        maximumHeight: 320

        Repeater {
            model: root.payload.options ?? []

            DropMenuItem {
                required property var modelData
                objectName: "osu-filter-option:" + modelData.value
                text: modelData.label
                onTriggered: root.choose(modelData.value)
            }
        }
    }
}
