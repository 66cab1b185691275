import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform
import Scorvane.Room
import Scorvane.Osu.Common
import Scorvane.Osu.Presentation
import Scorvane.Osu.Search

// The detail of one found beatmap set ("map-detail"): its header, the skeleton while its full data
// loads, the error with a retry, the difficulty chooser, and for the chosen difficulty its facts,
// what can be done with it and the official links, as the controller lists them.
Item {
    id: page

    property SearchController screen
    property RoomView view

    objectName: "osu-map-detail-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.detailItems : null

        delegate: OsuPageRow {
            id: row
            content: row.kind === "missing" ? missing
                : row.kind === "hero" ? hero
                : row.kind === "skeleton" ? skeleton
                : row.kind === "error" ? error
                : row.kind === "difficulties" ? difficulties
                : row.kind === "info" ? info
                : row.kind === "actions" ? actions
                : row.kind === "links" ? links
                : null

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
                    service: page.screen.artwork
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
                Panel {
                    objectName: row.key

                    Note {
                        objectName: "osu-map-error-text"
                        text: row.payload.text
                    }
                    PushButton {
                        objectName: "osu-map-retry"
                        variant: "text"
                        text: row.payload.retry
                        onClicked: page.screen.retryDetail()
                    }
                }
            }
            Component {
                id: difficulties
                DifficultyChooser {
                    objectName: row.key
                    chooser: row.payload
                    onChoose: id => page.screen.chooseMap(id)
                }
            }
            Component {
                id: info
                Panel {
                    objectName: row.key

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Repeater {
                            model: row.payload.metrics

                            Metric {
                                required property var modelData
                                objectName: "osu-map-metric"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                label: modelData.label
                                value: modelData.value
                            }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 6

                        Repeater {
                            model: row.payload.tags

                            MetaTag {
                                required property var modelData
                                objectName: "osu-map-tag"
                                text: String(modelData)
                            }
                        }
                    }
                }
            }
            Component {
                id: actions
                ColumnLayout {
                    objectName: row.key
                    spacing: 8

                    PushButton {
                        objectName: "osu-map-preview"
                        Layout.fillWidth: true
                        variant: "outlined"
                        text: row.payload.preview
                        enabled: row.payload.enabled
                        onClicked: page.screen.previewChosen()
                    }
                    PushButton {
                        objectName: "osu-map-analyse"
                        Layout.fillWidth: true
                        visible: row.payload.analyse !== ""
                        variant: "outlined"
                        text: row.payload.analyse
                        enabled: row.payload.enabled
                        onClicked: page.screen.analyseChosen()
                    }
                }
            }
            Component {
                id: links
                Panel {
                    objectName: row.key

                    Note {
                        objectName: "osu-map-ids"
                        text: row.payload.note
                    }
                    Repeater {
                        model: row.payload.links

                        SourceLink {
                            required property var modelData
                            objectName: "osu-map-link"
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
