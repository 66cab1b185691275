import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation
import Scorvane.Osu.Scores

// The osu! room's scores tab: the source switch, the mode tiles, then the player and the best or
// recent scores of the view on screen, as the controller lists them. It tells the controller which
// rows are on screen, so that the private server checks their artwork.
Item {
    id: page

    property ScoresController screen
    property RoomView view

    objectName: "osu-scores-page"

    function reportRows() {
        if (page.screen === null || list.count === 0)
            return
        const first = Math.max(list.indexAt(list.width / 2, list.contentY), 0)
        let last = list.indexAt(list.width / 2, list.contentY + list.height - 1)
        if (last < 0)
            last = list.count - 1
        const keys = []
        for (let i = first; i <= last; ++i) {
            const row = list.itemAtIndex(i)
            if (row !== null)
                keys.push(row.key)
        }
        page.screen.showRows(keys)
    }

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        onMovementEnded: page.reportRows()
        // Qt 6.4's type information declares Qt.callLater a property, not a method.
        onCountChanged: Qt.callLater(page.reportRows) // qmllint disable type
        onHeightChanged: Qt.callLater(page.reportRows) // qmllint disable type

        delegate: OsuPageRow {
            id: row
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

            Component {
                id: source
                SlidingTabs {
                    objectName: row.key
                    options: row.payload.options
                    selected: row.payload.selected
                    onSelect: value => page.screen.selectSource(value)
                }
            }
            Component {
                id: rulesets
                RulesetTiles {
                    objectName: row.key
                    tiles: row.payload
                    onSelect: mode => page.screen.selectMode(mode)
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
                            onClicked: page.screen.connectAccount()
                        }
                    }
                }
            }
            Component {
                id: player
                PlayerOverview {
                    objectName: row.key
                    overview: row.payload
                    service: page.screen.artwork
                    onRefresh: page.screen.refresh()
                }
            }
            Component {
                id: scoreKind
                SlidingTabs {
                    objectName: row.key
                    options: row.payload.options
                    selected: row.payload.selected
                    onSelect: value => page.screen.selectKind(value)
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
                ScoreRow {
                    id: card
                    objectName: row.key
                    score: row.payload
                    service: page.screen.artwork
                    sizes: page.screen.rowSizes(width)
                    opacity: appear.value
                    onOpen: page.screen.openScore(row.payload.index, row.payload.card,
                        card.mapToItem(null, 0, 0, card.width, card.height))
                    onRetry: page.screen.retryArtwork(row.payload.index, row.payload.card)

                    // Rows arrive with a fade, except while a refresh goes over data already shown.
                    MotionValue {
                        id: appear
                        target: card.arrived || !(row.payload.animate ?? true) ? 1 : 0
                        animation: Motion.tween(220)
                        reduced: card.Theme.reduced
                    }
                    property bool arrived: false
                    Component.onCompleted: arrived = true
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
                    onClicked: page.screen.loadMore()
                }
            }
        }
    }
}
