pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The engine's errors and warnings, one line each behind an information icon.
ColumnLayout {
    id: notices

    property var lines: []

    objectName: "osu-notices"
    spacing: 4

    Repeater {
        model: notices.lines

        RowLayout {
            required property string modelData

            Layout.fillWidth: true
            spacing: 6

            SvgIcon {
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
                name: "outlined/info"
                color: notices.Theme.palette.muted
                Accessible.ignored: true
            }
            Note {
                Layout.fillWidth: true
                text: parent.modelData
            }
        }
    }
}
