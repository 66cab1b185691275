import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Djmax.Widgets
import Scorvane.Scores

// The growth route: the mode picker and the DJ POWER conversion score over the recorded queries.
ListView {
    id: root

    property ScoresSession session: null

    objectName: "growth-page"
    model: session ? session.growth : null
    spacing: 12
    topMargin: 0
    bottomMargin: PageInsets.bottom + 24
    reuseItems: false
    clip: true

    // The session builds this page's list only while it is shown.
    function activate() {
        if (session)
            session.growthActive = true
    }
    onSessionChanged: activate()
    Component.onCompleted: activate()
    Component.onDestruction: if (session) session.growthActive = false

    // A vertical list leaves x to its rows: the column stands at the page's side padding.
    header: PageHeadingSlot {
        x: root.PageInsets.side
        width: root.width - 2 * x
        gap: root.spacing
    }

    delegate: Loader {
        id: row

        required property string kind
        required property var payload

        // A vertical list leaves x to its rows: the column stands at the page's side padding.
        x: root.PageInsets.side
        width: root.width - 2 * x
        sourceComponent: kind === "modes" ? modes : kind === "growth" ? panel : failure

        Component {
            id: modes
            ModePicker {
                selected: row.payload
                onSelect: mode => root.session.changeMode(mode)
            }
        }
        Component {
            id: panel
            Panel {
                objectName: "growth-panel"
                Heading {
                    text: ScoresTexts.djPowerScore
                }
                RowLayout {
                    objectName: "growth-summary"
                    visible: row.payload.summary !== undefined && row.payload.summary !== null
                    Layout.fillWidth: true
                    spacing: 8
                    StatTile {
                        objectName: "growth-current"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: ScoresTexts.current
                        value: row.payload.summary ? row.payload.summary.current : ""
                    }
                    StatTile {
                        objectName: "growth-change"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: ScoresTexts.sinceFirst
                        value: row.payload.summary ? row.payload.summary.change : ""
                        color: !row.payload.summary || row.payload.summary.tone === "default" ? undefined
                            : row.payload.summary.tone === "up" ? Theme.palette.ink
                            : Theme.palette.dark ? "#FFB4AB" : "#BA1A1A"
                    }
                    StatTile {
                        objectName: "growth-queries"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        label: ScoresTexts.queries
                        value: row.payload.summary ? row.payload.summary.queries : ""
                    }
                }
                Curve {
                    Layout.fillWidth: true
                    points: row.payload.points
                    unit: ScoresTexts.scoreUnit
                }
            }
        }
        Component {
            id: failure
            Empty {
                text: String(row.payload)
            }
        }
    }

    PageBackToTop {
        list: root
    }
}
