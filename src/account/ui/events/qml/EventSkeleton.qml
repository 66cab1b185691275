import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The loading placeholder of the events screen until its first load has ended: a title bar, a
// badge pill, two tiles and a line, each shimmering inside its rounded clip.
Panel {
    id: skeleton

    objectName: "event-skeleton"

    component Block: RoundedClip {
        Shimmer {
            anchors.fill: parent
        }
    }

    Block {
        Layout.preferredWidth: skeleton.width * 0.55
        Layout.preferredHeight: 20
        radius: 4
    }
    Block {
        Layout.preferredWidth: 72
        Layout.preferredHeight: 22
        radius: 11
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Block {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            radius: 10
        }
        Block {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            radius: 10
        }
    }
    Block {
        Layout.fillWidth: true
        Layout.preferredHeight: 14
        radius: 4
    }
}
