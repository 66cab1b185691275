pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// A placeholder card shown while records load: a shimmering square where the jacket goes and
// three shimmering bars of 70 %, 45 % and 100 % of the text column's width.
RoundedClip {
    id: root

    width: parent ? parent.width : implicitWidth
    implicitHeight: 124
    Layout.fillWidth: true
    radius: 12

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.panel
    }

    Shimmer {
        objectName: "skeletonSquare"
        width: 124
        height: parent.height
    }

    Column {
        id: bars
        x: 124 + 12
        y: 16
        width: parent.width - x - 16
        spacing: 10

        Repeater {
            model: [{ share: 0.7, height: 14 }, { share: 0.45, height: 24 }, { share: 1, height: 16 }]

            RoundedClip {
                required property var modelData
                required property int index

                objectName: "skeletonBar" + index
                width: bars.width * modelData.share
                height: modelData.height
                radius: 4

                Shimmer {
                    anchors.fill: parent
                }
            }
        }
    }
}
