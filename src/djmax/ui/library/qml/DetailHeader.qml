import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The song detail's header: back and favourite buttons, the jacket, title, composer and the pack,
// over the key mode's banner.
Item {
    id: root

    required property LibraryState state
    required property SongDetailController controller
    // {mode, favorite, song, title, composer, packCode, packName}
    required property var payload

    implicitHeight: column.implicitHeight

    ModeBanner {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -38
        mode: root.payload.mode
        Accessible.ignored: true
    }
    ColumnLayout {
        id: column
        width: parent.width
        RowLayout {
            Layout.fillWidth: true
            DetailBackButton { state: root.state }
            Item { Layout.fillWidth: true }
            IconButton {
                id: heart
                objectName: "detail-favorite"
                Accessible.name: LibraryTexts.favouriteSong
                Accessible.checked: root.payload.favorite
                onClicked: {
                    if (!root.payload.favorite && !root.Theme.reduced)
                        pop.restart()
                    root.controller.toggleFavorite()
                }
                SvgIcon {
                    id: heartIcon
                    objectName: root.payload.favorite ? "detail-heart-filled" : "detail-heart-outline"
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    name: root.payload.favorite ? "filled/favorite" : "filled/favorite_border"
                    color: root.Theme.palette.ink
                }
                SequentialAnimation {
                    id: pop
                    PropertyAction { target: heartIcon; property: "scale"; value: 0.7 }
                    SpringAnimation { target: heartIcon; property: "scale"; to: 1; spring: 24.5; damping: 0.35 }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            Jacket {
                objectName: "detail-jacket"
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                radius: 4
                song: root.payload.song
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Heading {
                    objectName: "detail-title"
                    Layout.fillWidth: true
                    text: root.payload.title
                    wrapMode: Text.Wrap
                }
                Note { text: root.payload.composer }
                Item {
                    objectName: "detail-pack"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(48, packBadge.implicitHeight)
                    Accessible.role: Accessible.Button
                    Accessible.name: LibraryTexts.showPackInLibrary
                    Accessible.onPressAction: root.state.openPack(root.payload.packCode)
                    TapHandler { onTapped: root.state.openPack(root.payload.packCode) }
                    PackBadge {
                        id: packBadge
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width)
                        code: root.payload.packCode
                        name: root.payload.packName
                    }
                }
            }
        }
    }
}
