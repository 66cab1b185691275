import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common
import Scorvane.Osu.Search

// One row of the beatmap search: what each of the page's kinds shows, made with the row and the
// screen in reach.
OsuPageRow {
    id: row

    property SearchController screen

    content: row.kind === "form" ? form
        : row.kind === "status" ? status
        : row.kind === "cancel" ? cancel
        : row.kind === "note" ? note
        : row.kind === "skeleton" ? skeleton
        : row.kind === "set" ? set
        : row.kind === "more" ? more
        : null

    // The row's Loader cannot create a bound component on Qt 6.4, so these read the row's ids unbound.
    // qmllint disable unqualified
    Component {
        id: form
        SearchForm {
            objectName: row.key
            screen: row.screen
            payload: row.payload
        }
    }
    Component {
        id: status
        StatusPanel {
            objectName: row.key
            text: row.payload.text
            icon: row.payload.icon
            action: row.payload.action !== "" ? connect : null

            Component {
                id: connect
                PushButton {
                    objectName: row.key + ":action"
                    variant: "text"
                    text: row.payload.action
                    enabled: row.payload.actionEnabled
                    onClicked: row.screen.connectAccount()
                }
            }
        }
    }
    Component {
        id: cancel
        Item {
            implicitHeight: cancelButton.implicitHeight

            PushButton {
                id: cancelButton
                objectName: row.key
                variant: "text"
                text: String(row.payload)
                onClicked: row.screen.cancelSearch()
            }
        }
    }
    Component {
        id: note
        Note {
            objectName: row.key
            text: String(row.payload)
        }
    }
    Component {
        id: skeleton
        SkeletonCard {
            objectName: row.key
        }
    }
    Component {
        id: set
        SearchRow {
            objectName: row.key
            entry: row.payload
            onOpen: row.screen.openSet(String(row.payload.id))
        }
    }
    Component {
        id: more
        PushButton {
            objectName: row.key
            variant: "outlined"
            text: row.payload.label
            enabled: row.payload.enabled
            onClicked: row.screen.loadMore()
        }
    }
    // qmllint enable unqualified
}
