import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome
import Scorvane.Account.Fortune

// The header row of a room page: the back arrow where there is somewhere to go back to, then the
// brand label over the page's title. In the page's list (`inList`) it stands in the rows' column
// with 2 dp of its own at each side and no background; above the list it keeps the page's side
// paddings and covers what scrolls beneath with the page colour.
Item {
    id: root

    property alias route: rules.route
    property alias section: rules.section
    property alias scoreTab: rules.scoreTab
    property alias libraryPlaceSaved: rules.libraryPlaceSaved
    property alias helpTopicTitle: rules.helpTopicTitle
    /// The header is the first row of the page's list, as every page of the room places it.
    property bool inList: true
    /// The space a page keeps free at its start and its end edge; read only above the list.
    property real sidePadding: PageInsets.side
    property real endPadding: PageInsets.side
    /// The host's game selector, at the end of the row on the home pages.
    property Component actions: null
    /// The daily fortune's entry on the home tab's page: the library's songs, whether the room
    /// offers it now, and the key art of its song tile.
    property FortuneLink fortuneLink: null
    property bool fortuneAvailable: false
    property Component fortuneKeyArt: null
    readonly property alias title: titleText.text

    signal back()

    objectName: "page-header"
    implicitHeight: row.implicitHeight + 28
    implicitWidth: row.implicitWidth + row.x + 2

    PageHeaderController {
        id: rules
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.inList
        color: root.Theme.palette.bg
    }

    RowLayout {
        id: row
        x: root.inList ? 2 : root.sidePadding + 2
        y: 14
        width: root.width - x - (root.inList ? 2 : root.endPadding + 2)
        spacing: 0

        ToolButton {
            id: backButton
            objectName: "page-header-back"
            // A standard icon button: a 48 dp target around the 24 dp arrow.
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            visible: rules.backShown
            Accessible.name: DjmaxChromeTexts.back
            onClicked: root.back()
            background: Rectangle {
                radius: width / 2
                color: root.Theme.palette.ink
                opacity: backButton.down ? 0.16 : backButton.hovered ? 0.08 : 0
            }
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
                id: titleText
                objectName: "page-header-title"
                Layout.fillWidth: true
                text: rules.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.Theme.palette.ink
                font.pixelSize: 25
                font.weight: Font.Bold
            }
        }

        DailyFortuneAction {
            id: fortune
            objectName: "page-header-fortune"
            Layout.alignment: Qt.AlignVCenter
            // Only on the home tab's page; elsewhere the row goes without it.
            visible: root.route === "home" && root.section === 3 && fortune.controller.shown
            game: "djmax"
            available: root.fortuneAvailable
            link: root.fortuneLink
            keyArt: root.fortuneKeyArt
        }

        Loader {
            objectName: "page-header-actions"
            Layout.alignment: Qt.AlignVCenter
            active: root.actions !== null && root.route === "home"
            visible: active
            sourceComponent: root.actions
        }
    }
}
