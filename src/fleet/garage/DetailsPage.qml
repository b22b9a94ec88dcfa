import QtQuick
import QtQuick.Layouts
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

ColumnLayout {
    id: root

    required property GarageTrucks garage
    readonly property truckDetails details: garage.details
    readonly property eachOwnTruck truck: garage.details.truck

    objectName: "details_informations"
    spacing: Theme.gap

    PageHeading {
        text: root.truck.name
        backName: "closeDetails"
        onBackClicked: root.garage.closeDetails()

        Stars {
            value: root.truck.rating
            size: 36
        }
        Spacer {
        }
        Chip {
            objectName: "details_home"
            visible: root.truck.home
            icon: "home"
            text: Labels.home
            tone: Theme.green
            upper: true
            solid: true
        }
        Chip {
            objectName: root.truck.forCity ? "for_city" : "for_long_haul"
            icon: root.truck.forCity ? "location_city" : "public"
            text: root.truck.forCity ? Labels.city : Labels.long_haul
            tone: Theme.blue
            upper: true
            solid: true
        }
    }
    RowLayout {
        spacing: Theme.gap

        Card {
            Layout.preferredWidth: 560
            Layout.fillHeight: true
            padding: 6

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                TruckPicture {
                    objectName: "details_photo"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: root.truck.model
                    paint: root.truck.paint
                    trailerType: root.truck.trailerType
                    backdrop: root.details.where.onRoute && !root.truck.forCity ? "road" : "city"
                }
                TruckLocation {
                    Layout.fillWidth: true
                    Layout.margins: Theme.gap
                    where: root.details.where
                    home: root.truck.home
                }
            }
        }
        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 20

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Fact {
                    objectName: "details_info_odo"
                    icon: "speed"
                    caption: Labels.odometer
                    value: root.details.odometer
                }
                Fact {
                    objectName: "details_info_consum"
                    icon: "local_gas_station"
                    caption: Labels.consumption
                    value: root.details.consumption
                }
                Fact {
                    objectName: "details_info_engine"
                    icon: "settings"
                    caption: Labels.engine
                    value: root.details.engine
                }
                Fact {
                    objectName: "details_info_capacity"
                    icon: "fitness_center"
                    caption: Labels.capacity
                    value: root.details.capacity
                }
                Fact {
                    icon: "place"
                    caption: Labels.location

                    // The two ends of a leg need two lines.
                    Strong {
                        objectName: "details_info_city"
                        anchors.fill: parent
                        anchors.leftMargin: 190
                        size: root.details.where.onRoute ? Theme.captionSize : 22
                        text: root.details.city
                        horizontalAlignment: Text.AlignRight
                        fit: true
                    }
                }
                Fact {
                    objectName: "details_info_next_control"
                    icon: "build"
                    caption: Labels.next_control
                    value: root.details.next_control
                }
                Fact {
                    Layout.preferredHeight: 64
                    icon: "autorenew"
                    caption: Labels.auto_refill
                    divider: false

                    DropDown {
                        objectName: "details_auto_refill"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 160
                        height: 52
                        text: Labels.auto_refill
                        options: root.garage.refillOptions
                        current: root.garage.refillOption
                        onPicked: index => root.garage.updateAutoRefill(index)
                    }
                }
            }
        }
        TruckActions {
            Layout.preferredWidth: 330
            Layout.fillHeight: true
            garage: root.garage
        }
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 132
        visible: !root.truck.forCity
        spacing: Theme.gap

        CardButton {
            objectName: "trailer"
            Layout.preferredWidth: 560
            Layout.fillHeight: true
            padding: Theme.gap
            text: root.truck.trailerType ? Labels.detach_trailer : Labels.available_trailers
            onClicked: root.garage.clickOnTrailer()

            RowLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Picture {
                    // Imperial figures are wider, and the picture gives way to them.
                    Layout.preferredWidth: Math.min(200, 524 - figures.implicitWidth)
                    Layout.fillHeight: true
                    opacity: root.truck.trailerType ? 1 : 0.4
                    name: root.truck.trailerType ? root.details.trailer.photo : Sprites.getTrailer(0) + "?grey=1"
                }
                ColumnLayout {
                    spacing: Theme.tight

                    RowLayout {
                        Strong {
                            Layout.fillWidth: true
                            text: root.truck.trailerType ? root.details.trailer.name : Labels.available_trailers
                            color: root.truck.trailerType ? Theme.ink : Theme.blue
                        }
                        IconTile {
                            size: 44
                            round: true
                            icon: root.truck.trailerType ? "link_off" : "add"
                            color: root.truck.trailerType ? Theme.slate : Theme.green
                        }
                    }
                    TrailerFigures {
                        id: figures

                        visible: root.truck.trailerType !== 0
                        trailer: root.details.trailer
                    }
                }
            }
        }
        Seat {
            objectName: "driver1"
            crew: root.truck.driver1
            profileName: "details_driver1_profile"
            onClicked: root.garage.clickOnDriver1()
            onProfileClicked: root.garage.openDriverProfile(1)
        }
        Seat {
            objectName: "driver2"
            crew: root.truck.driver2
            profileName: "details_driver2_profile"
            onClicked: root.garage.clickOnDriver2()
            onProfileClicked: root.garage.openDriverProfile(2)
        }
    }
}
