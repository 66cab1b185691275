import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Account.Events

// One item of the events panel, drawn by its kind.
Item {
    id: row

    required property string kind
    required property var payload
    property EventsPanelController controller
    property EventsRoom room

    implicitHeight: loader.item ? (loader.item as Item).implicitHeight : 0

    Loader {
        id: loader
        width: row.width
        sourceComponent: row.kind === "tabs" ? tabs
            : row.kind === "skeleton" ? skeleton
            : row.kind === "empty" ? empty
            : row.kind === "card" ? card
            : row.kind === "pager" ? (row.payload.panel ? panelPager : barePager)
            : row.kind === "error" ? error
            : row.kind === "notice" ? notice
            : row.kind === "progress" ? progress
            : row.kind === "unsupported" ? unsupported
            : row.kind === "overview" ? overview
            : row.kind === "signin" ? signin
            : row.kind === "note" ? note
            : row.kind === "verify" ? verify
            : row.kind === "identity" ? identity
            : row.kind === "reference" ? reference
            : row.kind === "goal" ? goal
            : row.kind === "photos" ? photos
            : row.kind === "submission" ? submission
            : row.kind === "completed" ? completed
            : row.kind === "points" ? points
            : row.kind === "operations" ? operations
            : null
    }

    Component {
        id: skeleton
        EventSkeleton {}
    }
    Component {
        id: progress
        ProgressLine {
            indeterminate: true
        }
    }

    // A Loader on Qt 6.4 cannot create a bound component: these hand the row's data on unbound.
    // qmllint disable unqualified
    Component {
        id: tabs
        EventsTabs { payload: row.payload; controller: row.controller }
    }
    Component {
        id: empty
        StatusPanel { objectName: "events-empty"; icon: "outlined/event_busy"; text: row.payload.text }
    }
    Component {
        id: card
        EventCatalogCard { payload: row.payload; onChosen: row.controller.chooseEvent(row.payload.id) }
    }
    Component {
        id: barePager
        EventPager {
            text: row.payload.label
            previousEnabled: row.payload.previous
            nextEnabled: row.payload.next
            previousLabel: row.payload.previousLabel
            nextLabel: row.payload.nextLabel
            onPrevious: row.controller.previousPage()
            onNext: row.controller.nextPage()
        }
    }
    Component {
        id: panelPager
        Panel {
            objectName: "events-history"
            EventPager {
                text: row.payload.label
                previousEnabled: row.payload.previous
                nextEnabled: row.payload.next
                previousLabel: row.payload.previousLabel
                nextLabel: row.payload.nextLabel
                onPrevious: row.controller.newerHistory()
                onNext: row.controller.olderHistory()
            }
        }
    }
    Component {
        id: error
        EventError { objectName: "events-error"; text: row.payload.text; onRetry: row.controller.refresh() }
    }
    Component {
        id: notice
        StatusPanel { objectName: "events-notice"; icon: "outlined/check_circle"; text: row.payload.text }
    }
    Component {
        id: unsupported
        EventUnsupported { payload: row.payload }
    }
    Component {
        id: overview
        EventOverviewCard { payload: row.payload; onToggleRules: row.controller.toggleRules() }
    }
    Component {
        id: signin
        EventSignIn { payload: row.payload }
    }
    Component {
        id: note
        Panel {
            objectName: "events-note"
            Note { Layout.fillWidth: true; text: row.payload.text }
        }
    }
    Component {
        id: verify
        EventVerifyCard { payload: row.payload; controller: row.controller }
    }
    Component {
        id: identity
        EventIdentityCard { payload: row.payload }
    }
    Component {
        id: reference
        EventReferenceCard { payload: row.payload; onRefresh: row.controller.refreshReference() }
    }
    Component {
        id: goal
        EventGoalForm { payload: row.payload; controller: row.controller }
    }
    Component {
        id: completed
        EventCompletedRounds { payload: row.payload }
    }
    Component {
        id: points
        EventPointsCard { payload: row.payload; onPrevious: row.controller.previousPoints(); onNext: row.controller.nextPoints() }
    }
    Component {
        id: operations
        EventOperationsCard { payload: row.payload }
    }
    Component {
        id: photos
        EventPhotoForm { payload: row.payload; controller: row.controller }
    }
    Component {
        id: submission
        EventSubmissionCard { payload: row.payload; controller: row.controller; room: row.room }
    }
    // qmllint enable unqualified
}
