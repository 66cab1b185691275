pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Platform

// One full-width text button per licence title, in list order.
ColumnLayout {
    id: entries

    property var titles: []

    signal picked(string title)

    spacing: 0
    Layout.fillWidth: true

    Repeater {
        model: entries.titles

        TextButton {
            required property string modelData

            objectName: "licenseEntry"
            text: modelData
            Layout.fillWidth: true
            onClicked: entries.picked(modelData)
        }
    }
}
