pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Dispatch

// A job, with what the selected truck would carry and earn.
Card {
    id: root

    required property jobView entry
    // Off where jobs are only looked at.
    property bool loadable: false
    // The city of a preview.
    property string availableIn

    signal loadClicked

    objectName: "eachRegularTransport"
    height: 144
    padding: Theme.gap
    color: entry.partnership ? Theme.mix(Theme.white, "#9BFF00", 0.3) : Theme.white

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Picture {
            size: 116
            radius: Theme.pictureRadius
            name: root.entry.picture
        }
        ColumnLayout {
            Layout.preferredWidth: 330
            spacing: 4

            RowLayout {
                Strong {
                    objectName: "cargo"
                    Layout.fillWidth: true
                    text: root.entry.cargo
                    shrink: true
                }
                LicenceIcons {
                    fragile: root.entry.fragile
                    danger: root.entry.danger
                }
            }
            RowLayout {
                Bar {
                    Layout.preferredHeight: 12
                    value: root.entry.progress
                }
                Caption {
                    objectName: "supply"
                    Layout.preferredWidth: 124
                    text: root.entry.supply
                    shrink: true
                    horizontalAlignment: Text.AlignRight
                }
            }
            RowLayout {
                TrailerIcons {
                    size: 36
                    digits: root.entry.trailers
                }
                Spacer {
                }
                Chip {
                    objectName: "expire"
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    visible: text !== ""
                    text: root.entry.expire
                    tone: root.entry.partnership ? Theme.green : Theme.red
                }
            }
        }
        Divider {
            vertical: true
        }
        ColumnLayout {
            Layout.preferredWidth: 200
            spacing: 2

            Figure {
                objectName: "destination"
                Layout.fillWidth: true
                text: root.entry.destination
                shrink: true
            }
            Caption {
                Layout.fillWidth: true
                text: root.entry.country
                shrink: true
            }
            Chip {
                objectName: "distance"
                Layout.topMargin: 6
                icon: "place"
                text: root.entry.distance
                tone: Theme.blue
            }
        }
        IconButton {
            objectName: "nextTransports"
            Layout.preferredWidth: 68
            kind: "quiet"
            icon: "travel_explore"
            text: Labels.more.jobs_at_destination
            onClicked: Panels.open("Dispatch/JobPreview", {
                    "city": root.entry.destinationId
                })
        }
        Divider {
            vertical: true
        }
        ColumnLayout {
            Layout.preferredWidth: 270
            spacing: 0

            Amount {
                objectName: "revenue"
                Layout.fillWidth: true
                kind: "coin"
                size: Theme.figureSize
                weight: Font.ExtraBold
                text: root.entry.revenue
                color: root.entry.fits || root.entry.estimation ? Theme.green : Theme.muted
            }
            Caption {
                objectName: "price"
                Layout.fillWidth: true
                text: root.entry.price
                shrink: true
            }
            Caption {
                objectName: "note"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.entry.estimation || root.entry.incompatibleDistribution || (root.entry.needsTrailer && !root.loadable ? Labels.trailer_needed.replace("\n", " ") : "")
                color: root.entry.estimation ? Theme.muted : Theme.red
                shrink: true
            }
            Row {
                Layout.topMargin: 2
                spacing: 6

                Chip {
                    objectName: "weight"
                    icon: "scale"
                    text: root.entry.weight
                }
                Chip {
                    objectName: "xp"
                    picture: "icons/experience"
                    text: root.entry.xp
                }
            }
        }
        Item {
            Layout.preferredWidth: 220
            Layout.preferredHeight: 96
            visible: root.loadable || root.availableIn !== ""

            // Made only where the job can be loaded: a preview never loads, and a board has jobs that do not fit.
            Repeater {
                model: root.loadable && root.entry.fits ? 1 : 0

                GameButton {
                    // The tutorial passes over such a job.
                    readonly property bool needsLicence: root.entry.fragile || root.entry.danger

                    objectName: "loadButton"
                    anchors.fill: parent
                    icon: "upload"
                    text: Labels.load + "\n" + Labels.send
                    onClicked: root.loadClicked()
                }
            }
            // And its place taken by a note where it cannot.
            Repeater {
                model: root.loadable && root.entry.fits ? 0 : 1

                Well {
                    anchors.fill: parent
                    padding: Theme.tight

                    Strong {
                        objectName: root.loadable ? "cannotLoad" : "demoButton"
                        anchors.fill: parent
                        text: !root.loadable ? Labels.available_in + "\n" + root.availableIn : root.entry.needsTrailer ? Labels.trailer_needed : Labels.wrong_trailer
                        color: Theme.muted
                        upper: root.loadable
                        fit: true
                        centered: true
                    }
                }
            }
        }
    }
}
