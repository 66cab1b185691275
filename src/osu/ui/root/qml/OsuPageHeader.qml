import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Room

// The header row of an osu! page, the first row of its list: the back arrow where the page has
// somewhere to go back to, the brand label over the page's title, and the page's actions at the
// end (the game selector on the home pages). No state of its own.
Item {
    id: root

    property string title
    property bool backShown: false
    /// Placed at the end of the row when given.
    property Component actions: null

    signal back()

    objectName: "page-header"
    implicitHeight: row.implicitHeight + 28
    implicitWidth: row.implicitWidth + 4

    RowLayout {
        id: row
        x: 2
        y: 14
        width: root.width - 4
        spacing: 0

        IconButton {
            objectName: "page-header-back"
            // A 48 dp target around the 24 dp arrow, which mirrors in right-to-left layouts.
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            visible: root.backShown
            Accessible.name: OsuRoomTexts.back
            onClicked: root.back()

            SvgIcon {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: "filled/arrow_back"
                color: root.Theme.palette.ink
                transform: Scale { origin.x: 12; xScale: root.LayoutMirroring.enabled ? -1 : 1 }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            BrandLabel {}

            Text {
                objectName: "page-header-title"
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: TypeScale.title
                font.weight: Font.Bold
            }
        }

        Loader {
            objectName: "page-header-actions"
            Layout.alignment: Qt.AlignVCenter
            active: root.actions !== null
            visible: active
            sourceComponent: root.actions
        }
    }
}
