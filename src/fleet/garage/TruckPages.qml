pragma ComponentBehavior: Bound
import QtQuick
import Dunvarel.Core
import Dunvarel.Ui
import Dunvarel.Fleet

// The details of one truck, and the pages that they lead to.
Item {
    id: root

    required property GarageTrucks garage

    objectName: "details_subtab"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    DetailsPage {
        anchors.fill: parent
        visible: root.garage.view === GarageTrucks.Details
        garage: root.garage
    }
    Repeater {
        model: root.garage.view === GarageTrucks.Painting ? 1 : 0

        PaintPage {
            width: root.width
            height: root.height
            garage: root.garage
        }
    }
    PickerPage {
        objectName: "driversPanel"
        anchors.fill: parent
        visible: root.garage.view === GarageTrucks.DriverPicker
        truck: root.garage.details.truck
        title: Labels.free_drivers
        backName: "closeDriversPanel"
        onBackClicked: root.garage.closeDriversPanel()

        RowsView {
            objectName: "available_drivers"
            model: root.garage.availableDrivers
            emptyPicture: "empty/drivers"
            emptyTitle: Labels.no_drivers_same_rating.toUpperCase()

            delegate: DriverRow {
                truckId: root.garage.details.truck.id
                onAssigned: root.garage.closeDriversPanel()
            }
        }
    }
    PickerPage {
        objectName: "trailersPanel"
        anchors.fill: parent
        visible: root.garage.view === GarageTrucks.TrailerPicker
        truck: root.garage.details.truck
        title: Labels.available_trailers.toUpperCase()
        backName: "closeTrailersPanel"
        onBackClicked: root.garage.closeTrailersPanel()

        TrailerList {
            objectName: "available_trailers"
            columns: 1
            model: root.garage.availableTrailers
            reason: "select"
            selectedTruck: root.garage.details.truck.id
            onHitched: root.garage.closeTrailersPanel()
        }
    }
}
