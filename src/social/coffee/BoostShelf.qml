pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dunvarel.Ui
import Dunvarel.Social

// The offers of one kind, or in their place the boost that is running.
Card {
    id: root

    property string title
    property alias offers: repeater.model
    property string running
    property alias runningPicture: runningPicture.name

    signal picked(string type)

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 100
    padding: Theme.gap

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.tight

        Figure {
            Layout.leftMargin: Theme.tight
            text: root.title
            upper: true
        }
        RowLayout {
            visible: root.running === ""
            spacing: Theme.gap

            Repeater {
                id: repeater

                CardButton {
                    id: offer

                    required property boostOffer entry
                    // In a tall window the picture stands above the words.
                    readonly property bool stacked: root.height > 280

                    objectName: entry.type
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 100
                    padding: Theme.tight
                    color: Theme.paper
                    text: entry.title
                    onClicked: root.picked(entry.type)

                    GridLayout {
                        anchors.fill: parent
                        columns: offer.stacked ? 1 : 2
                        columnSpacing: Theme.tight
                        rowSpacing: 0

                        Picture {
                            Layout.fillWidth: offer.stacked
                            Layout.fillHeight: true
                            name: offer.entry.picture
                            size: 92
                        }
                        ColumnLayout {
                            Layout.fillHeight: false
                            spacing: 4

                            Strong {
                                Layout.fillWidth: true
                                Layout.preferredHeight: offer.stacked ? 32 : 46
                                centered: offer.stacked
                                text: offer.entry.title
                                fit: true
                            }
                            Caption {
                                Layout.fillWidth: true
                                text: offer.entry.duration
                                centered: offer.stacked
                            }
                            Chip {
                                Layout.alignment: offer.stacked ? Qt.AlignHCenter : Qt.AlignLeft
                                picture: "icons/coffee"
                                text: offer.entry.price
                                tone: offer.entry.affordable ? Theme.amber : Theme.red
                                solid: offer.entry.affordable
                            }
                        }
                    }
                }
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.running !== ""
            color: Theme.tint(Theme.green)

            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.wide

                Picture {
                    id: runningPicture

                    size: 120
                }
                Display {
                    objectName: "working"
                    text: root.running
                    color: Theme.green
                }
            }
        }
    }
}
