import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Scorvane.Design

// A modal bottom sheet in the theme of the subtree that declares it, over the whole window. It
// opens and closes only through open() and close() (closeNow() skips the exit motion); Esc,
// Alt+Left, the mouse's back button, a press on the scrim and a drag down close it as the user's
// dismissal. Its height follows its content up to `maximumHeight` and the window; taller content
// scrolls inside, from the top at each opening, and keeps its place while the sheet is open.
// While open it holds the keyboard focus, and gives it back to the item that had it once it has
// gone. It slides in and out with the standard tweens, at once under reduced motion.
//
// Presses inside are taken by controls and MouseAreas, never by a TapHandler alone: Qt passes a
// press that a handler takes on to the handlers of the page under the sheet, which would act on it
// too.
//
// The children stack in a column between the horizontal paddings. A long lazy list goes into
// `list` instead: it fills the sheet between the paddings, scrolls by itself and its content
// (with its top and bottom margins) sets the height.
Item {
    id: root

    default property alias content: column.data
    property Flickable list: null
    // The most the content below the drag handle may take; 0 or less: only the window limits it.
    property real maximumHeight: 0
    property real horizontalPadding: 24
    property real bottomPadding: 24
    property real spacing: 12
    // While false the user's close (Esc, the scrim, a drag down) is not heard: a save runs inside.
    property alias dismissible: controller.dismissible
    readonly property bool opened: controller.opened
    readonly property bool present: controller.present
    // The column's scroll view, for callers and tests that read or keep its place.
    // The surface on screen while open, for tests that read it.
    readonly property Item surface: panel
    readonly property Flickable flickable: list !== null ? list : scroller

    signal dismissed()
    signal closed()

    function open() {
        controller.open(popup.parent ? popup.parent.Window.activeFocusItem : null)
    }
    function close() {
        controller.close()
    }
    function closeNow() {
        controller.closeNow()
    }
    // Each opening starts at the top of the content.
    function toTop() {
        // A list or grid view has it, a plain flickable not.
        if (root.list !== null && typeof root.list.positionViewAtBeginning === "function") // qmllint disable type
            root.list.positionViewAtBeginning()
        else
            root.flickable.contentY = root.flickable.originY
    }

    visible: false

    SheetController {
        id: controller
        contentHeight: handle.height + (root.list !== null
            ? root.list.contentHeight + root.list.topMargin + root.list.bottomMargin
            : column.implicitHeight + root.bottomPadding)
        maximumHeight: root.maximumHeight > 0 ? root.maximumHeight + handle.height : 0
        availableHeight: popup.height
        onDismissed: root.dismissed()
        onPresentChanged: {
            if (present) {
                root.toTop()
                popup.open()
            } else {
                popup.close()
            }
        }
    }

    MotionValue {
        id: progress
        target: controller.opened ? 1 : 0
        animation: controller.opened ? Motion.tween(MotionTokens.enterMs, 0, Motion.Decelerate)
                                     : Motion.tween(MotionTokens.exitMs, 0, Motion.Accelerate)
        reduced: root.Theme.reduced
        onValueChanged: controller.progressed(value)
    }

    // Where the panel sits while a finger drags it; springs back when let go short of closing.
    MotionValue {
        id: drag
        target: 0
        animation: MotionTokens.selectSpring
        reduced: root.Theme.reduced
    }

    T.Popup {
        id: popup
        parent: T.Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: T.Popup.NoAutoClose
        onClosed: {
            drag.snapTo(0)
            controller.hidden()
            root.closed()
        }

        background: null

        // Replaces the style's item, so there is nothing to defer.
        contentItem: FocusScope { // qmllint disable deferred-property-id
            id: frame
            focus: true
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Escape || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier))) {
                    event.accepted = true
                    controller.dismiss()
                }
            }

            Rectangle {
                objectName: "sheet-scrim"
                anchors.fill: parent
                color: "black"
                opacity: 0.32 * progress.value

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.BackButton
                    onClicked: controller.dismiss()
                }
            }

            Rectangle {
                id: panel
                objectName: "sheet-panel"
                width: Math.min(parent.width, 640)
                height: controller.height
                x: (parent.width - width) / 2
                y: parent.height - height * progress.value + Math.max(0, drag.value)
                radius: Corner.large
                color: root.Theme.palette.panel
                // On the dark theme the panel's edge sets it off from the page under the scrim.
                border.width: root.Theme.palette.dark ? 1 : 0
                border.color: root.Theme.palette.line

                // The panel's own rounded top; its bottom corners sit at the window's edge.
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: parent.border.width
                    anchors.rightMargin: parent.border.width
                    height: parent.radius
                    color: parent.color
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: parent.border.width
                    height: parent.radius
                    color: parent.border.color
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: parent.border.width
                    height: parent.radius
                    color: parent.border.color
                }

                // Presses on the panel stay on it.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.BackButton
                    onClicked: mouse => {
                        if (mouse.button === Qt.BackButton)
                            controller.dismiss()
                    }
                }

                Item {
                    id: handle
                    objectName: "sheet-handle"
                    width: parent.width
                    height: 24

                    Rectangle {
                        anchors.centerIn: parent
                        width: 32
                        height: 4
                        radius: 2
                        color: root.Theme.palette.muted
                        opacity: 0.6
                    }

                    DragHandler {
                        id: dragger
                        target: null
                        xAxis.enabled: false
                        onActiveChanged: {
                            if (active)
                                return
                            if (!controller.dragEnded(drag.value, centroid.velocity.y))
                                drag.target = 0
                        }
                        onTranslationChanged: {
                            if (active)
                                drag.snapTo(Math.max(0, translation.y))
                        }
                    }
                }

                Flickable {
                    id: scroller
                    objectName: "sheet-scroll"
                    visible: root.list === null
                    anchors.top: handle.bottom
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    clip: true
                    contentWidth: width
                    contentHeight: column.implicitHeight + root.bottomPadding
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: controller.scrolls

                    ColumnLayout {
                        id: column
                        x: root.horizontalPadding
                        width: scroller.width - 2 * root.horizontalPadding
                        spacing: root.spacing
                    }
                }

                Item {
                    id: listHolder
                    anchors.top: handle.bottom
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    clip: true
                }

                Item {
                    anchors.top: handle.bottom
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    width: 3

                    ScrollMark {
                        flickable: root.flickable
                    }
                }
            }
        }
    }

    // A view at the top of its content stays there while the content above its first row grows (a
    // list's header laid out once the sheet shows).
    Connections {
        target: root.flickable
        property real lastOriginY: 0
        function onOriginYChanged() {
            if (root.flickable.contentY <= lastOriginY + 0.5)
                root.flickable.contentY = root.flickable.originY
            lastOriginY = root.flickable.originY
        }
    }

    Binding {
        when: root.list !== null
        target: root.list
        property: "parent"
        value: listHolder
    }
    Binding {
        when: root.list !== null
        target: root.list
        property: "x"
        value: root.horizontalPadding
    }
    Binding {
        when: root.list !== null
        target: root.list
        property: "width"
        value: listHolder.width - 2 * root.horizontalPadding
    }
    Binding {
        when: root.list !== null
        target: root.list
        property: "height"
        value: listHolder.height
    }
}
