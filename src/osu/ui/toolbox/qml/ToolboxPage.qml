pragma ComponentBehavior: Bound
import QtQuick
import Scorvane.Room
import Scorvane.Osu.Card
import Scorvane.Osu.Common
import Scorvane.Osu.Toolbox

// The osu! room's beatmap analysis page: the tool's sections as the controller lists them, the
// result card's among them. The analysis engine comes with a file of its own, loaded once
// something asks for the engine.
Item {
    id: page

    property ToolboxController screen
    property RoomView view

    objectName: "osu-analysis-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        delegate: OsuPageRow {
            id: row
            content: row.kind === "input" ? input
                : row.kind === "options" ? options
                : row.kind === "error" ? error
                : row.kind === "diffs" ? diffs
                : row.kind === "loading" ? loading
                : row.kind === "intro" ? intro
                : section

            Component {
                id: input
                InputPanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
            Component {
                id: options
                OptionsPanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
            Component {
                id: error
                ErrorPanel {
                    objectName: row.key
                    text: row.payload.message
                    controller: page.screen
                    retry: row.payload.retry
                }
            }
            Component {
                id: diffs
                DifficultyPanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
            Component {
                id: loading
                LoadingCard {
                    objectName: row.key
                    text: String(row.payload)
                }
            }
            Component {
                id: intro
                IntroPanel {
                    objectName: row.key
                    controller: page.screen
                    payload: row.payload
                }
            }
            Component {
                id: section
                AnalysisSection {
                    objectName: row.key
                    kind: row.kind
                    payload: row.payload
                }
            }
        }
    }

    Loader {
        id: engine
        objectName: "osu-engine-loader"
    }

    function loadEngine() {
        if (page.screen !== null && page.screen.engineWanted && String(engine.source) === "")
            engine.setSource("ToolboxEngine.qml", { "receiver": page.screen })
    }

    Connections {
        target: page.screen
        function onEngineWantedChanged() { page.loadEngine() }
    }
    Component.onCompleted: loadEngine()
}
