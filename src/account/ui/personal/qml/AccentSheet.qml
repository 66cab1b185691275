import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The custom accent editor as a bottom sheet in the panel colour: the saturation and brightness
// square, the hue strip and slider, the hex field, the colour on both display modes, and cancel /
// apply. It opens as it is made and tells `finished` once it has gone; while a save runs the user
// cannot close it.
Item {
    id: root

    required property PersonalScreen screen
    property string initialHex
    readonly property AccentEditorController editor: editor

    signal finished()

    AccentEditorController {
        id: editor
        screen: root.screen
        initialHex: root.initialHex
        onSaved: sheet.close()
    }

    Sheet {
        id: sheet
        objectName: "accent-sheet"
        horizontalPadding: 20
        bottomPadding: 12
        spacing: 12
        dismissible: !(editor.work?.busy ?? false)
        onClosed: {
            editor.cancel()
            root.finished()
        }

        Heading {
            text: PersonalTexts.accentTitle
        }
        Note {
            text: PersonalTexts.accentNote
        }

        ColorSquare {
            objectName: "accent-square"
            Layout.fillWidth: true
            Layout.preferredHeight: 164
            editor: editor
            enabled: !(editor.work?.busy ?? false)
        }

        Rectangle {
            objectName: "accent-hue-strip"
            Layout.fillWidth: true
            Layout.preferredHeight: 8
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FF0000" }
                GradientStop { position: 1 / 6; color: "#FFFF00" }
                GradientStop { position: 2 / 6; color: "#00FF00" }
                GradientStop { position: 3 / 6; color: "#00FFFF" }
                GradientStop { position: 4 / 6; color: "#0000FF" }
                GradientStop { position: 5 / 6; color: "#FF00FF" }
                GradientStop { position: 1; color: "#FF0000" }
            }
        }

        TrackSlider {
            objectName: "accent-hue"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            from: 0
            to: 360
            stepSize: 0
            value: editor.hue
            enabled: !(editor.work?.busy ?? false)
            Accessible.name: PersonalTexts.hue
            onMoved: editor.setHsv(value, editor.saturation, editor.brightness)
        }

        Note {
            objectName: "accent-hex-label"
            text: PersonalTexts.hexValue
        }
        InputField {
            id: hexField
            objectName: "accent-hex"
            Layout.fillWidth: true
            placeholderText: "#RRGGBB"
            enabled: !(editor.work?.busy ?? false)
            invalid: !editor.valid
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferLatin
            Accessible.name: PersonalTexts.hexValue
            Component.onCompleted: text = editor.hex
            onTextEdited: editor.editHex(text)
        }
        // The field shows what the editor holds: what was typed (at most nine characters), or
        // what a control last set.
        Connections {
            target: editor
            function onColourChanged() {
                if (hexField.text !== editor.hex)
                    hexField.text = editor.hex
            }
        }
        Text {
            objectName: "accent-hex-hint"
            Layout.fillWidth: true
            visible: !editor.valid
            text: editor.hexHint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: TypeScale.caption
            color: root.Theme.palette.error
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ThemeColorPreview {
                objectName: "accent-preview-dark"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                dark: true
                hex: editor.preview
            }
            ThemeColorPreview {
                objectName: "accent-preview-light"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                dark: false
                hex: editor.preview
            }
        }

        Note {
            text: PersonalTexts.accentHint
        }

        Text {
            objectName: "accent-error"
            Layout.fillWidth: true
            visible: editor.error.length > 0
            text: editor.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: TypeScale.body
            color: root.Theme.palette.error
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 0

            PushButton {
                objectName: "accent-cancel"
                text: PersonalTexts.cancel
                enabled: !(editor.work?.busy ?? false)
                onClicked: sheet.close()
            }
            PushButton {
                id: applyButton
                objectName: "accent-apply"
                variant: "filled"
                text: (editor.work?.busy ?? false) ? "" : PersonalTexts.apply
                enabled: editor.canApply
                Accessible.name: PersonalTexts.apply
                onClicked: {
                    // Qt's own types give the input method as a plain QObject.
                    Qt.inputMethod.hide() // qmllint disable type
                    editor.apply()
                }

                Spinner {
                    objectName: "accent-apply-spinner"
                    anchors.centerIn: parent
                    visible: editor.work?.busy ?? false
                    running: editor.work?.busy ?? false
                    width: 16
                    height: 16
                    color: root.Theme.palette.onAccent
                }
            }
        }
    }

    Component.onCompleted: sheet.open()
}
