import QtQuick
import Scorvane.Design
import Scorvane.Library

// A pack's name on its plate: in the pack's look from the resource data, or neutral.
PackBadgePlate {
    id: root

    objectName: "pack-badge:" + code
    resources: root.Theme.resources
    panelColor: root.Theme.palette.panel
    textColor: root.Theme.palette.text
    Accessible.role: Accessible.StaticText
    Accessible.name: name.length > 0 ? name : code
}
