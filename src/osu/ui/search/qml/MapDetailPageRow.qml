import QtQuick
import Scorvane.Design
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation
import Scorvane.Osu.Search

// One row of a set's detail page: what each of the page's kinds shows, made with the row and the
// screen in reach.
OsuPageRow {
    id: row

    property SearchController screen

    content: row.kind === "missing" ? missing
        : row.kind === "hero" ? hero
        : row.kind === "skeleton" ? skeleton
        : row.kind === "error" ? error
        : row.kind === "difficulties" ? difficulties
        : row.kind === "info" ? info
        : row.kind === "actions" ? actions
        : row.kind === "links" ? links
        : null

    // The row's Loader cannot create a bound component on Qt 6.4, so these read the row's ids unbound.
    // qmllint disable unqualified
    Component {
        id: missing
        Panel {
            objectName: row.key

            Note {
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
        id: skeleton
        SkeletonCard {
            objectName: row.key
        }
    }
    Component {
        id: error
        MapError {
            objectName: row.key
            payload: row.payload
            screen: row.screen
        }
    }
    Component {
        id: difficulties
        DifficultyChooser {
            objectName: row.key
            chooser: row.payload
            onChoose: id => row.screen.chooseMap(id)
        }
    }
    Component {
        id: info
        MapInfo {
            objectName: row.key
            payload: row.payload
        }
    }
    Component {
        id: actions
        MapActions {
            objectName: row.key
            payload: row.payload
            screen: row.screen
        }
    }
    Component {
        id: links
        MapLinks {
            objectName: row.key
            payload: row.payload
            screen: row.screen
        }
    }
    // qmllint enable unqualified
}
