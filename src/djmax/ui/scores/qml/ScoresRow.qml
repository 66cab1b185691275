import QtQuick
import QtQuick.Layouts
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
        Flow {
            objectName: "score-links"
            spacing: 8
            ScoresButton {
                objectName: "score-link-b100"
                variant: "outlined"
                text: ScoresTexts.exportB100
                onClicked: row.session.openRoute("b100-image")
            }
            ScoresButton {
                objectName: "score-link-stats"
                variant: "outlined"
                text: ScoresTexts.statistics
                onClicked: row.session.openRoute("stats")
            }
            ScoresButton {
                objectName: "score-link-growth"
                variant: "outlined"
                text: ScoresTexts.growthCurve
                onClicked: row.session.openRoute("growth")
            }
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
        RowLayout {
            Heading {
                Layout.fillWidth: true
                text: row.payload.heading
            }
            Note {
                Layout.fillWidth: false
                text: row.payload.count
            }
        }
    }
    Component {
        id: partHeader
        RowLayout {
            objectName: "part-header"
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Note {
                    objectName: "part-entry-line"
                    text: row.payload.entryLine
                }
                Note {
                    objectName: "part-subtotal"
                    text: row.payload.subtotal
                }
            }
            ScoresButton {
                objectName: "part-sort"
                text: row.payload.sort
                onClicked: row.session.toggleSort(row.payload.isNew, row.payload.ascending)
            }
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
        ColumnLayout {
            spacing: 8
            Heading {
                text: ScoresTexts.mainRecommendation
            }
            RecordCard {
                objectName: "recommendation-main"
                Layout.fillWidth: true
                record: row.payload.record
                song: row.payload.song
                note: row.payload.detail
                onClicked: row.session.open(row.payload.record)
            }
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
        Panel {
            objectName: "alternate-row"
            Text {
                Layout.fillWidth: true
                text: row.payload.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.palette.text
                font.pixelSize: TypeScale.body
                font.weight: Font.DemiBold
            }
            Note {
                text: row.payload.line
            }
            RowLayout {
                spacing: 8
                ScoresButton {
                    text: ScoresTexts.chooseAsMain
                    onClicked: row.session.choose(row.payload.index)
                }
                ScoresButton {
                    text: ScoresTexts.details
                    onClicked: row.session.open(row.payload.record)
                }
            }
        }
    }
    Component {
        id: progress
        Panel {
            objectName: "recommendation-progress"
            Heading {
                text: ScoresTexts.recommendationProgress
            }
            Note {
                text: ScoresTexts.last30Days
            }
            RowLayout {
                Layout.fillWidth: true
                Repeater {
                    model: [row.payload.recommended, row.payload.improved, row.payload.reached]
                    Text {
                        required property string modelData
                        Layout.fillWidth: true
                        text: modelData
                        textFormat: Text.PlainText
                        color: Theme.palette.text
                        font.pixelSize: TypeScale.body
                    }
                }
            }
            Repeater {
                model: row.payload.lines
                Note {
                    required property string modelData
                    text: modelData
                }
            }
            Note {
                text: ScoresTexts.notUpdatedNotFailed
            }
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
}
