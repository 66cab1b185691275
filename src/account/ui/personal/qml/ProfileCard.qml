import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Personal

// The local profile editor: the stored avatar and name with the account's note, the button that
// opens the form, the form (QQ number, name, save) that slides open below, and the account
// layer's nickname sync at the end.
Panel {
    id: root

    required property PersonalScreen screen
    /// The account panel's note (the signed-in address); empty for none.
    property string note
    readonly property ProfileController controller: profile

    objectName: "profile-card"

    ProfileController {
        id: profile
        screen: root.screen
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        Rectangle {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.alignment: Qt.AlignVCenter
            radius: 32
            color: Design.withAlpha(root.Theme.palette.accent, root.Theme.palette.dark ? 0.14 : 0.22)

            AvatarImage {
                id: avatarImage
                objectName: "profile-avatar"
                anchors.fill: parent
                store: profile.avatar
                visible: loaded
                Accessible.role: Accessible.Graphic
                Accessible.name: PersonalTexts.qqAvatar
            }
            SvgIcon {
                objectName: "profile-person"
                anchors.centerIn: parent
                width: 36
                height: 36
                visible: !avatarImage.loaded
                name: "filled/person"
                color: root.Theme.palette.ink
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 14
            spacing: 2

            Text {
                objectName: "profile-name-shown"
                Layout.fillWidth: true
                text: profile.storedName
                textFormat: Text.PlainText
                color: root.Theme.palette.text
                font.pixelSize: TypeScale.heading
                font.bold: true
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Note {
                objectName: "profile-note"
                visible: root.note.length > 0
                text: root.note
            }
        }

        PushButton {
            objectName: "profile-edit"
            text: profile.editLabel
            enabled: !(profile.work?.busy ?? false)
            onClicked: profile.toggleEditing()
        }
    }

    Item {
        id: form
        Layout.fillWidth: true
        clip: true
        visible: reveal.value > 0.001
        implicitHeight: fields.implicitHeight * reveal.value
        opacity: fade.value

        MotionValue {
            id: reveal
            target: profile.editing ? 1 : 0
            animation: Motion.tween(200, 0, Motion.Standard)
            reduced: root.Theme.reduced
        }
        MotionValue {
            id: fade
            target: profile.editing ? 1 : 0
            animation: Motion.tween(profile.editing ? 220 : 150, 0, Motion.Standard)
            reduced: root.Theme.reduced
        }

        ColumnLayout {
            id: fields
            width: parent.width
            spacing: 10

            Note {
                text: PersonalTexts.qqNumber
            }
            InputField {
                id: qqField
                objectName: "profile-qq"
                Layout.fillWidth: true
                enabled: !(profile.work?.busy ?? false)
                invalid: !profile.qqValid
                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                Accessible.name: PersonalTexts.qqNumber
                Component.onCompleted: text = profile.qq
                onTextEdited: {
                    profile.editQq(text)
                    if (text !== profile.qq)
                        text = profile.qq
                }
            }
            Text {
                objectName: "profile-qq-error"
                Layout.fillWidth: true
                visible: !profile.qqValid
                text: profile.qqError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: TypeScale.caption
                color: root.Theme.palette.error
            }

            Note {
                text: PersonalTexts.nickname
            }
            InputField {
                id: nameField
                objectName: "profile-name"
                Layout.fillWidth: true
                enabled: !(profile.work?.busy ?? false)
                Accessible.name: PersonalTexts.nickname
                Component.onCompleted: text = profile.name
                onTextEdited: {
                    profile.editName(text)
                    if (text !== profile.name)
                        text = profile.name
                }
            }
            Note {
                objectName: "profile-name-counter"
                text: profile.nameCounter
            }

            PushButton {
                objectName: "profile-save"
                Layout.fillWidth: true
                Layout.minimumHeight: 48
                variant: "filled"
                text: profile.saveLabel
                enabled: profile.canSave
                onClicked: profile.save()
            }
        }

        // A value stored elsewhere reaches an untouched field.
        Connections {
            target: profile
            function onChanged() {
                if (qqField.text !== profile.qq)
                    qqField.text = profile.qq
                if (nameField.text !== profile.name)
                    nameField.text = profile.name
            }
        }
    }

    Note {
        objectName: "profile-message"
        visible: profile.message.trim().length > 0
        text: profile.message
    }

    // The account layer's nickname sync, where it gives one.
    Loader {
        objectName: "profile-sync-slot"
        Layout.fillWidth: true
        readonly property Component hook: root.Theme.communityUi !== null ? root.Theme.communityUi.profileSync : null
        active: hook !== null
        visible: active
        sourceComponent: hook
    }
}
