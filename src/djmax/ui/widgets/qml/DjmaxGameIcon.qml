import QtQuick
import Scorvane.Djmax.Widgets

// The DJMAX game's icon: its logo fitted and centred in the item, untinted.
Image {
    source: logo.source
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: DjmaxWidgetsTexts.logoName

    DjmaxLogo {
        id: logo
    }
}
