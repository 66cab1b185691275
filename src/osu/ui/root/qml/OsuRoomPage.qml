pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Osu.Common

// A page the osu! room draws itself: under the page's header, the sign-in prompt for a guest on a
// page that needs an account (asking the account layer above the room), or the note that the
// page's content is still being built; on the home tab the message of the last home refresh and
// the welcome: the osu! logo over the four modes.
Item {
    id: page

    property RoomView view
    property KeyedListModel items

    OsuPageList {
        anchors.fill: parent
        model: page.items

        delegate: OsuPageRow {
            id: row
            content: row.kind === "login" ? login
                : row.kind === "note" ? note
                : row.kind === "welcome" ? welcome
                : development

            Component {
                id: welcome
                Item {
                    objectName: row.key
                    implicitHeight: welcomeColumn.implicitHeight + 108

                    Column {
                        id: welcomeColumn
                        y: 54
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 40

                        OsuLogo {
                            objectName: "osu-welcome-logo"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 216
                            height: 216
                        }

                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 16

                            Repeater {
                                model: row.payload.modes

                                Column {
                                    id: mode
                                    required property var modelData
                                    objectName: "osu-welcome-mode:" + modelData.value
                                    spacing: 4

                                    ModeIcon {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 24
                                        height: 24
                                        ruleset: mode.modelData.value
                                    }
                                    Text {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: mode.modelData.label
                                        textFormat: Text.PlainText
                                        color: row.Theme.palette.muted
                                        font.pixelSize: 13
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Component {
                id: note
                Note {
                    objectName: row.key
                    text: String(row.payload)
                }
            }

            Component {
                id: login
                LoginRequired {
                    game: row.payload.game
                    page: row.payload.page
                }
            }

            // The look of a game still in development: a tinted tile with the construction icon,
            // the in-development note and what is being prepared.
            Component {
                id: development
                Item {
                    objectName: row.key
                    implicitHeight: column.implicitHeight + 96

                    ColumnLayout {
                        id: column
                        anchors.centerIn: parent
                        width: parent.width
                        spacing: 10

                        Rectangle {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 64
                            Layout.preferredHeight: 64
                            radius: Corner.large
                            color: Design.withAlpha(row.Theme.palette.accent, row.Theme.palette.dark ? 0.14 : 0.22)

                            SvgIcon {
                                anchors.centerIn: parent
                                width: 30
                                height: 30
                                name: "outlined/construction"
                                color: row.Theme.palette.ink
                                Accessible.ignored: true
                            }
                        }

                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: row.payload.title
                            textFormat: Text.PlainText
                            color: row.Theme.palette.text
                            font.pixelSize: TypeScale.heading
                            font.weight: Font.DemiBold
                        }

                        Note {
                            objectName: "osu-in-development-note"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.fillWidth: false
                            horizontalAlignment: Text.AlignHCenter
                            text: row.payload.note
                        }
                    }
                }
            }
        }
    }
}
