import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The loading placeholder of the events screen until its first load has ended.
Panel {
    objectName: "event-skeleton"

    Shimmer {
        Layout.preferredWidth: parent.width * 0.55
        Layout.preferredHeight: 20
        radius: 4
    }
    Shimmer {
        Layout.preferredWidth: 72
        Layout.preferredHeight: 22
        radius: 11
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Shimmer {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            radius: 10
        }
        Shimmer {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            radius: 10
        }
    }
    Shimmer {
        Layout.fillWidth: true
        Layout.preferredHeight: 14
        radius: 4
    }
}
