import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Djmax.Chrome

// The scores tab's rows: the sub-page switch, the key mode, the status card, the DJ CLASS
// summary, the board tabs, the entry line, record cards and the recommendation page's rows.
Item {
    id: root

    property string kind
    property var payload: ({})

    signal act(string name, var value)

    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    Loader {
        id: loader
        width: root.width
        sourceComponent: {
            switch (root.kind) {
            case "score-switch": return scoreSwitch
            case "mode-picker": return modePicker
            case "score-status": return status
            case "class-summary": return summary
            case "board-tabs": return boardTabs
            case "entry-line": case "part-header": return entryLine
            case "record": return record
            case "goal-controls": return goalControls
            default: return progress
            }
        }
    }

    Component {
        id: scoreSwitch
        SlidingTabs {
            height: 40
            options: [{ value: "b100", label: "B100", sub: null }, { value: "recommend", label: "吃分推荐", sub: null }]
            selected: root.payload.selected
            onSelect: value => root.act("scoreTab", value)
        }
    }
    Component {
        id: modePicker
        ModePicker {
            selected: root.payload.mode
            onSelect: mode => root.act("mode", mode)
        }
    }
    Component {
        id: status
        StatusPanel {
            text: root.payload.text + (root.payload.detail ? "\n" + root.payload.detail : "")
            icon: root.payload.busy ? "outlined/sync" : "outlined/info"
        }
    }
    Component {
        id: summary
        ClassSummary { snapshot: root.payload.snapshot }
    }
    Component {
        id: boardTabs
        SlidingTabs {
            height: 40
            options: [{ value: "new", label: "B30", sub: null }, { value: "basic", label: "B70", sub: null },
                { value: "selection", label: "S10", sub: null }]
            selected: root.payload.selected
            onSelect: value => root.act("boardTab", value)
        }
    }
    Component {
        id: entryLine
        Panel {
            Heading { text: root.payload.text }
            Note { text: root.payload.detail ?? root.payload.count ?? "" }
        }
    }
    Component {
        id: record
        RecordCard {
            song: root.payload.song ?? null
            record: root.payload.record
            rank: root.payload.rank ?? null
            note: root.payload.note ?? null
            onClicked: root.act("record", root.payload.record)
        }
    }
    Component {
        id: goalControls
        Panel {
            Heading { text: "DJ POWER 目标" }
            Note { text: root.payload.mode + "B" }
        }
    }
    Component {
        id: progress
        Panel {
            Heading { text: "近 30 天" }
            Note { text: "已完成 " + (root.payload.count ?? 0) + " 次推荐" }
        }
    }
}
