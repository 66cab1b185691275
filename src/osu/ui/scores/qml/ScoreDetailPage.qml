import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation
import Scorvane.Osu.Scores

// The score detail page ("score-detail"): the opened score's beatmap header with its saving
// artwork, the difficulty tags, the result, what can be done with the map, the judgements and the
// map's figures with the links to the score and the beatmap, as the controller lists them.
Item {
    id: page

    property ScoresController screen
    property RoomView view

    objectName: "osu-score-detail-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.detailItems : null

        delegate: OsuPageRow {
            id: row
            content: row.kind === "source" ? source
                : row.kind === "hero" ? hero
                : row.kind === "difficulty" ? difficulty
                : row.kind === "result" ? result
                : row.kind === "actions" ? actions
                : row.kind === "unverified" ? unverified
                : row.kind === "judgements" ? judgements
                : row.kind === "info" ? info
                : null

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
                    service: page.screen.artwork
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
                ColumnLayout {
                    objectName: row.key
                    spacing: 8

                    PushButton {
                        objectName: "osu-score-preview"
                        Layout.fillWidth: true
                        variant: "outlined"
                        text: row.payload.preview
                        onClicked: page.screen.previewSelected()
                    }
                    PushButton {
                        objectName: "osu-score-analyse"
                        Layout.fillWidth: true
                        visible: row.payload.analyse !== ""
                        variant: "outlined"
                        text: row.payload.analyse
                        onClicked: page.screen.analyseSelected()
                    }
                }
            }
            Component {
                id: unverified
                ColumnLayout {
                    objectName: row.key
                    spacing: 4

                    Note {
                        Layout.fillWidth: true
                        text: row.payload.note
                    }
                    PushButton {
                        objectName: "osu-score-retry-artwork"
                        variant: "text"
                        text: row.payload.retry
                        onClicked: page.screen.retrySelectedArtwork()
                    }
                }
            }
            Component {
                id: judgements
                Panel {
                    objectName: row.key

                    Heading {
                        Layout.fillWidth: true
                        text: row.payload.heading
                    }
                    Note {
                        objectName: "osu-score-judgements-empty"
                        visible: row.payload.rows.length === 0
                        text: row.payload.empty
                    }
                    Repeater {
                        model: row.payload.rows

                        RowLayout {
                            id: judgementRow
                            required property var modelData
                            objectName: "osu-score-judgement-row"
                            Layout.fillWidth: true
                            spacing: 16

                            Repeater {
                                model: judgementRow.modelData

                                Metric {
                                    required property var modelData
                                    objectName: "osu-score-judgement"
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    Layout.alignment: Qt.AlignTop
                                    label: modelData.label
                                    value: modelData.value
                                }
                            }
                            // A lone entry keeps half the width.
                            Item {
                                visible: judgementRow.modelData.length === 1
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
            }
            Component {
                id: info
                Panel {
                    objectName: row.key

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 16

                        Metric {
                            objectName: "osu-score-bpm"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            label: row.payload.bpmLabel
                            value: row.payload.bpm
                        }
                        Metric {
                            objectName: "osu-score-length"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignTop
                            label: row.payload.lengthLabel
                            value: row.payload.length
                        }
                    }
                    Note {
                        objectName: "osu-score-kind-line"
                        text: row.payload.kind
                    }
                    Note {
                        objectName: "osu-score-converted"
                        visible: text !== ""
                        text: row.payload.converted
                    }
                    Repeater {
                        model: row.payload.links

                        SourceLink {
                            required property var modelData
                            objectName: "osu-score-link"
                            title: modelData.label
                            url: modelData.url
                            detail: null
                            hosts: [modelData.host]
                            // Qt 6.4's registrar keeps the leading "::" of the C++ type, which it then cannot find.
                            links: page.screen.links // qmllint disable type
                        }
                    }
                }
            }
        }
    }
}
