import QtQuick
import Scorvane.Design
import Scorvane.Osu.Toolbox

// The error panel's actions: the retry while the tool can repeat what failed, and the close button.
Row {
    id: actions

    property var controller
    property bool retry: false

    PushButton {
        objectName: "osu-retry"
        visible: actions.retry
        height: Math.max(implicitHeight, 48)
        text: OsuToolboxTexts.retry
        onClicked: actions.controller.retry()
    }

    IconButton {
        objectName: "osu-error-close"
        iconName: "outlined/close"
        iconColor: actions.Theme.palette.muted
        Accessible.name: OsuToolboxTexts.closeNotice
        onClicked: actions.controller.dismissError()
    }
}
