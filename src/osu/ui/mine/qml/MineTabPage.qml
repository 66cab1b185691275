pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Mine

// The osu! room's personal tab: the profile header (the QQ avatar, or a tinted circle with the
// person icon, beside who is signed in and which osu! player is connected), then the menu in its
// three sections, each row opening a page of the room.
Item {
    id: page

    property MineController screen
    property RoomView view

    objectName: "osu-mine"

    OsuPageList {
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        delegate: OsuPageRow {
            id: row
            content: row.kind === "profile" ? profile : row.kind === "group" ? group : menu

            Component {
                id: profile
                Panel {
                    objectName: "osu-mine-profile"

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Item {
                            Layout.preferredWidth: 54
                            Layout.preferredHeight: 54

                            Rectangle {
                                objectName: "osu-mine-avatar-placeholder"
                                anchors.fill: parent
                                radius: width / 2
                                visible: avatar.status !== Image.Ready
                                color: Design.withAlpha(row.Theme.palette.accent, row.Theme.palette.dark ? 0.14 : 0.22)

                                SvgIcon {
                                    anchors.centerIn: parent
                                    width: 30
                                    height: 30
                                    name: "filled/person"
                                    color: row.Theme.palette.ink
                                    Accessible.ignored: true
                                }
                            }

                            RoundedClip {
                                anchors.fill: parent
                                radius: width / 2
                                visible: avatar.status === Image.Ready

                                Image {
                                    id: avatar
                                    objectName: "osu-mine-avatar"
                                    anchors.fill: parent
                                    source: row.payload.avatar
                                    sourceSize.width: 108
                                    sourceSize.height: 108
                                    fillMode: Image.PreserveAspectCrop
                                    asynchronous: true
                                    Accessible.role: Accessible.Graphic
                                    Accessible.name: OsuMineTexts.qqAvatar
                                }
                            }
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Heading {
                                objectName: "osu-mine-heading"
                                Layout.fillWidth: true
                                text: row.payload.heading
                                elide: Text.ElideRight
                            }

                            Note {
                                objectName: "osu-mine-note"
                                text: row.payload.note
                            }
                        }
                    }
                }
            }

            Component {
                id: group
                Note {
                    objectName: row.key
                    leftPadding: 4
                    topPadding: 4
                    text: String(row.payload)
                }
            }

            Component {
                id: menu
                MenuCard {
                    objectName: row.key

                    Repeater {
                        model: row.payload

                        MenuRow {
                            required property var modelData
                            required property int index
                            objectName: "osu-menu:" + modelData.route
                            title: modelData.label
                            icon: modelData.icon
                            first: index === 0
                            onClicked: page.view.go(modelData.route)
                        }
                    }
                }
            }
        }
    }
}
