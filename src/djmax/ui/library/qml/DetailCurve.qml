import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Library

// The chart's score curve.
Panel {
    id: root

    required property var points

    Heading { text: LibraryTexts.scoreCurve }
    Curve { Layout.fillWidth: true; points: root.points; unit: "%" }
}
