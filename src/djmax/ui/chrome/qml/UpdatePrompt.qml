import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// The update prompt over the room: a newer release with update (or see the update) and later.
// Clicking beside the card or back (Esc, Alt+Left, the mouse's back button) dismisses it like later.
Item {
    id: root

    property var controller: null

    visible: controller !== null && controller.shown

    BackHandler {
        enabled: root.visible
        onBack: root.controller.dismiss()
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha("black", 0.4)
        TapHandler { onTapped: root.controller.dismiss() }
    }

    Panel {
        objectName: "updatePrompt"
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 360)

        Heading { text: root.controller ? root.controller.title : "" }
        Note { text: root.controller ? root.controller.text : "" }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            PushButton {
                text: DjmaxChromeTexts.later
                onClicked: root.controller.dismiss()
            }
            PushButton {
                variant: "filled"
                text: root.controller ? root.controller.confirmLabel : ""
                onClicked: root.controller.confirm()
            }
        }
    }
}
