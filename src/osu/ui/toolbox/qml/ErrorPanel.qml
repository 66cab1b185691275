import QtQuick
import Scorvane.Design
import Scorvane.Osu.Toolbox

// The analysis page's error: the message with its actions (the retry where the tool can repeat
// what failed, and the close button).
StatusPanel {
    id: panel

    property var controller
    property bool retry: false

    icon: "outlined/error"
    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
    action: Component {
        ErrorActions {
            controller: panel.controller
            retry: panel.retry
        }
    }
    // qmllint enable unqualified
}
