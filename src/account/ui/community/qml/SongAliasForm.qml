import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Community

// The alias request form: the alias, the optional explanation, and the button that asks for
// confirmation (or resends a request whose outcome is unknown).
ColumnLayout {
    id: root

    required property SongAliasPanelController controller

    objectName: "song-alias-form"
    spacing: 10

    Note {
        text: CommunityTexts.aliasLabel
    }
    InputField {
        id: aliasField
        objectName: "song-alias-field"
        Layout.fillWidth: true
        enabled: root.controller.fieldsEnabled
        Accessible.name: CommunityTexts.aliasLabel
        Component.onCompleted: text = root.controller.aliasText
        onTextEdited: {
            root.controller.editAlias(text)
            if (text !== root.controller.aliasText)
                text = root.controller.aliasText
        }
    }

    Note {
        text: CommunityTexts.remarkLabel
    }
    InputArea {
        id: reasonField
        objectName: "song-alias-reason"
        Layout.fillWidth: true
        enabled: root.controller.fieldsEnabled
        Accessible.name: CommunityTexts.remarkLabel
        Component.onCompleted: text = root.controller.reasonText
        onTextChanged: {
            if (text === root.controller.reasonText)
                return
            root.controller.editReason(text)
            if (text !== root.controller.reasonText)
                text = root.controller.reasonText
        }
    }

    PushButton {
        objectName: "song-alias-submit"
        Layout.fillWidth: true
        Layout.minimumHeight: 48
        variant: "filled"
        text: root.controller.submitLabel
        enabled: root.controller.submitEnabled
        onClicked: root.controller.pressSubmit()
    }

    // A form emptied by a submit reaches the fields.
    Connections {
        target: root.controller
        function onChanged() {
            if (aliasField.text !== root.controller.aliasText)
                aliasField.text = root.controller.aliasText
            if (reasonField.text !== root.controller.reasonText)
                reasonField.text = root.controller.reasonText
        }
    }
}
