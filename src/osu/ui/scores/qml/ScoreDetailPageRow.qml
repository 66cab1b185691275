import QtQuick
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation
import Scorvane.Osu.Scores

// One row of the score detail page: what each of the page's kinds shows, made with the row and the
// screen in reach.
OsuPageRow {
    id: row

    property ScoresController screen

    content: row.kind === "source" ? source
        : row.kind === "hero" ? hero
        : row.kind === "difficulty" ? difficulty
        : row.kind === "result" ? result
        : row.kind === "actions" ? actions
        : row.kind === "unverified" ? unverified
        : row.kind === "judgements" ? judgements
        : row.kind === "info" ? info
        : null

    // The row's Loader cannot create a bound component on Qt 6.4, so these read the row's ids unbound.
    // qmllint disable unqualified
    Component {
        id: source
        Item {
            objectName: row.key
            implicitHeight: tag.implicitHeight

            MetaTag {
                id: tag
                text: String(row.payload)
            }
        }
    }
    Component {
        id: hero
        BeatmapHero {
            objectName: row.key
            service: row.screen.artwork
            hero: row.payload
        }
    }
    Component {
        id: difficulty
        Flow {
            objectName: row.key
            spacing: 6

            Repeater {
                model: row.payload

                MetaTag {
                    required property var modelData
                    objectName: "osu-score-tag"
                    text: String(modelData)
                }
            }
        }
    }
    Component {
        id: result
        ScoreSummary {
            objectName: row.key
            summary: row.payload
        }
    }
    Component {
        id: actions
        ScoreActions {
            objectName: row.key
            payload: row.payload
            screen: row.screen
        }
    }
    Component {
        id: unverified
        ScoreUnverified {
            objectName: row.key
            payload: row.payload
            screen: row.screen
        }
    }
    Component {
        id: judgements
        ScoreJudgements {
            objectName: row.key
            payload: row.payload
        }
    }
    Component {
        id: info
        ScoreInfo {
            objectName: row.key
            payload: row.payload
            screen: row.screen
        }
    }
    // qmllint enable unqualified
}
