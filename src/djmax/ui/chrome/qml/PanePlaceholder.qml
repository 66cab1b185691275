import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The detail pane of a two-pane window while nothing is chosen: an album tile over a hint.
Item {
    id: root

    objectName: "panePlaceholder"

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 10

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            radius: 16
            color: Qt.alpha(root.Theme.palette.accent, root.Theme.palette.dark ? 0.14 : 0.22)

            SvgIcon {
                anchors.centerIn: parent
                width: 30
                height: 30
                name: "filled/album"
                color: root.Theme.palette.ink
            }
        }
        Note {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            text: DjmaxChromeTexts.chooseOnTheLeft
        }
    }
}
