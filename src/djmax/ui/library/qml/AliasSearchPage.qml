import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Library

// The "alias-search" page: the key mode and the search field, then the matched songs with the
// player's records and their aliases.
ListView {
    id: root

    required property AliasSearchController page

    objectName: "aliasSearchPage"
    model: page.items
    spacing: 10
    reuseItems: false
    // No current row: a list gives its current row the focus, which would take it from the field.
    currentIndex: -1
    keyNavigationEnabled: false

    // Another query's matches move rows about; the list starts over at its top, under the field.
    Connections {
        target: root.page
        function onRestarted() {
            root.positionViewAtBeginning()
        }
    }

    header: ColumnLayout {
        objectName: "alias-controls"
        width: ListView.view.width
        spacing: 8

        PageHeadingSlot {
            Layout.fillWidth: true
        }

        ModePicker {
            selected: root.page.mode
            onSelect: mode => root.page.chooseMode(mode)
        }
        InputField {
            objectName: "aliasField"
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            placeholderText: LibraryTexts.searchAliases
            text: root.page.query
            onTextEdited: root.page.editQuery(text)
        }
    }

    delegate: Loader {
        id: row

        required property string key
        required property string kind
        required property var payload

        objectName: key
        width: ListView.view.width
        sourceComponent: kind === "record" ? recordCard : kind === "song" ? songRow : note

        Component {
            id: recordCard
            RecordCard {
                song: row.payload.song
                record: row.payload.record
                onClicked: root.page.openItem(row.key)
            }
        }
        Component {
            id: songRow
            CardSurface {
                implicitHeight: songColumn.implicitHeight + 24

                Column {
                    id: songColumn
                    x: 16
                    y: 12
                    width: parent.width - 32

                    Text {
                        width: parent.width
                        text: row.payload.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.palette.text
                        font.pixelSize: TypeScale.body
                    }
                    Note {
                        width: parent.width
                        text: row.payload.composer
                    }
                }
                TapHandler {
                    onTapped: root.page.openItem(row.key)
                }
            }
        }
        Component {
            id: note
            Note {
                text: row.payload.text
            }
        }
    }
}
