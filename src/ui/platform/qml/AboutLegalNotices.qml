pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Platform

// The legal notices of the About page: the disclaimer, the licence list and, while a licence is
// selected, its dialog.
ColumnLayout {
    id: root

    required property AboutLegalController controller

    spacing: 16
    Layout.fillWidth: true

    Panel {
        objectName: "legalDisclaimer"

        Heading {
            text: PlatformTexts.disclaimerHeading
        }

        Repeater {
            model: PlatformTexts.disclaimerNotes

            Note {
                required property string modelData
                text: modelData
            }
        }
    }

    Panel {
        objectName: "legalLicenses"

        Heading {
            text: PlatformTexts.licenseHeading
        }

        Note {
            text: PlatformTexts.ownLicenseNote
        }

        Note {
            text: PlatformTexts.componentsNote
        }

        Note {
            objectName: "legalExtraNote"
            visible: root.controller.hasExtraNote
            text: root.controller.extraNote
        }

        LicenseEntries {
            titles: root.controller.titles
            onPicked: (title) => root.controller.select(title)
        }

        Note {
            text: PlatformTexts.offlineNote
        }
    }

    // The open dialog, made for each dialog controller and dropped with it; each keeps the
    // controller it was made for until it is gone.
    Repeater {
        model: root.controller.dialog !== null ? [root.controller.dialog] : []

        Item {
            id: holder

            required property LicenseDialogController modelData

            LicenseDialog {
                controller: holder.modelData
                // The dialog took the keyboard: the page gets it back, so that back (Esc, Alt+Left)
                // keeps working on the page once the dialog has gone.
                onDismissed: {
                    holder.modelData.dismiss()
                    root.forceActiveFocus()
                }
            }
        }
    }
}
