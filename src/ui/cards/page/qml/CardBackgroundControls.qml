import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Cards

// Pick a local picture as the card's background, remove it, use the one imported before when the
// card shows another background, and the last failure.
ColumnLayout {
    id: root

    required property CardBackground background
    // Whether the card's background is the imported picture now; false offers to use it again.
    property bool localInUse: true
    readonly property bool changing: root.background.importWork.busy || root.background.restoreWork.busy

    // After removing the local picture, and from using the imported one again.
    signal localChanged()

    Layout.fillWidth: true
    spacing: 4

    Row {
        spacing: 8

        CardButton {
            objectName: "backgroundPick"
            text: root.changing ? CardsTexts.importingBackground : CardsTexts.chooseLocalBackground
            enabled: root.background.loaded && !root.changing
            onClicked: root.background.pick()
        }
        CardButton {
            objectName: "backgroundRemove"
            visible: root.background.fileName.length > 0
            variant: "text"
            text: CardsTexts.removeLocalImage
            onClicked: {
                root.background.restoreDefault()
                root.localChanged()
            }
        }
    }
    CardButton {
        objectName: "backgroundUseLocal"
        visible: root.background.fileName.length > 0 && !root.localInUse
        variant: "text"
        text: CardsTexts.useImportedBackground
        onClicked: root.localChanged()
    }
    Note {
        visible: text.length > 0
        text: root.background.message
    }
}
