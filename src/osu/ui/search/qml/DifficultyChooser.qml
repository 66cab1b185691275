pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design

// The detail page's difficulty chooser: the current difficulty's heading, a full-width button naming the chosen
// difficulty with its ruleset, stars and the set's count, and a menu of every difficulty in the
// set's order (at most 360 dp tall; more scroll inside), where one without an id cannot be
// picked. The menu closes whenever another set is shown. `chooser` is the item's payload.
Panel {
    id: root

    property var chooser: ({})
    readonly property string setId: chooser.setId ?? ""

    signal choose(string id)

    onSetIdChanged: menu.close()

    Heading {
        Layout.fillWidth: true
        text: root.chooser.heading ?? ""
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: button.implicitHeight

        PushButton {
            id: button
            objectName: "osu-map-chooser"
            width: parent.width
            variant: "outlined"
            topPadding: 10
            bottomPadding: 10
            text: root.chooser.title ?? ""
            contentItem: RowLayout {
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 3

                    Text {
                        objectName: "osu-map-chooser-title"
                        Layout.fillWidth: true
                        text: root.chooser.title ?? ""
                        textFormat: Text.PlainText
                        color: root.Theme.palette.text
                        font.pixelSize: TypeScale.body
                        font.weight: Font.Medium
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Note {
                        objectName: "osu-map-chooser-note"
                        text: root.chooser.note ?? ""
                    }
                }
                Text {
                    text: "▾"
                    color: root.Theme.palette.ink
                    font.pixelSize: TypeScale.body
                }
            }
            onClicked: menu.open()
        }

        DropMenu {
            id: menu
            objectName: "osu-map-menu"
            y: button.height
            width: button.width
            maximumHeight: 360

            Repeater {
                model: root.chooser.options ?? []

                DropMenuItem {
                    id: entry
                    required property var modelData
                    objectName: "osu-map-option:" + modelData.id
                    text: modelData.version
                    enabled: modelData.enabled
                    contentItem: ColumnLayout {
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            text: entry.modelData.version
                            textFormat: Text.PlainText
                            color: entry.Theme.palette.text
                            font.pixelSize: TypeScale.body
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Note {
                            text: entry.modelData.note
                        }
                    }
                    onTriggered: root.choose(entry.modelData.id)
                }
            }
        }
    }
}
