/*
 * Holds the tutorial's script as one list, together with the tests that tell whether a step's task
 * is done already. The tests read the session's data, the open dialog and the open panels anew at
 * each call, and take no arguments so that they fit the plain function pointer in TutorialStep.
 * The script leads from hiring a crew over buying and fitting out a truck and trailer to the first
 * job. Controls are named by object name only, so renaming one in the interface breaks its step
 * without a compile error.
 */
#include "startup/tutorial/tutorialsteps.h"

#include "core/records/catalogue.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/user.h"

namespace {

// Besides picking the marker, these are compared with the type property of the open building
// window, so a step's building has to be a BuildingType value.
constexpr int headquarter = BuildingType::Headquarter;
constexpr int garage = BuildingType::Garage;
constexpr int dispatcher = BuildingType::Dispatcher;

bool hasCrew()
{
    // Two, because later steps fill both driver1 and driver2. With a single driver the hiring
    // steps are not passed over.
    return User::drivers.size() >= 2;
}

bool hasTruck()
{
    return !User::trucks.isEmpty();
}

bool hasTrailer()
{
    return !User::trailers.isEmpty();
}

/// Whether this field of the company's first truck is set.
template <auto field>
bool truckHas()
{
    // Set means different from the same field of a freshly made UserTruck, which works for numbers
    // and texts alike. hasTruck() has to come first, since first() must not be called on an empty
    // list. Further trucks are not looked at.
    return hasTruck() && User::trucks.first().*field != UserTruck().*field;
}

/// For a step that closes a building's window: nothing is left to do in it, and it is shut already.
template <bool (*done)()>
bool leftBehind()
{
    // With the crew hired but the window still open this is false, so the step stays and points at
    // the close button until the window is shut.
    return done() && !Panels::isOpen("Buildings/BuildingWindow");
}

bool hasPickedJob()
{
    // An open dialog is enough here, because the next step is the one that goes through it. A
    // truck that already has a transport leaves nothing to pick.
    return processState<messages>().dialog().open || truckHas<&UserTruck::transport_id>();
}

} // namespace

// A step's number is its place in this list, counted from 0, and the section comments give the
// same numbers. bonusStep in Tutorial relies on them: 28 is the step with "switchDrivers". The
// list is built on the first call and lives on until the program ends, so the pointers that
// Tutorial::step() hands out stay valid. Neighbours that share a done test are passed over
// together: with a truck owned, steps 5 to 8 go by at once. The last step must stay without one,
// since nextStep() cannot go beyond it and only click() ends the tutorial.
const QList<TutorialStep>& tutorialSteps()
{
    constexpr auto ok = "OKGeneralDialogPopup";
    constexpr auto close = "buildingWindow/close";
    // Stands last in the steps that work inside the details, as the way back: if their controls
    // are not found, the player is led to open the details again.
    constexpr auto details = "detailsButton";
    // Naming the panel first keeps this from matching a trailer's button elsewhere, such as in
    // "trailersPanel". While the panel is shut nothing matches, and the steps fall back on
    // "buy_new_trailer_button".
    constexpr auto frigo = "buyTrailerPanel/eachTrailer/button";
    // Both seats wait for this same report, so only the order of the steps and their separate done
    // tests tell the seats apart.
    constexpr auto seated = "eachSelectDriver.checkTutorial";
    // These name functions and call nothing yet: the truck is read whenever a step is checked, not
    // when the list is built.
    constexpr auto hitched = truckHas<&UserTruck::trailer_id>;
    constexpr auto firstSeat = truckHas<&UserTruck::driver1>;
    constexpr auto secondSeat = truckHas<&UserTruck::driver2>;
    constexpr auto registered = truckHas<&UserTruck::plate>;
    // Not used for step 26, whose hasPickedJob also accepts an open dialog; step 27 then waits for
    // the transport itself.
    constexpr auto loaded = truckHas<&UserTruck::transport_id>;

    // clang-format off
    static const QList<TutorialStep> steps{
        {.text = 0, .texts = 4},
        // 1: the crew
        {.building = headquarter, .controls = {markerOf(headquarter)}, .text = 4, .action = "eachBuilding.headquarter",
         .done = hasCrew},
        {.building = headquarter, .tab = 3, .controls = {"tab3"}, .action = "headquarter.openTab3", .done = hasCrew},
        {.building = headquarter, .tab = 3, .controls = {"candidate/hire"}, .text = 5,
         .action = "eachHireDrivers.hireDriver", .done = hasCrew},
        {.building = headquarter, .tab = 3, .controls = {close}, .text = 6, .action = "headquarter.closePanel",
         .done = leftBehind<hasCrew>},
        // 5: the truck
        {.building = garage, .controls = {markerOf(garage)}, .text = 7, .action = "eachBuilding.garage", .done = hasTruck},
        {.building = garage, .tab = 4, .controls = {"tab4"}, .action = "garage.openTab4", .done = hasTruck},
        {.building = garage, .tab = 4, .controls = {"buy_used_long_truck"}, .action = "garage_first.checkTutorial",
         .done = hasTruck},
        {.building = garage, .tab = 4, .controls = {"market/buy", "buy_used_long_truck"}, .text = 8,
         .action = "BuyUsedTrucks.checkTutorial", .done = hasTruck},
        // 9: the trailer
        {.building = garage, .tab = 3, .controls = {"buy_new_trailer_button"}, .text = 9, .opens = "buyTrailerPanel",
         .done = hasTrailer},
        {.building = garage, .tab = 3, .controls = {frigo, "buy_new_trailer_button"}, .text = 10,
         .action = "eachTrailer.clickButton", .done = hasTrailer},
        {.building = garage, .tab = 3, .controls = {frigo, "buy_new_trailer_button"}, .dialogButton = ok,
         .action = "eachTrailer.buyTrailerWait", .done = hasTrailer},
        // 12: putting them together
        {.building = garage, .tab = 2, .controls = {"tab2"}, .action = "garage.openTab2", .done = hitched},
        {.building = garage, .tab = 2, .controls = {details}, .text = 11, .action = "eachOwnTruck.clickDetails",
         .done = hitched},
        {.building = garage, .tab = 2, .controls = {"details_informations/trailer", details}, .text = 12,
         .opens = "trailersPanel", .done = hitched},
        {.building = garage, .tab = 2, .controls = {"trailersPanel/eachTrailer/button", "details_informations/trailer", details},
         .text = 12, .action = "eachTrailer.attachTrailerWait", .done = hitched},
        {.building = garage, .tab = 2, .controls = {"details_informations/driver1", details}, .text = 13,
         .opens = "driversPanel", .done = firstSeat},
        {.building = garage, .tab = 2, .controls = {"selectButton", "details_informations/driver1", details}, .text = 13,
         .action = seated, .done = firstSeat},
        {.building = garage, .tab = 2, .controls = {"details_informations/driver2", details}, .text = 14,
         .opens = "driversPanel", .done = secondSeat},
        {.building = garage, .tab = 2, .controls = {"selectButton", "details_informations/driver2", details}, .text = 14,
         .action = seated, .done = secondSeat},
        // 20: the plate
        {.building = garage, .tab = 2, .controls = {"details_button_register", details}, .text = 15,
         .action = "garage_trucks.askWhichRegister", .done = registered},
        {.building = garage, .tab = 2, .controls = {"custom_plate_accept", "details_button_register", details},
         .dialogButton = "GeneralDialogPopupBtn1", .field = "new_register_plate", .text = 16,
         .action = "garage_trucks.getPlateWait", .done = registered},
        {.building = garage, .tab = 2, .controls = {close}, .text = 17, .action = "garage.closePanel",
         .done = leftBehind<registered>},
        // 23: the first job
        {.building = dispatcher, .controls = {markerOf(dispatcher)}, .text = 18, .action = "eachBuilding.dispatcher",
         .done = loaded},
        {.building = dispatcher, .tab = 2, .controls = {"tab2"}, .action = "dispatcher_first.checkTutorial",
         .done = loaded},
        {.building = dispatcher, .tab = 2, .controls = {"loadBtn"}, .text = 19, .action = "eachOwnDispatcher.clickLoad",
         .done = loaded},
        {.building = dispatcher, .tab = 2, .controls = {"loadButton", "loadBtn"}, .done = hasPickedJob},
        {.building = dispatcher, .tab = 2, .controls = {"loadButton", "loadBtn"}, .dialogButton = ok,
         .action = "eachRegularTransport.loadTruckWait", .done = loaded},
        // 28: on the road
        {.building = dispatcher, .tab = 2, .controls = {"switchDrivers"}, .text = 20,
         .action = "eachOwnDispatcher.switchDriversWait"},
        {.building = dispatcher, .tab = 2, .controls = {"drive_start"}, .text = 21,
         .action = "eachOwnDispatcher.doChangeDrivingStyleWait", .done = truckHas<&UserTruck::driving_style>},
        {.text = 22, .texts = 4},
    };
    // clang-format on
    return steps;
}

QString markerOf(int building)
{
    // Whatever is not one of the first two gets the dispatcher's name, even the default 0 of steps
    // that only talk. Those never ask, since aim() returns before it looks for a marker. A step at
    // a fourth building needs its own case here.
    return building == headquarter ? "building_headquarter"
           : building == garage    ? "building_garage"
                                   : "building_dispatcher";
}
