import QtQuick
import Scorvane.Account.Personal

// Where the appearance settings make the custom accent editor while they ask for it.
Loader {
    id: root

    required property PersonalScreen screen
    required property AppearanceController controller

    objectName: "accent-editor-loader"
    active: root.controller.showCustomColor
    // Not a bound component: a Loader on Qt 6.4 cannot create one.
    // qmllint disable unqualified
    sourceComponent: AccentSheet {
        screen: root.screen
        initialHex: root.controller.customAccent
        onFinished: root.controller.closeCustomColor()
    }
    // qmllint enable unqualified
}
