import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// A page's header row: a back button where there is somewhere to go back to, then the page's
// title in 25 sp bold ink under the product label, 14 dp above and below.
Item {
    id: root

    property string title
    property bool hasBack: false

    signal back()

    implicitHeight: row.implicitHeight + 28

    RowLayout {
        id: row
        y: 14
        width: root.width
        spacing: 8

        SvgIcon {
            visible: root.hasBack
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            name: "filled/arrow_back"
            color: root.Theme.palette.ink
            Accessible.role: Accessible.Button
            Accessible.name: "返回"
            TapHandler { onTapped: root.back() }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Note { text: "SCORVANE" }
            Text {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: root.title
                color: root.Theme.palette.ink
                font.pixelSize: 25
                font.weight: Font.Bold
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
    }
}
