import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Scorvane.Design

// One row of the file chooser: a folder with its chevron, or a file, marked while it is picked
// (with a tick box where several may be picked), its name muted while no more may be picked. A
// click picks or opens it, a double click or Enter chooses it.
T.AbstractButton {
    id: control

    // { name, selected, enabled }
    required property var entry
    property bool folder: false
    property bool multiple: false

    signal chosen()

    objectName: "file-chooser-row:" + entry.name
    implicitHeight: 44
    enabled: entry.enabled
    focusPolicy: Qt.StrongFocus
    Accessible.role: control.multiple && !control.folder ? Accessible.CheckBox : Accessible.Button
    Accessible.name: entry.name
    Accessible.checkable: control.multiple && !control.folder
    Accessible.checked: entry.selected

    onDoubleClicked: control.chosen()
    Keys.onReturnPressed: control.chosen()
    Keys.onEnterPressed: control.chosen()

    background: Rectangle {
        radius: Corner.small
        color: control.entry.selected ? Design.withAlpha(control.Theme.palette.accent, 0.22)
            : control.down ? Design.withAlpha(control.Theme.palette.text, 0.14)
            : control.hovered ? Design.withAlpha(control.Theme.palette.text, 0.08)
            : "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: control.Theme.palette.ink
    }

    contentItem: RowLayout {
        spacing: 12

        SvgIcon {
            Layout.leftMargin: 8
            width: 22
            height: 22
            name: control.folder ? "outlined/folder"
                : !control.multiple ? "outlined/file_open"
                : control.entry.selected ? "outlined/check_circle" : "outlined/radio_button_unchecked"
            color: control.entry.selected ? control.Theme.palette.ink : control.Theme.palette.muted
        }
        Text {
            Layout.fillWidth: true
            text: control.entry.name
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: control.enabled ? control.Theme.palette.text : control.Theme.palette.muted
            font.pixelSize: TypeScale.body
        }
        SvgIcon {
            Layout.rightMargin: 8
            visible: control.folder
            width: 20
            height: 20
            name: "filled/chevron_right"
            color: control.Theme.palette.muted
        }
    }
}
