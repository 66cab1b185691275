import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Chrome

// One row of a page list: picks the row's look by its kind and passes the row's actions on as
// act(name, value). Kinds the chrome does not draw itself come from `routePages`, a map from a
// route page's kind to its component, which the screens of each area provide.
Item {
    id: root

    required property string kind
    required property var payload
    property Component heading: null
    property var routePages: ({})

    signal act(string name, var value)

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            if (root.kind === "heading")
                return root.heading
            if (root.kind === "clearance")
                return clearance
            if (root.kind === "note")
                return note
            if (root.kind === "empty")
                return empty
            if (root.kind.startsWith("route:"))
                return root.routePages[root.kind] ?? routePending
            return rows
        }
    }

    Component {
        id: clearance
        Item { implicitHeight: 0 }
    }
    Component {
        id: note
        Note { text: root.payload.text }
    }
    Component {
        id: empty
        Empty { text: root.payload.text }
    }
    Component {
        id: routePending
        Panel {
            Heading { text: root.payload.title ?? "" }
            Note { text: "此页面尚未开放" }
        }
    }
    Component {
        id: rows
        Loader {
            width: root.width
            // Made with the row's kind and payload from the start, so no binding sees an empty row.
            Component.onCompleted: setSource(root.fileOf(root.kind), { kind: root.kind, payload: root.payload })
            onLoaded: {
                item.payload = Qt.binding(() => root.payload)
                item.act.connect(root.act)
            }
        }
    }

    function fileOf(kind) {
        switch (kind) {
        case "home-loading": case "current-pass": case "pass-archive-entry":
        case "latest-packs": case "deals-entry": case "steam-error":
            return "SteamHomeRow.qml"
        case "menu": case "my-header":
            return "MenuRows.qml"
        case "score-switch": case "score-status": case "class-summary": case "board-tabs":
        case "entry-line": case "record": case "part-header": case "goal-controls":
        case "progress": case "mode-picker":
            return "ScoreTabRow.qml"
        default:
            return "LibraryTabRow.qml"
        }
    }
}
