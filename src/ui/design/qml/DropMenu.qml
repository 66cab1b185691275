import QtQuick
import QtQuick.Templates as T
import Scorvane.Design

// A menu that drops from the control that opens it, in the theme of the subtree that declares
// it: the items on the panel colour with a line-coloured edge. A long menu scrolls inside the
// window, or inside `maximumHeight` when that is set. Fill it with DropMenuItem. Once it has gone
// the keyboard focus goes back to the item that had it when it opened.
T.Menu {
    id: control

    // The tallest the menu grows; 0 or less: only the window limits it.
    property real maximumHeight: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    Binding on height {
        when: control.maximumHeight > 0
        value: Math.min(control.implicitHeight, control.maximumHeight)
    }
    margins: 8
    padding: 6
    overlap: 0

    delegate: DropMenuItem {}

    // Left alone, a closed menu hands the focus to the window's content, where no back key is heard.
    FocusReturn {
        id: focusReturn
    }
    onAboutToShow: focusReturn.remember(control.parent ? control.parent.Window.activeFocusItem : null)
    onClosed: focusReturn.restore()

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: contentHeight + control.topPadding + control.bottomPadding > control.height
            || (Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height - 16
                              : false)
        clip: true
        currentIndex: control.currentIndex
        boundsBehavior: Flickable.StopAtBounds
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        radius: Corner.small
        color: control.Theme.palette.panel
        border.width: 1
        border.color: control.Theme.palette.line
    }
}
