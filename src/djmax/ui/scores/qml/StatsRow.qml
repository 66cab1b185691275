import QtQuick
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// One item of the statistics page, drawn by its kind.
Loader {
    id: row

    required property ScoresSession session
    required property string kind
    required property var payload

    sourceComponent: kind === "modes" ? modes
        : kind === "filters" ? filters
        : kind === "coverage" ? coverage
        : kind === "tier" ? tier
        : kind === "heading" ? heading
        : kind === "recent" ? recent
        : kind === "blank" ? blank
        : empty

    // Not bound to this file: a Loader on Qt 6.4 cannot create a bound component.
    // qmllint disable unqualified
    Component {
        id: modes
        ModePicker {
            selected: row.payload
            onSelect: mode => row.session.changeMode(mode)
        }
    }
    Component {
        id: filters
        StatsFilters {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: coverage
        StatsCoverage {
            payload: row.payload
        }
    }
    Component {
        id: tier
        StatsTier {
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
        id: recent
        StatsRecent {
            session: row.session
            payload: row.payload
        }
    }
    Component {
        id: blank
        Item {
            implicitHeight: 0
        }
    }
    Component {
        id: empty
        Empty {
            objectName: "stats-empty"
            text: String(row.payload)
        }
    }
    // qmllint enable unqualified
}
