import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// One item of the scores tab, drawn by its kind.
Loader {
    id: row

    required property ScoresSession session
    required property string kind
    required property var payload

    sourceComponent: kind === "subpages" ? subpages
        : kind === "modes" ? modes
        : kind === "links" ? links
        : kind === "status" ? status
        : kind === "summary" ? summary
        : kind === "radar" ? radar
        : kind === "note" ? note
        : kind === "tabs" ? tabs
        : kind === "selection-header" ? selectionHeader
        : kind === "part-header" ? partHeader
        : kind === "record" ? record
        : kind === "main" ? mainPick
        : kind === "details" ? details
        : kind === "heading" ? heading
        : kind === "alternate" ? alternate
        : kind === "progress" ? progress
        : kind === "goal" ? goal
        : empty

    // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
    // qmllint disable unqualified
    Component {
        id: subpages
        SlidingTabs {
            objectName: "score-subpages"
            options: [{ value: "b100", label: ScoresTexts.b100, sub: null }, { value: "recommend", label: ScoresTexts.recommend, sub: null }]
            selected: row.payload
            onSelect: value => row.session.selectSubPage(value)
        }
    }
    Component {
        id: modes
        ModePicker {
            objectName: "score-modes"
            selected: row.payload
            onSelect: mode => row.session.changeMode(mode)
        }
    }
    Component {
        id: links
        ScoresLinks {
            session: row.session
        }
    }
    Component {
        id: status
        ScoreStatus {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: summary
        ClassSummary {
            snapshot: row.payload.snapshot
            count: row.payload.count
        }
    }
    Component {
        id: radar
        PlayerRadarCard {
            session: row.session
            card: row.payload
        }
    }
    Component {
        id: note
        Note {
            objectName: "score-fetch"
            text: row.payload
        }
    }
    Component {
        id: tabs
        SlidingTabs {
            objectName: "board-tabs"
            options: [{ value: "basic", label: ScoresTexts.b70, sub: ScoresTexts.basic }, { value: "new", label: ScoresTexts.b30, sub: ScoresTexts.newCharts },
                { value: "selection", label: ScoresTexts.s10, sub: ScoresTexts.selection10 }]
            selected: row.payload
            onSelect: value => row.session.selectBoardTab(value)
        }
    }
    Component {
        id: selectionHeader
        SelectionHeader {
            payload: row.payload
        }
    }
    Component {
        id: partHeader
        PartHeader {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: record
        RecordCard {
            objectName: "record-row"
            record: row.payload.record
            song: row.payload.song
            rank: row.payload.rank
            note: row.payload.detail
            onClicked: row.session.open(row.payload.record)
        }
    }
    Component {
        id: mainPick
        MainRecommendation {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: details
        RecommendationDetails {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: heading
        Heading {
            text: row.payload
        }
    }
    Component {
        id: alternate
        AlternateRecommendation {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: progress
        RecommendationProgress {
            payload: row.payload
        }
    }
    Component {
        id: goal
        GoalControls {
            session: row.session
            panel: row.payload
        }
    }
    Component {
        id: empty
        Empty {
            objectName: "score-empty"
            text: String(row.payload)
        }
    }
    // qmllint enable unqualified
}
