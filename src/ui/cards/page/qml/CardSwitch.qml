import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A labelled on/off row of a card editor: the whole row toggles; muted and inert when disabled.
Item {
    id: root

    property string label
    property bool checked: false

    signal toggled(bool checked)

    Layout.fillWidth: true
    implicitHeight: 44
    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checked: checked

    RowLayout {
        anchors.fill: parent

        Text {
            Layout.fillWidth: true
            text: root.label
            textFormat: Text.PlainText
            color: root.enabled ? Theme.palette.text : Theme.palette.muted
            font.pixelSize: TypeScale.body
        }
        ToggleSwitch {
            checked: root.checked
            enabled: root.enabled
            // The row does the toggling, so the switch has no handler of its own.
            checkable: false
            focusPolicy: Qt.NoFocus
        }
    }
    TapHandler {
        enabled: root.enabled
        onTapped: root.toggled(!root.checked)
    }
}
