import QtQuick
import QtQuick.Layouts
import Scorvane.Djmax.Widgets

// A chart's level as a full-width strip of 15 stars, 18 dp high.
StarStripPaint {
    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
