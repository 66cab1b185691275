import QtQuick
import Scorvane.Design

// The DJMAX game's icon: its logo fitted and centred in the item, untinted.
Image {
    source: Widgets.drawable("djmax_logo")
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: "DJMAX"
}
