import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// One numbered step of a guide: the number in an accent circle, the title and what the step holds.
RowLayout {
    id: step

    property int number: 1
    property string title
    default property alias content: column.data

    Layout.fillWidth: true
    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 24
        Layout.preferredHeight: 24
        radius: 12
        color: step.Theme.palette.accent

        Text {
            anchors.centerIn: parent
            text: step.number
            color: "#10233F"
            font.pixelSize: 12
            font.bold: true
        }
    }
    ColumnLayout {
        id: column
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 8

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 2
            text: step.title
            wrapMode: Text.Wrap
            color: step.Theme.palette.text
            font.weight: Font.DemiBold
            font.pixelSize: 14
            Accessible.role: Accessible.Heading
        }
    }
}
