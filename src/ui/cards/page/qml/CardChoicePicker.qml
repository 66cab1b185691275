pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Cards

// A compact chooser: one button naming the choice; opened, a search field, at most 300 of matching
// rows that scroll inside, and a button that closes it. A tapped row is reported and closes the chooser.
ColumnLayout {
    id: root

    property string label
    property string value
    required property CardChoiceModel choices
    property bool expanded: false

    signal select(string id)

    function collapse() {
        root.expanded = false
        search.focus = false
    }

    Layout.fillWidth: true
    spacing: 8

    CardButton {
        objectName: "choicePickerButton"
        // As wide as its label, or the column when that is narrower (the label is then cut).
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        text: root.label + "：" + root.value
        onClicked: root.expanded = !root.expanded
    }
    InputField {
        id: search
        objectName: "choiceSearch"
        visible: root.expanded
        Layout.fillWidth: true
        placeholderText: CardsTexts.searchChoices
        text: root.choices.query
        onTextEdited: root.choices.query = text
    }
    Note {
        visible: root.expanded && root.choices.empty
        text: CardsTexts.noMatches
    }
    ListView {
        objectName: "choiceList"
        visible: root.expanded && !root.choices.empty
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(300, contentHeight)
        clip: true
        model: root.choices

        delegate: Column {
            id: choiceRow

            required property string choiceId
            required property string title
            required property string subtitle
            required property bool hasSubtitle

            objectName: "choiceRow:" + choiceId
            width: ListView.view.width

            Column {
                width: parent.width
                leftPadding: 6
                rightPadding: 6
                topPadding: 12
                bottomPadding: 12

                Text {
                    width: parent.width - 12
                    text: choiceRow.title
                    textFormat: Text.PlainText
                    color: Theme.palette.text
                    font.pixelSize: TypeScale.body
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    wrapMode: Text.Wrap
                }
                Note {
                    width: parent.width - 12
                    visible: choiceRow.hasSubtitle
                    text: choiceRow.subtitle
                }
                TapHandler {
                    onTapped: {
                        root.select(choiceRow.choiceId)
                        root.collapse()
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.palette.line
            }
        }
    }
    CardButton {
        visible: root.expanded
        variant: "text"
        text: CardsTexts.collapseChoices
        onClicked: root.collapse()
    }
}
