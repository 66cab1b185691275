pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Room
import Scorvane.Cards
import Scorvane.Osu.Common
import Scorvane.Osu.ProfileCard

// The profile card page ("profile-card"): while the private server is the score source only the
// notice that the card needs the official one; otherwise the fetch's message, the card's preview with saving and
// sharing once the player's data is there (else a placeholder or the status panel), then the card's
// controls, as the controller lists them.
Item {
    id: page

    property OsuCardController screen
    property RoomView view
    // The fetch, the bid's artwork or an import runs: the preview dims.
    readonly property bool cardBusy: page.screen !== null
        && (page.screen.fetchWork.busy || page.screen.bidWork.busy
            || (page.screen.background !== null
                && (page.screen.background.importWork.busy || page.screen.background.restoreWork.busy)))

    objectName: "osu-profile-card-page"

    OsuPageList {
        id: list
        anchors.fill: parent
        model: page.screen !== null ? page.screen.items : null

        delegate: OsuPageRow {
            id: row
            content: row.kind === "privateSource" ? privateSource
                : row.kind === "message" ? message
                : row.kind === "preview" ? preview
                : row.kind === "actions" ? actions
                : row.kind === "empty" ? empty
                : row.kind === "controls" ? controls
                : null

            Component {
                id: privateSource
                Panel {
                    objectName: row.key

                    Note {
                        Layout.fillWidth: true
                        text: row.payload.text
                    }
                    PushButton {
                        objectName: "osu-card-use-official"
                        variant: "text"
                        text: row.payload.action
                        onClicked: page.screen.useOfficialSource()
                    }
                }
            }
            Component {
                id: message
                Note {
                    objectName: row.key
                    text: String(row.payload)
                }
            }
            Component {
                id: preview
                ProfileCardPreview {
                    objectName: row.key
                    session: page.screen.session
                    aspect: page.screen.previewAspect
                    hasPreview: page.screen.hasPreview
                    loading: page.cardBusy
                    title: OsuProfileCardTexts.pageTitle
                }
            }
            Component {
                id: actions
                ProfileCardActions {
                    objectName: row.key
                    session: page.screen.session
                    exportEnabled: page.screen.exportEnabled
                    sizeLine: page.screen.sizeLine
                }
            }
            Component {
                id: empty
                Item {
                    objectName: row.key
                    implicitHeight: row.payload.busy ? 240 : status.implicitHeight

                    CardSurface {
                        anchors.fill: parent
                        visible: row.payload.busy
                    }
                    Spinner {
                        anchors.centerIn: parent
                        running: row.payload.busy
                        visible: running
                    }
                    StatusPanel {
                        id: status
                        width: parent.width
                        visible: !row.payload.busy
                        text: row.payload.text
                    }
                }
            }
            Component {
                id: controls
                Panel {
                    objectName: row.key

                    OsuCardControls {
                        Layout.fillWidth: true
                        controller: page.screen
                        view: row.payload
                    }
                }
            }
        }
    }
}
