import QtQuick
import Scorvane.Design

// The radio mark of a choice.
SvgIcon {
    property bool checked: false

    width: 22
    height: 22
    name: checked ? "filled/check_circle" : "outlined/radio_button_unchecked"
    color: checked ? Theme.palette.ink : Theme.palette.line
}
