pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The company's trailers, those of the shop, or those that a truck could take.
TilesView {
    id: root

    // "own", "buy" or "select".
    property string reason
    property int selectedTruck

    signal hitched

    columns: 2
    tileHeight: 160
    emptyPicture: "empty/trailers"
    emptyTitle: Labels.no_trailers.toUpperCase()

    delegate: Card {
        id: tile

        required property recordRow entry

        objectName: "eachTrailer"
        width: root.tileWidth
        height: root.tileHeight
        padding: 6

        RowLayout {
            anchors.fill: parent
            anchors.rightMargin: 10
            spacing: Theme.margin

            Picture {
                Layout.preferredWidth: 290
                Layout.fillHeight: true
                name: "backdrops/road"
                crop: true
                radius: Theme.pictureRadius

                Picture {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14
                    x: 10
                    width: 275
                    height: 110
                    name: row.trailer.photo
                }
            }
            ColumnLayout {
                spacing: Theme.tight

                RowLayout {
                    Layout.preferredHeight: 80
                    Layout.fillHeight: false

                    ColumnLayout {
                        spacing: 2

                        Figure {
                            objectName: "name"
                            Layout.fillWidth: true
                            text: row.trailer.name
                            shrink: true
                        }
                        IconText {
                            objectName: "info"
                            Layout.fillWidth: true
                            visible: text !== ""
                            picture: root.reason === "buy" ? "icons/coin" : ""
                            icon: root.reason === "buy" ? "" : "hourglass_top"
                            color: root.reason === "buy" ? Theme.ink : Theme.violet
                            weight: Font.Bold
                            text: row.info
                        }
                    }
                    Chip {
                        objectName: "attached"
                        visible: row.attached
                        icon: "link"
                        text: Labels.attached.toUpperCase()
                        tone: Theme.green
                    }
                    GameButton {
                        objectName: "button"
                        Layout.preferredWidth: root.columns === 1 ? 236 : 180
                        visible: row.action !== EachTrailer.None
                        kind: row.action === EachTrailer.HurryUp ? "premium" : row.action === EachTrailer.Sell ? "danger" : "primary"
                        picture: row.action === EachTrailer.HurryUp ? "icons/gem" : ""
                        text: row.textButton
                        onClicked: row.clickButton()
                    }
                }
                TrailerFigures {
                    trailer: row.trailer
                }
            }
        }
        EachTrailer {
            id: row

            trailerId: tile.entry.id
            reason: root.reason
            selectedTruck: root.selectedTruck
            onHitched: root.hitched()
        }
    }
}
