import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// A track's description, closed at six lines with the button that opens it in full once it is cut.
ColumnLayout {
    id: description

    property string text
    /// Names the place of this description, so its open state starts closed for another.
    property string stateKey
    property bool opened: false
    property bool overflows: false

    Layout.fillWidth: true
    spacing: 0
    function measure() {
        if (!opened)
            overflows = body.truncated
    }

    onStateKeyChanged: opened = false
    onTextChanged: opened = false

    // A timer of its own rather than a deferred call: it goes with the description when a list
    // drops it before the layout settles.
    Timer {
        id: measureLater
        interval: 0
        onTriggered: description.measure()
    }

    MotionValue {
        id: turn
        target: description.opened ? 180 : 0
        animation: Motion.tween(200)
        reduced: description.Theme.reduced
    }

    Text {
        id: body
        objectName: "event-track-description"
        Layout.fillWidth: true
        text: description.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: description.Theme.palette.muted
        font.pixelSize: 12
        maximumLineCount: description.opened ? 100000 : 6
        elide: Text.ElideRight
        // Told after the layout has settled, so the button's coming does not lay it out again at once.
        onTruncatedChanged: measureLater.restart()
        Component.onCompleted: measureLater.restart()
    }
    PushButton {
        objectName: "event-track-description-toggle"
        visible: description.overflows || description.opened
        text: description.opened ? EventsPageTexts.descriptionHide : EventsPageTexts.descriptionShow
        onClicked: description.opened = !description.opened
    }
}
