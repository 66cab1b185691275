import QtQuick
import Scorvane.Osu.Card

// One item of the result card on the analysis page, by its kind: the hero, the pattern panel, the
// Etterna panel, the difficulty graph or the footer.
Loader {
    id: section

    property string kind
    property var payload

    sourceComponent: kind === "hero" ? hero
        : kind === "patterns" ? patterns
        : kind === "etterna" ? etterna
        : kind === "graph" ? graph
        : footer

    // qmllint disable unqualified
    // A Loader on Qt 6.4 cannot make a bound component, so this file is not bound.
    Component {
        id: hero
        HeroCard {
            width: section.width
            payload: section.payload
        }
    }
    Component {
        id: patterns
        PatternPanel {
            width: section.width
            payload: section.payload
        }
    }
    Component {
        id: etterna
        EtternaPanel {
            width: section.width
            payload: section.payload
        }
    }
    Component {
        id: graph
        GraphPanel {
            width: section.width
            payload: section.payload
        }
    }
    Component {
        id: footer
        CardFooter {
            width: section.width
            text: String(section.payload)
        }
    }
    // qmllint enable unqualified
}
