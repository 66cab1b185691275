import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Osu.Presentation

// The beatmap artwork at the top of a detail page: the official picture, or for the private
// server the picture that tries the cover in two sizes. Holding it, its right-click menu or Enter
// while it has the focus asks whether to save it into the Pictures folder; a progress line runs
// along its foot while the save does, and the outcome shows in a dialog. The caller sizes and
// clips it.
Item {
    id: root

    property ArtworkService service
    property string url
    property bool privateServer: false
    readonly property ArtworkSaver saver: saver

    activeFocusOnTab: saver.canSave
    Accessible.role: Accessible.Graphic
    Accessible.name: OsuPresentationTexts.artworkDescription

    ArtworkSaver {
        id: saver
        service: root.service
        url: root.url
    }

    Loader {
        objectName: "detailArtworkImage"
        anchors.fill: parent
        sourceComponent: root.privateServer ? privateImage : officialImage
    }

    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
    Component {
        id: officialImage
        OfficialImage {
            service: root.service
            address: saver.address
            description: OsuPresentationTexts.artworkDescription
        }
    }

    Component {
        id: privateImage
        PrivateDetailImage {
            service: root.service
            address: saver.address
        }
    }
    // qmllint enable unqualified

    MouseArea {
        objectName: "detailArtworkPress"
        anchors.fill: parent
        enabled: saver.canSave
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        Accessible.role: Accessible.Button
        Accessible.name: OsuPresentationTexts.saveAction
        Accessible.ignored: !saver.canSave
        Accessible.onPressAction: saver.requestSave()
        onPressAndHold: mouse => {
            if (mouse.button === Qt.LeftButton)
                saver.requestSave()
        }
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.popup()
        }
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Menu) {
            saver.requestSave()
            event.accepted = true
        }
    }

    DropMenu {
        id: menu
        objectName: "detailArtworkMenu"

        DropMenuItem {
            objectName: "detailArtworkMenuSave"
            text: OsuPresentationTexts.saveConfirm
            enabled: saver.canSave
            onTriggered: saver.requestSave()
        }
    }

    ProgressLine {
        objectName: "detailArtworkProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: saver.work !== null && saver.work.busy
        indeterminate: true
    }

    ModalDialog {
        id: question
        objectName: "detailArtworkQuestion"
        title: OsuPresentationTexts.saveQuestionTitle
        onDismissed: saver.dismissQuestion()

        Note {
            Layout.fillWidth: true
            text: OsuPresentationTexts.saveQuestionText
        }

        buttons: [
            PushButton {
                objectName: "detailArtworkDismiss"
                text: OsuPresentationTexts.saveDismiss
                onClicked: saver.dismissQuestion()
            },
            PushButton {
                objectName: "detailArtworkConfirm"
                text: OsuPresentationTexts.saveConfirm
                onClicked: saver.confirm()
            }
        ]
    }

    ModalDialog {
        id: result
        objectName: "detailArtworkResult"
        title: OsuPresentationTexts.saveResultTitle
        onDismissed: saver.dismissMessage()

        Note {
            objectName: "detailArtworkResultText"
            Layout.fillWidth: true
            text: saver.message
        }

        buttons: [
            PushButton {
                objectName: "detailArtworkResultClose"
                text: OsuPresentationTexts.saveResultButton
                onClicked: saver.dismissMessage()
            }
        ]
    }

    Connections {
        target: saver
        function onChanged() {
            if (saver.confirming && !question.opened)
                question.open()
            else if (!saver.confirming && question.opened)
                question.close()
            if (saver.message !== "" && !result.opened)
                result.open()
            else if (saver.message === "" && result.opened)
                result.close()
        }
    }
}
