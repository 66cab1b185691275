pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Scorvane.Design
import Scorvane.Steam

// The latest packs: one card per newly released pack, paged by dragging, the arrow keys or the dots (the
// wheel scrolls the page around it); a card opens the pack's store page. Cards shrink and their artwork zooms and shifts as they
// leave the centre, unless motion is reduced.
ColumnLayout {
    id: root

    property var packs: []
    property SteamScreens screens: null
    readonly property int count: packs.length
    // A list positioned at a later page moves its origin, not its first page.
    readonly property real position: pager.width > 0 ? (pager.contentX - pager.originX) / (pager.width + pager.spacing) : 0

    spacing: 10
    onScreensChanged: pager.showRemembered()

    RowLayout {
        Layout.fillWidth: true

        Heading {
            Layout.fillWidth: true
            text: SteamTexts.latestPacks
        }

        Note {
            Layout.fillWidth: false
            objectName: "steam-carousel-counter"
            text: SteamPager.counter(pager.currentIndex, root.count)
        }
    }

    ListView {
        id: pager
        objectName: "steam-carousel"
        Layout.fillWidth: true
        implicitHeight: currentItem ? currentItem.implicitHeight : 200
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: root.Theme.reduced ? 0 : 250
        spacing: 12
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.packs
        // The screens remember the page the user chose, so the carousel comes back on it; only the
        // user's paging writes it, not the resets of a list being made, refilled or taken down.
        function showRemembered() {
            if (count > 0 && root.screens) {
                currentIndex = SteamPager.shownPage(root.screens.carouselPage, count)
                positionViewAtIndex(currentIndex, ListView.Beginning)
            }
        }
        function remember() {
            if (count > 0 && root.screens) root.screens.carouselPage = currentIndex
        }
        function turnTo(index) {
            currentIndex = index
            remember()
        }

        Component.onCompleted: showRemembered()
        onCountChanged: showRemembered()
        // Pages are as wide as the pager: a new width would leave the page between two.
        onWidthChanged: showRemembered()
        // Qt 6.4's type information declares Qt.callLater a property, not a method.
        onModelChanged: Qt.callLater(showRemembered) // qmllint disable type
        onMovementEnded: remember()

        Keys.onLeftPressed: turnTo(Math.max(currentIndex - 1, 0))
        Keys.onRightPressed: turnTo(Math.min(currentIndex + 1, count - 1))

        delegate: Item {
            id: page
            required property var modelData
            required property int index
            readonly property real offset: root.Theme.reduced ? 0 : root.position - index

            width: pager.width
            implicitHeight: card.implicitHeight

            CardSurface {
                id: card
                objectName: "steam-pack:" + page.modelData.appId
                width: parent.width
                implicitHeight: art.height + texts.implicitHeight + 28
                scale: SteamPager.cardScale(page.offset)
                clip: true

                Item {
                    id: art
                    width: parent.width
                    height: width * 215 / 460
                    clip: true

                    SteamImage {
                        anchors.fill: parent
                        source: page.modelData.image
                        scale: SteamPager.artworkScale(page.offset)
                        transform: Translate { x: SteamPager.artworkShift(page.offset, art.width) }
                    }
                }

                ColumnLayout {
                    id: texts
                    anchors.top: art.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 14
                    spacing: 6

                    Text {
                        Layout.fillWidth: true
                        text: page.modelData.title
                        textFormat: Text.PlainText
                        color: root.Theme.palette.text
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        // Two lines always, so every card has the same height.
                        Layout.preferredHeight: fontMetrics.height * 2
                        FontMetrics { id: fontMetrics; font.pixelSize: 16 }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Note {
                            Layout.alignment: Qt.AlignBottom
                            text: page.modelData.releaseDate
                        }

                        SteamPriceTag {
                            objectName: "home-price:" + page.modelData.appId
                            Layout.alignment: Qt.AlignBottom
                            tag: page.modelData.tag
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: if (root.screens) root.screens.openStorePage(page.modelData.appId)
                }
            }
        }
    }

    Item {
        id: dots
        objectName: "steam-pager-dots"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: SteamPager.dotsWidth(root.count)
        implicitHeight: 5

        Repeater {
            model: SteamPager.dots(root.count, root.position)

            Rectangle {
                required property var modelData
                required property int index
                x: modelData.x
                width: modelData.width
                height: 5
                radius: 2.5
                color: Design.lerpColor(root.Theme.palette.line, root.Theme.palette.ink, modelData.t)

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    onClicked: pager.turnTo(parent.index)
                }
            }
        }
    }
}
