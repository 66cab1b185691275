import QtQuick
import QtQuick.Window
import Scorvane.B100

// The zoom buttons of the preview; the bar is as wide as the strips it zooms.
Flow {
    id: root

    required property B100ImagePage page

    spacing: 8

    B100Button {
        text: B100Texts.zoomIn
        variant: "text"
        onClicked: root.page.zoomIn(root.width, Screen.devicePixelRatio)
    }
    B100Button {
        text: B100Texts.zoomOut
        variant: "text"
        onClicked: root.page.zoomOut()
    }
    B100Button {
        text: B100Texts.fitWidth
        variant: "text"
        onClicked: root.page.fitWidth()
    }
    B100Button {
        text: B100Texts.actualPixels
        variant: "text"
        onClicked: root.page.originalPixels(root.width, Screen.devicePixelRatio)
    }
}
