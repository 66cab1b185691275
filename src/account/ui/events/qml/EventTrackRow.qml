import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// One track in the event's overview: the flag tile, the title and its collapsible description.
RowLayout {
    id: track

    property string title
    property string description
    property string stateKey

    Layout.fillWidth: true
    spacing: 10

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        radius: 10
        color: Design.withAlpha(track.Theme.palette.ink, track.Theme.palette.dark ? 0.14 : 0.18)

        SvgIcon {
            anchors.centerIn: parent
            width: 16
            height: 16
            name: "outlined/flag"
            color: track.Theme.palette.ink
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 4
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: track.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: track.Theme.palette.text
            font.weight: Font.DemiBold
            font.pixelSize: 14
        }
        EventTrackDescription {
            visible: track.description !== ""
            text: track.description
            stateKey: track.stateKey
        }
    }
}
