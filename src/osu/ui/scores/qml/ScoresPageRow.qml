import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common
import Scorvane.Osu.Scores

// One row of the scores tab: what each of the tab's kinds shows, made with the row and the screen in
// reach.
OsuPageRow {
    id: row

    property ScoresController screen

    content: row.kind === "source" ? source
        : row.kind === "rulesets" ? rulesets
        : row.kind === "cacheLoading" ? cacheLoading
        : row.kind === "status" ? status
        : row.kind === "player" ? player
        : row.kind === "kind" ? scoreKind
        : row.kind === "skeleton" ? skeleton
        : row.kind === "score" ? score
        : row.kind === "note" ? note
        : row.kind === "more" ? more
        : null

    // The row's Loader cannot create a bound component on Qt 6.4, so these read the row's ids unbound.
    // qmllint disable unqualified
    Component {
        id: source
        SlidingTabs {
            objectName: row.key
            options: row.payload.options
            selected: row.payload.selected
            onSelect: value => row.screen.selectSource(value)
        }
    }
    Component {
        id: rulesets
        RulesetTiles {
            objectName: row.key
            tiles: row.payload
            onSelect: mode => row.screen.selectMode(mode)
        }
    }
    Component {
        id: cacheLoading
        Item {
            objectName: row.key
            implicitHeight: 48

            Spinner {
                anchors.centerIn: parent
                width: 20
                height: 20
                running: true
            }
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
        id: player
        PlayerOverview {
            objectName: row.key
            overview: row.payload
            service: row.screen.artwork
            onRefresh: row.screen.refresh()
        }
    }
    Component {
        id: scoreKind
        SlidingTabs {
            objectName: row.key
            options: row.payload.options
            selected: row.payload.selected
            onSelect: value => row.screen.selectKind(value)
        }
    }
    Component {
        id: skeleton
        Rectangle {
            objectName: row.key
            implicitHeight: 240
            radius: Corner.large
            color: Design.withAlpha(Theme.palette.line, 0.35)
        }
    }
    Component {
        id: score
        ArrivingScoreRow {
            id: card
            objectName: row.key
            score: row.payload
            service: row.screen.artwork
            sizes: row.screen.rowSizes(width)
            animate: row.payload.animate ?? true
            onOpen: row.screen.openScore(row.payload.index, row.payload.card,
                card.mapToItem(null, 0, 0, card.width, card.height))
            onRetry: row.screen.retryArtwork(row.payload.index, row.payload.card)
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
