pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The appearance settings as one list: display mode, accent colour (with the custom accent
// editor), the song-title language where the screen shows it, and the glass effects. Each choice
// is stored at once; the marks follow the stored preferences. `embedded` in another page (the
// guide), it is as tall as its cards and leaves the scrolling and the page's heading to that page.
PageList {
    id: root

    required property PersonalScreen screen
    property bool embedded: false
    readonly property AppearanceController controller: appearance

    objectName: "appearance-list"
    clip: !embedded
    interactive: !embedded
    implicitHeight: embedded ? contentHeight : 0
    spacing: 18
    bottomMargin: embedded ? 0 : PageInsets.bottom + 24
    boundsBehavior: Flickable.StopAtBounds
    model: appearance.items

    AppearanceController {
        id: appearance
        screen: root.screen
        dark: root.Theme.palette.dark
    }

    headingShown: !root.embedded

    delegate: Panel {
        id: card

        required property string key
        required property string kind
        required property var payload

        objectName: key
        x: root.embedded ? 0 : root.PageInsets.side
        width: root.width - 2 * x

        Heading {
            text: card.payload.heading
        }

        Repeater {
            model: card.kind === "effects" ? [] : card.payload.rows

            ChoiceRow {
                id: choice

                required property var modelData

                objectName: card.payload.preference + ":" + modelData.value
                label: modelData.label
                selected: modelData.selected
                labelFills: card.key !== "appearance-title-language"
                trailingMargin: card.kind === "accents" ? 8 : 10
                onChosen: appearance.choose(card.payload.preference, modelData.value)

                SvgIcon {
                    visible: choice.modelData.icon.length > 0 && card.kind === "choices"
                    width: visible ? 20 : 0
                    height: 20
                    name: choice.modelData.icon
                    color: root.Theme.palette.muted
                    Accessible.ignored: true
                }
                AccentSwatch {
                    visible: card.kind === "accents"
                    width: visible ? 26 : 0
                    height: 26
                    ringed: true
                    selected: choice.modelData.selected
                    from: card.kind === "accents" ? choice.modelData.swatchFrom : "transparent"
                    to: card.kind === "accents" ? choice.modelData.swatchTo : "transparent"
                }
            }
        }

        Item {
            id: custom

            readonly property var row: card.kind === "accents" ? card.payload.custom : null

            objectName: row !== null ? "accent:custom" : ""
            visible: row !== null
            Layout.fillWidth: true
            implicitHeight: Math.max(48, customRow.implicitHeight + 12)
            Accessible.role: Accessible.RadioButton
            Accessible.name: PersonalTexts.custom
            Accessible.checkable: true
            Accessible.checked: row !== null && row.selected
            Accessible.onPressAction: appearance.openCustomColor()

            Rectangle {
                anchors.fill: parent
                radius: Corner.small
                color: Design.withAlpha(root.Theme.palette.ink,
                    customArea.pressed ? 0.12 : customArea.containsMouse ? 0.06 : 0)
            }

            RowLayout {
                id: customRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                RadioMark {
                    checked: custom.row !== null && custom.row.selected
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: custom.row !== null ? custom.row.label : ""
                        textFormat: Text.PlainText
                        font.pixelSize: TypeScale.body
                        color: root.Theme.palette.text
                    }
                    Note {
                        objectName: "accent-custom-note"
                        text: custom.row !== null ? custom.row.note : ""
                    }
                }
                AccentSwatch {
                    Layout.rightMargin: 8
                    from: custom.row !== null ? custom.row.swatchFrom : "transparent"
                    to: custom.row !== null ? custom.row.swatchTo : "transparent"
                }
            }

            MouseArea {
                id: customArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: appearance.openCustomColor()
            }
        }

        Note {
            visible: card.payload.note !== undefined
            text: card.payload.note !== undefined ? card.payload.note : ""
        }

        Repeater {
            model: card.kind === "effects" ? card.payload.rows : []

            Item {
                id: effect

                required property var modelData

                objectName: "effect:" + modelData.key
                Layout.fillWidth: true
                implicitHeight: Math.max(48, toggle.implicitHeight + 8)
                Accessible.role: Accessible.CheckBox
                Accessible.name: modelData.label
                Accessible.checkable: true
                Accessible.checked: modelData.on
                Accessible.onToggleAction: appearance.toggleEffect(modelData.key)
                Accessible.onPressAction: appearance.toggleEffect(modelData.key)

                RowLayout {
                    anchors.fill: parent
                    spacing: 12

                    Text {
                        Layout.fillWidth: true
                        text: effect.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: TypeScale.body
                        color: root.Theme.palette.text
                    }
                    ToggleSwitch {
                        id: toggle
                        checked: effect.modelData.on
                        focusPolicy: Qt.NoFocus
                        Accessible.ignored: true
                    }
                }

                // The whole row is the one toggle; the switch only shows the stored value.
                MouseArea {
                    anchors.fill: parent
                    onClicked: appearance.toggleEffect(effect.modelData.key)
                }
            }
        }
    }

    AccentSheetSlot {
        screen: root.screen
        controller: appearance
    }

    BackToTopSlot {
        list: root
        active: !root.embedded
    }
}
